/*
 * Shows the agreement popup on request and stores the answer as a setting, which HasAgreed reads
 * back without needing an instance.
 */
#include "Script/UI/GDPR.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/UIMotion.h"

void GDPR::Bind(engine::Binder<GDPR>& b) {
  b.Field(BIND(objPopAgreement));
  b.Method(BIND(ShowPopup));
  b.Method(BIND(OpenURL));
  b.Method(BIND(Agree));
}

void GDPR::Start() {
  if (objPopAgreement) objPopAgreement->gameObject().SetActive(false);
}

void GDPR::ShowPopup() {
  if (!objPopAgreement) return;
  objPopAgreement->gameObject().SetActive(true);
  objPopAgreement->PlayAll();
}

void GDPR::OpenURL(const std::string&) {}

void GDPR::Agree() {
  // Stored before the popup check, so consent is recorded even when no popup is assigned.
  engine::SettingsStore::SetInt(kAgreeKey, 1);
  if (!objPopAgreement) return;
  objPopAgreement->gameObject().SetActive(false);
  objPopAgreement->Reset();
}

// A key that was never written reads as 0, meaning not agreed.
bool GDPR::HasAgreed() { return engine::SettingsStore::GetInt(kAgreeKey, 0) == 1; }
