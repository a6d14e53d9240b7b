/*
 * Registers the page's HTML5 listeners through Emscripten and routes their events to the
 * BrowserSession passed along as user data. Touch, mouse and most key events go to the session's
 * translator; visibility and focus events first ask the translator what changed and hand its
 * answer to Focus(). A callback that returns EM_TRUE suppresses the browser's default action. The
 * listeners keep a raw pointer to the session, so it must stay alive as long as they can fire.
 */
#include "BrowserEvents.h"

#include <emscripten/html5.h>

#include <string_view>
#include <vector>

#include "BrowserCanvas.h"
#include "BrowserSession.h"

namespace engine {

namespace {
BrowserSession& Of(void* user) { return *static_cast<BrowserSession*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  const WebPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? WebPhase::Start
                         : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebPhase::Move
                         : type == EMSCRIPTEN_EVENT_TOUCHEND  ? WebPhase::End
                                                              : WebPhase::Cancel;
  std::vector<WebTouch> changed;
  // The event also lists fingers that are still down but did nothing. Only the changed ones are
  // passed on: with two fingers down and one lifted, End must reach the translator for the lifted
  // one alone.
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (t.isChanged) changed.push_back({t.identifier, static_cast<float>(t.clientX), static_cast<float>(t.clientY)});
  }
  Of(user).translator().Touches(phase, changed);
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  const WebPhase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebPhase::Start
                         : type == EMSCRIPTEN_EVENT_MOUSEUP ? WebPhase::End
                                                            : WebPhase::Move;
  // The canvas fills the page from its top-left corner, so page coordinates are canvas ones.
  Of(user).translator().Mouse(phase, e->button, static_cast<float>(e->clientX), static_cast<float>(e->clientY));
  // Only the press, heard on the canvas, is taken from the browser. Moves and releases are heard
  // on the whole window, so they keep their default action for the rest of the page.
  return phase == WebPhase::Start ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  // F3 shows the frame-time panel, as on the desktop, instead of the browser's find-again.
  if (std::string_view(e->code) == "F3" && !e->ctrlKey && !e->metaKey && !e->altKey) {
    // A held key repeats its key-down, so repeats are ignored and one press toggles once. Repeats
    // and the release still return EM_TRUE and never reach the translator.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat) Of(user).ToggleStats();
    return EM_TRUE;
  }
  // The translator is told about the key even while a modifier is held; the modifier only decides
  // whether the browser acts on it too.
  const bool taken = Of(user).translator().Keyboard(type == EMSCRIPTEN_EVENT_KEYDOWN, e->code, e->repeat);
  // Shortcuts with a modifier stay the browser's.
  return taken && !e->ctrlKey && !e->metaKey && !e->altKey ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  BrowserSession& session = Of(user);
  // The translator is updated first and its FocusChange drives the session; Focus() ignores None,
  // so an event that changes nothing has no effect.
  session.Focus(session.translator().PageVisible(!e->hidden));
  return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
  BrowserSession& session = Of(user);
  session.Focus(session.translator().WindowFocused(type == EMSCRIPTEN_EVENT_FOCUS));
  return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void* user) {
  Of(user).ContextLost();
  return EM_TRUE;  // tells the browser the page will restore it
}

EM_BOOL OnContextRestored(int, const void*, void* user) {
  Of(user).ContextRestored();
  return EM_TRUE;
}
}  // namespace

void BrowserEvents::Listen(BrowserSession& session) {
  void* user = &session;
  const char* canvas = BrowserCanvas::kSelector;
  emscripten_set_touchstart_callback(canvas, user, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, user, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, user, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, user, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(canvas, user, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, OnKey);
  emscripten_set_visibilitychange_callback(user, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, OnFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, user, EM_FALSE, OnFocus);
  emscripten_set_webglcontextlost_callback(canvas, user, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, user, EM_FALSE, OnContextRestored);
  // A page opened in a background tab starts hidden.
  EmscriptenVisibilityChangeEvent visibility;
  // No visibilitychange event fires for the state a page loads in, so the handler is run once by
  // hand, on the same path as a real event.
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
    OnVisibility(EMSCRIPTEN_EVENT_VISIBILITYCHANGE, &visibility, user);
}

}  // namespace engine
