#pragma once
// FieldRange: whether the numbers a field holds lie within the range its type declared
// (TypeRegistry FieldInfo min/max), worded the way content errors show it.
#include <string>

namespace engine {

struct FieldInfo;

class FieldRange {
 public:
  // "" when every number of the field is in range (or the field declares none); otherwise one
  // line with the first offending value and the range: "250 is outside its range 0 to 100 percent".
  static std::string Problem(const FieldInfo& field, const void* object);
  // The declared range and unit: "0 to 100 percent", "at least 0 seconds", "" without a range.
  static std::string Describe(const FieldInfo& field);
  // A count outside its range sizes storage wrongly (a negative pool, a burst of -3 particles),
  // so it fails the load; any other value out of range is only doubtful and gets logged.
  static bool FailsTheLoad(const FieldInfo& field);
};

}  // namespace engine
