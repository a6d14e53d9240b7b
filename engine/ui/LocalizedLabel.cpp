/*
 * Puts the localized string for a text id into the Label on the same object, and again when the
 * Localization subscription fires while the component is active. Preparing and enabling share one
 * subscription. Refresh records what it wrote, so enabling rewrites the label just when its text,
 * the id or the language differs from that record.
 */
#include "engine/ui/LocalizedLabel.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace engine {

void LocalizedLabel::Bind(Binder<LocalizedLabel>& b) {
  b.Field(BIND(textId));
  b.Method(BIND(Refresh));
}

std::span<const detail::EnumName> TextIdNames() {
  static const std::array<detail::EnumName, kTextIdCount> kNames = [] {
    std::array<detail::EnumName, kTextIdCount> names{};
    for (int i = 0; i < kTextIdCount; ++i) names[i] = {Localization::IdName(static_cast<TextId>(i)), i};
    return names;
  }();
  return kNames;
}

void LocalizedLabel::SetTextId(TextId id) {
  textId = id;
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedLabel::Refresh() {
  Label* label = GetComponent<Label>();
  if (!label) return;
  label->text = Localization::Get(textId);
  shown_ = label->text;
  shownId_ = textId;
  shownLanguage_ = Localization::currentLanguage();
}

LocalizedLabel::~LocalizedLabel() {
  // The callback captures this, so it must be gone before the object is.
  if (subscription_) Localization::Unsubscribe(subscription_);
}

void LocalizedLabel::Listen() {
  if (!subscription_)
    subscription_ = Localization::Subscribe([this] {
      if (isActiveAndEnabled()) Refresh();  // switched off, it leaves the text alone until it is on
    });
}

void LocalizedLabel::Prepare() {
  Refresh();
  Listen();
}

void LocalizedLabel::OnEnable() {
  Listen();  // made in code, it was never prepared
  const Label* label = GetComponent<Label>();
  // Comparing the text itself catches a label that was overwritten meanwhile.
  if (!label || label->text != shown_ || shownId_ != textId || shownLanguage_ != Localization::currentLanguage())
    Refresh();
}

}  // namespace engine
