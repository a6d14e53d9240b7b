/*
 * Renders a running game as text and folds that text into 64 bits. The text lists the runtime's
 * objects line by line, then the combo, the manager and the global modules, with floats turned
 * into integers on the way. HashState sees nothing but this text, so adding, dropping or
 * reordering a field gives other hashes, and replays recorded before such a change stop matching.
 * When two hashes differ, comparing the two texts shows which value moved.
 */
#include "StateHash.h"

#include <cmath>
#include <sstream>

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Localization.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace rumble::replay {

namespace {
// Fixed-point with four decimals: 1.23456 becomes 12346, and -0.00001 becomes plain 0, so neither
// tiny noise nor a negative zero reaches the text.
long long Rounded(float v) { return std::llround(static_cast<double>(v) * 1e4); }
}  // namespace

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  // Bytes are taken as unsigned, since a signed char above 127 would sign-extend and flip the
  // upper bits of h.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string DescribeState(engine::Runtime& rt) {
  // Must come before the static lookups below, which read whichever runtime is current.
  const engine::Runtime::Scope scope(rt);
  std::ostringstream out;
  for (const engine::GameObject* go : rt.objects()) {
    // Templates never run: content that only moves into prefabs leaves the state as it was.
    if (!go || go->destroyQueued() || &go->scene() == &rt.templateScene()) continue;
    const engine::Vec3 p = go->transform().position();
    out << go->name() << ' ' << go->activeSelf() << ' ' << Rounded(p.x) << ' ' << Rounded(p.y) << ' ' << Rounded(p.z);
    if (const auto* status = go->GetComponent<Vesk::Gameplay::CharacterStatusModule>())
      out << " hp " << Rounded(status->CurrentHealth()) << ' ' << status->isDead;
    if (const auto* rect = go->GetComponent<engine::RectTransform>())
      out << " ui " << Rounded(rect->screenPosition().x) << ' ' << Rounded(rect->screenPosition().y);
    if (const auto* label = go->GetComponent<engine::Label>()) out << " text " << label->GetText();
    if (const auto* fx = go->GetComponent<engine::ParticleSystem>()) {
      // The count and the sum of positions keep the line short however many particles there are.
      engine::Vec3 sum{0.f};
      for (const engine::Vec3& q : fx->positions()) sum += q;
      out << " fx " << fx->positions().size() << ' ' << Rounded(sum.x) << ' ' << Rounded(sum.y) << ' '
          << Rounded(sum.z);
    }
    out << '\n';
  }
  // Without an instance the whole line is absent, which also changes the hash.
  if (Vesk::Gameplay::Combo* combo = Vesk::Gameplay::Combo::instance.get())
    out << "combo " << combo->intCurrentCombo << ' ' << combo->intBestCombo << ' ' << combo->intBestComboRank << ' '
        << Rounded(combo->fltCurrentTime) << '\n';
  if (Vesk::GameManager* m = Vesk::GameManager::instance.get()) {
    out << "manager " << m->isGamePlay << ' ' << m->isGameFinish << ' ' << m->intSelectedCharacter << ' '
        << m->intGemHave << ' ' << m->intCurrentLevel << ' ' << m->intUnlockStage << ' '
        << Rounded(m->floatStageDuration) << ' ' << m->intCountTryReview;
    if (m->resultData) out << " result " << m->resultData->intRewardGem << ' ' << m->resultData->intBestCombo;
    out << '\n';
  }
  using engine::Input;
  using engine::Key;
  // The default of -1 tells a missing key from a saved 0. The four key flags run together: W and D
  // held print as 1001.
  out << "modules " << engine::Localization::LanguageCode(engine::Localization::currentLanguage()) << ' '
      << engine::SettingsStore::GetInt("PI_Gem_Have", -1) << ' ' << engine::SettingsStore::GetInt("PI_Level", -1) << ' '
      << Input::GetMouseButton() << ' ' << Rounded(Input::mousePosition().x) << ' ' << Rounded(Input::mousePosition().y)
      << ' ' << Input::touchCount() << ' ' << Input::GetKey(Key::W) << Input::GetKey(Key::A) << Input::GetKey(Key::S)
      << Input::GetKey(Key::D) << ' ' << engine::Screen::width() << 'x' << engine::Screen::height() << '\n';
  return out.str();
}

std::uint64_t HashState(engine::Runtime& rt) { return Fnv1a(DescribeState(rt)); }

}  // namespace rumble::replay
