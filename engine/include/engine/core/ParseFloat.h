#pragma once
// ParseFloat: a float written in data ("-1.5", "2e3", ".5"), read the same in every locale and by
// every standard library (the web build's libc++ has no std::from_chars for float). It accepts
// what std::from_chars does in its general format: an optional '-', digits with an optional point
// and exponent, or inf / nan; the whole text must be the number (no spaces, no '+', no hex).
#include <optional>
#include <string_view>

namespace engine {

// The value, or nothing when the text is not exactly one number or overflows a float.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
