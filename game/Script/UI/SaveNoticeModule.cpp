#include "Script/UI/SaveNoticeModule.h"

#include "Script/Manager/GameManager.h"
#include "Script/UI/CaptionModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void SaveNoticeModule::Bind(engine::Binder<SaveNoticeModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(objNotice));
  b.Field(BIND(fltShowTime)).Unit(Seconds).Min(0);
}

void SaveNoticeModule::Update() {
  if (shownFor_ >= 0.f) {
    shownFor_ += engine::Time::deltaTime();
    if (shownFor_ < fltShowTime) return;
    shownFor_ = -1.f;
    if (objNotice) objNotice->SetActive(false);
    return;
  }
  GameManager* manager = GameManager::instance.get();
  // The manager outlives scenes, so a notice of an earlier scene has already spoken for the run.
  if (!manager || !objNotice) return;
  if (manager->isSaveReplaced && !manager->isSaveReplacedShown) {
    manager->isSaveReplacedShown = true;
    Show(engine::Localization::Get(engine::TextId::SaveKeptAside));
  } else if (manager->isSaveRefused && !manager->isSaveRefusalShown) {
    manager->isSaveRefusalShown = true;
    Show(std::nullopt);
  }
}

void SaveNoticeModule::Show(const std::optional<std::string>& text) {
  objNotice->SetActive(true);
  shownFor_ = 0.f;
  // The caption would put its own text back when the language changes.
  if (auto* caption = objNotice->GetComponentInChildren<CaptionModule>(true)) caption->SetEnabled(!text);
  auto* label = objNotice->GetComponentInChildren<engine::Label>();
  if (!label) return;
  if (captionFontSize_ < 0.f) captionFontSize_ = label->fontSize;
  // The box holds two lines of its caption; the longer text needs three.
  label->fontSize = text ? captionFontSize_ * kLongTextScale : captionFontSize_;
  if (text) label->SetText(*text);
}

}  // namespace Vesk::UI
