/*
 * Picks the caption for the current language and writes it to the label on the same object. It
 * does so on enabling and again on each language change, for as long as the subscription is held.
 */
#include "Script/UI/CaptionModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void CaptionModule::Bind(engine::Binder<CaptionModule>& b) {
  b.Field(BIND(en));
  b.Field(BIND(fr));
  b.Field(BIND(de));
  b.Field(BIND(it));
  b.Field(BIND(es));
}

void CaptionModule::OnEnable() {
  // Refreshes at once, since the language may have changed while the component was disabled and
  // unsubscribed.
  Refresh();
  if (!subscription_) subscription_ = engine::Localization::Subscribe([this] { Refresh(); });
}

void CaptionModule::OnDisable() {
  if (subscription_) engine::Localization::Unsubscribe(subscription_);
  // Zero means no subscription, which lets the next OnEnable subscribe again.
  subscription_ = 0;
}

const std::string& CaptionModule::Current() const {
  using engine::SystemLanguage;
  const std::string* text = &en;
  switch (engine::Localization::currentLanguage()) {
    case SystemLanguage::French:
      text = &fr;
      break;
    case SystemLanguage::German:
      text = &de;
      break;
    case SystemLanguage::Italian:
      text = &it;
      break;
    case SystemLanguage::Spanish:
      text = &es;
      break;
    default:
      break;
  }
  return text->empty() ? en : *text;
}

void CaptionModule::Refresh() {
  if (auto* label = GetComponent<engine::Label>()) label->SetText(Current());
}

}  // namespace Vesk::UI
