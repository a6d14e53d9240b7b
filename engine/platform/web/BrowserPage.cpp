#include "BrowserPage.h"

#include <emscripten/emscripten.h>

// The page's hooks live on Module.rumble (see BrowserModule.js); each is optional.
// The page's JavaScript is left as written: the C++ formatter would split its operators.
// clang-format off
EM_JS(void, rumble_page_safe_area, (float* out), {
  var probe = document.getElementById('safe-area');
  var style = probe ? getComputedStyle(probe) : null;
  var read = function(name) { var v = style ? parseFloat(style.getPropertyValue(name)) : 0; return isFinite(v) ? v : 0; };
  HEAPF32[(out >> 2) + 0] = read('padding-top');
  HEAPF32[(out >> 2) + 1] = read('padding-right');
  HEAPF32[(out >> 2) + 2] = read('padding-bottom');
  HEAPF32[(out >> 2) + 3] = read('padding-left');
});
EM_JS(void, rumble_page_call, (const char* hook), {
  var name = UTF8ToString(hook);
  var hooks = Module['rumble'];
  if (hooks && typeof hooks[name] === 'function') hooks[name]();
});

EM_JS(void, rumble_page_introduce, (void* session), {
  var hooks = Module['rumble'] = Module['rumble'] || {};
  hooks['session'] = session;
  // Another tab took over while this one was still starting.
  if (typeof hooks['stopped'] === 'function' && hooks['stopped']()) _rumble_session_stop(session);
});
// clang-format on

namespace engine {

CssInsets BrowserPage::SafeAreaInsets() {
  // The script fills these in the order top, right, bottom, left, which is also the member order
  // of CssInsets; changing one order means changing the other.
  float v[4] = {0.f, 0.f, 0.f, 0.f};
  rumble_page_safe_area(v);
  return {v[0], v[1], v[2], v[3]};
}

void BrowserPage::FirstFrameShown() { rumble_page_call("firstFrame"); }
void BrowserPage::FlushSaves() { rumble_page_call("flushSaves"); }

void BrowserPage::Notify(PageNotice notice) {
  switch (notice) {
    case PageNotice::ContextLost:
      rumble_page_call("contextLost");
      break;
    case PageNotice::ContextRestored:
      rumble_page_call("contextRestored");
      break;
    case PageNotice::Ended:
      rumble_page_call("ended");
      break;
  }
}

void BrowserPage::Introduce(BrowserSession* session) { rumble_page_introduce(session); }

}  // namespace engine
