#pragma once
// CaptionModule: a label's text in the five offered languages, for captions that are not among
// the game's shared text ids (the settings panel's rows, the title's tagline). It re-renders when
// the language changes.
#include <cstdint>
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class CaptionModule : public engine::Component {
  RUMBLE_TYPE(CaptionModule, engine::Component)

 public:
  std::string en, fr, de, it, es;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  // The text for the current language; English when that one is empty.
  const std::string& Current() const;

 private:
  std::uint64_t subscription_ = 0;
};

}  // namespace Vesk::UI
