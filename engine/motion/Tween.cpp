/*
 * Builds tweens from code: each factory reads the start value, stores a function that writes the
 * value for a given progress, and hands the core to Launch. Launch registers it with TweenSystem
 * and starts it. Kill and Rewind find the cores of a transform again by their key.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Transform.h"
#include "motion/NameMatch.h"
#include "motion/PunchWave.h"
#include "motion/TweenSystem.h"

namespace engine {

namespace {

TweenHandle Launch(std::shared_ptr<detail::TweenCore> core, float seconds) {
  // A negative length becomes 0.
  core->duration = seconds < 0.f ? 0.f : seconds;
  TweenSystem::Get().Add(core);
  TweenHandle handle(core);
  core->Play();
  return handle;
}

std::shared_ptr<detail::TweenCore> On(Transform& target) {
  auto core = std::make_shared<detail::TweenCore>();
  core->SetTarget(&target, &target);
  return core;
}

template <class Get, class Set>
TweenHandle Vec3Tween(Transform& target, const Vec3& end, float seconds, Get get, Set set) {
  auto core = On(target);
  Transform* t = &target;
  // The start is read once, when the tween is created. Going from 2 to 6, progress 0.25 writes 2 +
  // 4 * 0.25 = 3; changes made to the value in between are overwritten.
  const Vec3 start = (t->*get)();
  core->apply = [t, start, end, set](float e) { (t->*set)(start + (end - start) * e); };
  return Launch(core, seconds);
}

}  // namespace

// x and z are taken now and written back with y on each step, so this cannot be combined with
// another tween moving the same object sideways.
TweenHandle Tween::LocalMoveY(Transform& target, float y, float seconds) {
  Vec3 end = target.localPosition();
  end.y = y;
  return LocalMove(target, end, seconds);
}

TweenHandle Tween::LocalMove(Transform& target, const Vec3& localPosition, float seconds) {
  return Vec3Tween(target, localPosition, seconds, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle Tween::Move(Transform& target, const Vec3& worldPosition, float seconds) {
  auto core = On(target);
  Transform* t = &target;
  const Vec3 start = target.position();
  core->apply = [t, start, worldPosition](float e) { t->SetPosition(start + (worldPosition - start) * e); };
  return Launch(core, seconds);
}

TweenHandle Tween::ScaleTo(Transform& target, const Vec3& localScale, float seconds) {
  return Vec3Tween(target, localScale, seconds, &Transform::localScale, &Transform::SetLocalScale);
}

TweenHandle Tween::PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato, float elasticity) {
  auto core = On(target);
  // PunchWave shapes the swing itself and needs plain progress. It is 0 at both ends, so a
  // finished punch lands exactly on the start scale.
  core->ease = Ease::Linear;
  Transform* t = &target;
  const Vec3 start = target.localScale();
  core->apply = [t, start, punch, vibrato, elasticity](float p) {
    t->SetLocalScale(start + punch * motion::PunchWave(p, vibrato, elasticity));
  };
  return Launch(core, seconds);
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds,
                      Object* target) {
  auto core = std::make_shared<detail::TweenCore>();
  core->SetTarget(target, target);
  // Without a getter the tween starts from 0; without a setter it runs but writes nothing.
  const float start = getter ? getter() : 0.f;
  core->apply = [setter = std::move(setter), start, end](float e) {
    if (setter) setter(start + (end - start) * e);
  };
  return Launch(core, seconds);
}

int Tween::Kill(Transform& target) {
  int n = 0;
  TweenSystem::Get().ForEachCore([&](detail::TweenCore& c) {
    // Cores owned by a TweenAnimation component are left alone here, while Rewind below includes
    // them.
    if (c.key == &target && !c.fromAnimation) {
      c.Kill();
      ++n;
    }
  });
  return n;
}

int Tween::Rewind(Transform& target) {
  int n = 0;
  TweenSystem::Get().ForEachCore([&](detail::TweenCore& c) {
    if (c.key == &target) {
      c.Rewind();
      ++n;
    }
  });
  return n;
}

int Tween::ActiveCount() { return TweenSystem::Get().PlayingCount(); }

void FieldCodec<LoopType>::Read(const nlohmann::json& j, LoopType& t, LoadContext& ctx) {
  if (!j.is_string()) detail::FailType(ctx, "\"Restart\" or \"Yoyo\"", j);
  const std::string name = j.get<std::string>();
  if (motion::SameName(name, "Restart"))
    t = LoopType::Restart;
  else if (motion::SameName(name, "Yoyo"))
    t = LoopType::Yoyo;
  else
    ctx.Fail("unknown loop type '" + name + "' (Restart or Yoyo)");
}

}  // namespace engine
