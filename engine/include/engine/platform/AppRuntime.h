#pragma once
// AppRuntime: the runtime an app plays, held by main. On the desktop it ends with main. In the
// browser RunApp hands the thread back to the page, unwinding main's stack (its destructors run)
// while the page goes on calling frames: there the runtime stays for the life of the page.
#include "engine/core/Runtime.h"

namespace engine {

class AppRuntime {
 public:
  explicit AppRuntime(RuntimeOptions options);
  ~AppRuntime();
  AppRuntime(const AppRuntime&) = delete;
  AppRuntime& operator=(const AppRuntime&) = delete;
  Runtime& runtime() { return *runtime_; }

 private:
  Runtime* runtime_;
};

}  // namespace engine
