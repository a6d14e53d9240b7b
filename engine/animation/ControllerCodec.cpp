// Reading an Animator's "controller" field from a scene file.
#include "animation/AnimatorSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"

namespace engine {

namespace {

bool Fits(ArgKind wanted, const Value& v) {
  const ArgKind have = KindOf(v);
  return wanted == have || wanted == ArgKind::None || (wanted == ArgKind::Float && have == ArgKind::Int);
}

// Every clip event must reach a component of the animated object with a fitting argument.
void CheckReceivers(const AnimatorController& c, const GameObject& go, LoadContext& ctx) {
  for (const AnimatorState& state : c.states) {
    if (!state.clip) continue;
    for (const ClipEvent& e : state.clip->events) {
      const MethodInfo* found = nullptr;
      for (const auto& comp : go.components())
        if (comp->typeInfo() && (found = comp->typeInfo()->FindMethod(e.method))) break;
      const std::string where = c.file + ": state '" + state.name + "', clip '" + state.clip->name + "', event '" +
                                e.method + "' at " + std::to_string(e.time) + " s: ";
      if (!found) ctx.Fail(where + "no component of '" + go.name() + "' has that method");
      if (!Fits(found->arg, e.arg))
        ctx.Fail(where + "the method takes " + ArgKindName(found->arg) + ", the event gives " +
                 ArgKindName(KindOf(e.arg)));
    }
  }
}

}  // namespace

void FieldCodec<ControllerHandle>::Read(const nlohmann::json& j, ControllerHandle& c, LoadContext& ctx) {
  if (j.is_null()) {
    c = nullptr;
    return;
  }
  if (!j.is_string()) detail::FailType(ctx, "an animator controller name", j);
  try {
    c = AnimatorSystem::Get().Controller(ctx.contentDir(), j.get<std::string>());
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
  GameObject& self = ctx.ResolvePath(".");
  // The object's other components may be read after this field: check once the file is built.
  ctx.Defer([&ctx, &self, controller = c] { CheckReceivers(*controller, self, ctx); });
}

}  // namespace engine
