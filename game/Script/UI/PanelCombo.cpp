#include "Script/UI/PanelCombo.h"

namespace Vesk::UI {

void PanelCombo::ShowCombo(int _currentCombo) { StartCoroutine(SetLevelCombo(static_cast<float>(_currentCombo))); }
engine::Routine PanelCombo::SetLevelCombo(float) { co_return; }
void PanelCombo::HideCombo() { StartCoroutine(HideComboNemurator()); }
engine::Routine PanelCombo::HideComboNemurator() { co_return; }
void PanelCombo::ResetLevel() {}
int PanelCombo::GetGemAmount() const { return 0; }
const ComboRank& PanelCombo::GetComboSetting(int _intIndex) const {
  return comboSetting.at(static_cast<std::size_t>(_intIndex));
}

}  // namespace Vesk::UI
