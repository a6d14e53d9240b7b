/*
 * Keeps a Runtime on the heap and, under Emscripten, leaves it undeleted, because browser frames
 * still use it after main's stack is unwound.
 */
#include "engine/platform/AppRuntime.h"

#include <utility>

namespace engine {

AppRuntime::AppRuntime(RuntimeOptions options) : runtime_(new Runtime(std::move(options))) {}

AppRuntime::~AppRuntime() {
#ifndef __EMSCRIPTEN__
  delete runtime_;
#endif
}

}  // namespace engine
