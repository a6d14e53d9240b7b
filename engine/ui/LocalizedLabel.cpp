/*
 * Keeps the text of the Label on the same object in step with a text id and the localization.
 * OnEnable fills the label and then subscribes to later changes. The subscribed callback captures
 * this, so OnDisable has to end the subscription.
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
  // Built on the first call and kept, since the names come from Localization at run time; the
  // index is also the enum value.
  static const std::array<detail::EnumName, kTextIdCount> kNames = [] {
    std::array<detail::EnumName, kTextIdCount> names{};
    for (int i = 0; i < kTextIdCount; ++i) names[i] = {Localization::IdName(static_cast<TextId>(i)), i};
    return names;
  }();
  return kNames;
}

void LocalizedLabel::SetTextId(TextId id) {
  textId = id;
  // While inactive only the id is stored, and the Refresh in OnEnable applies it later.
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedLabel::Refresh() {
  if (Label* label = GetComponent<Label>()) label->text = Localization::Get(textId);
}

void LocalizedLabel::OnEnable() {
  Refresh();
  subscription_ = Localization::Subscribe([this] { Refresh(); });
}

void LocalizedLabel::OnDisable() {
  Localization::Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace engine
