#pragma once
// RUMBLE_CHECK: a condition that a caller or the content must keep. When it fails, one error line
// goes through engine::Log (so the autoplay error count and the tests see it) naming the file, the
// line and the condition, and the function returns instead of going on with bad input.
//
//   void Transform::SetParent(Transform* parent) {
//     RUMBLE_CHECK(parent != this);                 // returns from a void function
//   }
//   Ref<Foo> Bar::Pick(int i) {
//     RUMBLE_CHECK_RETURN(i >= 0 && i < n, nullptr); // returns the fallback value
//   }
//
// It stays in release builds: a broken call or broken content is told, never passed over in
// silence, and the program keeps running.
#include <string_view>

namespace engine::detail {
// Logs "file:line: check failed: condition" as an error. Always returns false.
bool CheckFailed(std::string_view file, int line, std::string_view condition);
}  // namespace engine::detail

#define RUMBLE_CHECK(cond)                                      \
  do {                                                          \
    if (!(cond)) [[unlikely]] {                                 \
      ::engine::detail::CheckFailed(__FILE__, __LINE__, #cond); \
      return;                                                   \
    }                                                           \
  } while (false)

#define RUMBLE_CHECK_RETURN(cond, value)                        \
  do {                                                          \
    if (!(cond)) [[unlikely]] {                                 \
      ::engine::detail::CheckFailed(__FILE__, __LINE__, #cond); \
      return value;                                             \
    }                                                           \
  } while (false)

// For the places that go on after a failed check (a loop that skips one bad entry): true when the
// condition holds, otherwise logs as above and gives false.
#define RUMBLE_CHECKED(cond) ((cond) ? true : ::engine::detail::CheckFailed(__FILE__, __LINE__, #cond))
