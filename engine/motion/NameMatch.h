#pragma once
// Designer names of kinds are matched without regard to case ("OutQuad", "outQuad", "outquad").
#include <cctype>
#include <string_view>

namespace engine::motion {

inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace engine::motion
