/*
 * Writes a text table of each registered type's fields with their unit, range and default value.
 * ListAllFields sorts the types by name and joins the blocks ListFields makes, with a blank line
 * between them.
 */
#include "engine/core/FieldListing.h"

#include <algorithm>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

std::string RangeText(const FieldInfo& f) {
  if (f.min && f.max) return detail::NumberText(*f.min) + " to " + detail::NumberText(*f.max);
  if (f.min) return "at least " + detail::NumberText(*f.min);
  if (f.max) return "at most " + detail::NumberText(*f.max);
  return "";
}

// Adds at least one space, so a text longer than its column still stays apart from the next one.
void Pad(std::string& line, std::size_t width) { line.append(line.size() < width ? width - line.size() : 1, ' '); }

}  // namespace

std::string ListFields(const TypeInfo& type) {
  std::string out = type.name + " : " + (type.base ? type.base->name : type.isRecord ? "record" : "Component") + "\n";
  const std::shared_ptr<void> sample = type.makeDefault ? type.makeDefault() : nullptr;
  // The longest name sets the columns: at 8 letters, units start at column 12, ranges at 36 and
  // defaults at 58.
  std::size_t nameWidth = 0;
  type.ForEachField([&](const FieldInfo& f) { nameWidth = std::max(nameWidth, f.name.size()); });
  type.ForEachField([&](const FieldInfo& f) {
    std::string line = "  " + f.name;
    Pad(line, nameWidth + 4);
    line += FieldUnitName(f.unit);
    Pad(line, nameWidth + 28);
    line += RangeText(f);
    if (sample && f.text) {
      Pad(line, nameWidth + 50);
      line += "default " + f.text(sample.get());
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  });
  return out;
}

std::string ListAllFields(const TypeRegistry& registry) {
  std::vector<const TypeInfo*> types = registry.All();
  std::sort(types.begin(), types.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
  std::string out;
  for (const TypeInfo* t : types) out += (out.empty() ? "" : "\n") + ListFields(*t);
  return out;
}

}  // namespace engine
