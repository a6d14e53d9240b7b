#pragma once
// GDPR: the data-use agreement popup. It records the player's consent under "Agree".
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class GDPR : public engine::Component {
  RUMBLE_TYPE(GDPR, engine::Component)

 public:
  engine::Ref<engine::UIMotion> objPopAgreement;  // motion on the popup's object

  static constexpr const char* kAgreeKey = "Agree";

  // The popup is hidden whenever its scene starts.
  void Start() override;
  void ShowPopup();
  void OpenURL(const std::string& _url);
  void Agree();
  static bool HasAgreed();
};
