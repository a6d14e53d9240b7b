#pragma once
// SaveNoticeModule: tells the player, once a run, that progress cannot be kept. When the settings
// store has refused a save (the game manager's isSaveRefused) and no notice has said so yet in
// this run, it shows objNotice for fltShowTime seconds; play goes on under it. A store that found
// its file damaged and started anew (isSaveReplaced) is told the same way first, once, with the
// SaveKeptAside text in place of the notice's own caption.
#include <optional>
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class SaveNoticeModule : public engine::Component {
  RUMBLE_TYPE(SaveNoticeModule, engine::Component)

 public:
  engine::Ref<engine::GameObject> objNotice;  // hidden until a save is refused
  float fltShowTime = 4.f;                    // seconds the notice stays

  void Update() override;

 private:
  // Shows the notice with `text`, or with its own caption when there is none.
  void Show(const std::optional<std::string>& text);

  static constexpr float kLongTextScale = 0.7f;  // of the caption's font size, for the kept-aside text

  float shownFor_ = -1.f;         // seconds the notice has been up; negative while it is not
  float captionFontSize_ = -1.f;  // the label's own size, canvas units; negative until first shown
};

}  // namespace Vesk::UI
