/*
 * Tests a field's numbers against its optional limits and puts the result into words. Problem
 * quotes Describe for the limits, so both word a range alike.
 */
#include "engine/core/FieldRange.h"

#include <cstdio>

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Nine significant digits are enough to tell any two floats apart, and %g drops trailing zeros, so
// 0.5 prints as "0.5".
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
}  // namespace

std::string FieldRange::Describe(const FieldInfo& field) {
  std::string range;
  if (field.min && field.max)
    range = Number(*field.min) + " to " + Number(*field.max);
  else if (field.min)
    range = "at least " + Number(*field.min);
  else if (field.max)
    range = "at most " + Number(*field.max);
  else
    return {};
  const std::string_view unit = FieldUnitName(field.unit);
  if (!unit.empty()) range += " " + std::string(unit);
  return range;
}

bool FieldRange::FailsTheLoad(const FieldInfo& field) { return field.unit == FieldUnit::Count; }

std::string FieldRange::Problem(const FieldInfo& field, const void* object) {
  if (!field.numbers || (!field.min && !field.max)) return {};
  bool found = false;
  double bad = 0;
  // A field may hold several numbers; the first bad one is reported. Limits are inclusive: for 0
  // to 1, the value 1 passes and 1.5 gives "1.5 is outside its range 0 to 1".
  field.numbers(object, [&](double v) {
    // NaN never reaches a field (the reader refuses it), so plain comparisons suffice.
    if (!found && ((field.min && v < *field.min) || (field.max && v > *field.max))) {
      found = true;
      bad = v;
    }
  });
  if (!found) return {};
  return Number(bad) + " is outside its range " + Describe(field);
}

}  // namespace engine
