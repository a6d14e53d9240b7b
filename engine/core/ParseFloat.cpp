#include "engine/core/ParseFloat.h"

#include <locale.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
// Data is written with a decimal point whatever locale the player's system runs in.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// strtof also takes leading spaces, a '+' and hex; from_chars, which the data was written for, does not.
bool LooksLikeNumber(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  if (body.empty()) return false;
  const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(body.front())));
  if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.' || first == 'i' || first == 'n')) return false;
  return body.find_first_of("xX") == std::string_view::npos;
}
}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  if (!LooksLikeNumber(text)) return std::nullopt;
  const std::string copy(text);  // strtof needs the terminating zero
  char* end = nullptr;
  errno = 0;
  const float value = strtof_l(copy.c_str(), &end, CLocale());
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Overflow is an error; a number too small for a float reads as zero or the nearest tiny one.
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace engine
