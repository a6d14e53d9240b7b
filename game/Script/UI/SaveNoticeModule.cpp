#include "Script/UI/SaveNoticeModule.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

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
  if (!manager || !manager->isSaveRefused || manager->isSaveRefusalShown || !objNotice) return;
  manager->isSaveRefusalShown = true;
  objNotice->SetActive(true);
  shownFor_ = 0.f;
}

}  // namespace Vesk::UI
