/*
 * Closes the loop between screen and bot: AfterFrame stores what it read, and the next BeforeFrame
 * acts on it, so the two have to alternate. The first BeforeFrame gets a default Sight. Finish
 * joins the observed record with the bot's outcome and can be called at any time.
 */
#include "Autoplay.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/App.h"

namespace rumble::autoplay {

namespace {
// The result record's best combo and rank, as the combo panel and the result panel show them.
void ReadCombo(int& bestCombo, std::string& rank) {
  const Vesk::GameManager* manager = Vesk::GameManager::instance.get();
  if (!manager || !manager->resultData) return;
  bestCombo = manager->resultData->intBestCombo;
  if (manager->resultData->comboSetting) rank = manager->resultData->comboSetting->name;
}
}  // namespace

Autoplay::Autoplay(engine::Runtime& runtime, std::string scene, std::uint32_t seed, Skill skill)
    : runtime_(runtime),
      reader_(runtime),
      bot_(seed, skill),
      summary_(std::move(scene)),
      errorsAtStart_(engine::Log::errorCount()) {}

void Autoplay::BeforeFrame() { bot_.Act(sight_); }

void Autoplay::AfterFrame() {
  sight_ = reader_.Read();
  int bestCombo = 0;
  std::string rank;
  ReadCombo(bestCombo, rank);
  summary_.Observe(sight_, bestCombo, rank);
  // The counter moves only once the outcome is settled, so the quit comes on the 30th such frame.
  if (bot_.outcome() != Outcome::Playing && ++lingering_ >= kLingerFrames) runtime_.Quit();
  if (limitSeconds_ > 0.f && bot_.outcome() == Outcome::Playing && runtime_.clock().time >= limitSeconds_)
    runtime_.Quit();
}

RunRecord Autoplay::Finish() const {
  RunRecord record = summary_.record();
  record.result = bot_.outcome();
  record.continues = bot_.continuesUsed();
  record.seconds = runtime_.clock().time;
  // Errors logged before construction do not count: 12 now and 10 then gives 2.
  record.errors = engine::Log::errorCount() - errorsAtStart_;
  return record;
}

}  // namespace rumble::autoplay
