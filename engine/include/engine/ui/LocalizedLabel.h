#pragma once
// LocalizedLabel: keeps the Label on its object showing one text id in the current language. It
// writes the text when it is enabled and again whenever the language (or the text table)
// changes while it is enabled.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"
#include "engine/data/Localization.h"
#include "engine/ui/EnumCodec.h"

namespace engine {

class Label;

std::span<const detail::EnumName> TextIdNames();
ENGINE_UI_NAMED_ENUM_CODEC(TextId, TextIdNames);

class LocalizedLabel : public Component {
  RUMBLE_TYPE(LocalizedLabel, Component)

 public:
  TextId textId = TextId::Watchad;  // in scene files, the id's name ("Stage") or its number

  // Shows another id at once.
  void SetTextId(TextId id);
  // Writes the text of textId into the label now.
  void Refresh();

  ~LocalizedLabel() override;
  void Prepare() override;
  void OnEnable() override;

 private:
  // Subscribed from the scene's load to its end, so that switching on allocates nothing: the text
  // written then is still the current language's unless the language changed meanwhile.
  void Listen();
  std::uint64_t subscription_ = 0;
  std::string shown_;  // what Refresh last wrote
  TextId shownId_ = TextId::Watchad;
  SystemLanguage shownLanguage_ = SystemLanguage::English;
};

}  // namespace engine
