/*
 * Turns log messages into coloured lines on screen. Awake settles which copy is the single
 * instance, and only that copy subscribes to the log in OnEnable. Each message then passes through
 * OnLogReceived to SpawnLog, which takes a line from Pop and fills it.
 */
#include "Script/UI/Debugger.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Vesk {

void Debugger::Bind(engine::Binder<Debugger>& b) {
  b.Field(BIND(enableDebug));
  b.Field(BIND(lineTemplate));
  b.Field(BIND(transLines));
  b.Field(BIND(intPoolSize)).Unit(engine::FieldUnit::Count).Min(1);
}

void Debugger::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // With debugging off, the object is deactivated here, but it remains the registered instance.
  gameObject().SetActive(enableDebug);
}

void Debugger::OnEnable() {
  // A copy rejected by Awake must not subscribe, or messages would be shown twice.
  if (instance.get() != this || subscription_) return;
  subscription_ = engine::Log::Subscribe([this](const std::string& message, const std::string& stack,
                                                engine::LogType type) { OnLogReceived(message, stack, type); });
}

void Debugger::OnDisable() {
  // The subscribed callback captures this, so it has to be removed before the component goes away.
  if (subscription_) engine::Log::Unsubscribe(subscription_);
  subscription_ = 0;
}

void Debugger::OnLogReceived(const std::string& logString, const std::string&, engine::LogType type) {
  // A line logged while a line is being shown (a warning from the UI itself) would recurse.
  if (spawning_) return;
  spawning_ = true;
  SpawnLog(logString, type);
  spawning_ = false;
}

std::string Debugger::Format(const std::string& message, engine::LogType type) {
  static constexpr const char* kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
  int index = static_cast<int>(type);
  // A type value outside the table is labelled "Log" instead of reading past its end; value 2 with
  // the message "slow" gives "[Warning] slow".
  const char* name = index >= 0 && index < 5 ? kNames[index] : "Log";
  return std::string("[") + name + "] " + message;
}

engine::Color Debugger::ColorOf(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
      return {1.f, 0.f, 0.f, 1.f};
    case engine::LogType::Warning:
      return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    default:
      return {1.f, 1.f, 1.f, 1.f};
  }
}

// Creates lines until the pool is full, then reuses them in turn. With a pool size of 3, the first
// three calls instantiate, the fourth returns entry 0 and moves next_ to 1. Returns null without a
// template.
engine::Label* Debugger::Pop() {
  if (!lineTemplate) return nullptr;
  engine::Transform* parent = transLines ? transLines.get() : &transform();
  if (pool_.size() < static_cast<std::size_t>(std::max(intPoolSize, 1))) {
    pool_.emplace_back(&engine::Instantiate(*lineTemplate, parent));
    return pool_.back().get();
  }
  engine::Label* line = pool_[next_].get();
  next_ = (next_ + 1) % pool_.size();
  return line;
}

void Debugger::SpawnLog(const std::string& message, engine::LogType type) {
  engine::Label* line = Pop();
  if (!line) return;
  line->SetText(Format(message, type));
  line->color = ColorOf(type);
  line->transform().SetAsLastSibling();  // the newest line at the bottom
  line->gameObject().SetActive(true);
}

}  // namespace Vesk
