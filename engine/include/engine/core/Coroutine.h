#pragma once
// One spelling of the coroutine library for g++ (C++20 <coroutine>) and for clang 14 with libc++
// (still <experimental/coroutine>), so that every build compiles the same routine code.
#if __has_include(<coroutine>) && !defined(RUMBLE_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
