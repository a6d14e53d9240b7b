#pragma once
// FieldListing: the designer's reference to a registered type, written from the registry alone:
// every field (its bases' first) with its unit, valid range and default value.
//
//   CharacterStatusModule : Component
//     fltHealth        health points    at least 0     default 100
#include <string>

namespace engine {

struct TypeInfo;
class TypeRegistry;

std::string ListFields(const TypeInfo& type);
// Every registered type, by name.
std::string ListAllFields(const TypeRegistry& registry);

}  // namespace engine
