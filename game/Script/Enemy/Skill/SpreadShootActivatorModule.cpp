/*
 * Sends one pooled shell to each landing point after placing its own node on the ground under the
 * centre. The node must be moved before the loop, because the points are read as world positions
 * and those below it move with it.
 */
#include "Script/Enemy/Skill/SpreadShootActivatorModule.h"

#include "Script/Enemy/Skill/CurveBulletModule.h"
#include "Script/Enemy/Skill/JumpSkillModule.h"
#include "Script/Module/PoolerContainer.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void SpreadShootActivatorModule::Bind(engine::Binder<SpreadShootActivatorModule>& b) {
  b.Field(BIND(transPosTarget));
  b.Field(BIND(poolBullet));
  b.Field(BIND(transParent));
  b.Method(BIND(ActivateSkill));
}

void SpreadShootActivatorModule::ActivateSkill() {
  engine::Transform& self = transform();
  self.SetParent(nullptr, true);
  self.SetRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
  const engine::Vec3 centre = transParent ? transParent->position() : self.position();
  // Only x and z come from the centre: one at (4, 3, -2) gives (4, kGroundHeight, -2).
  startPos = engine::Vec3(centre.x, JumpSkillModule::kGroundHeight, centre.z);
  self.SetPosition(startPos);
  if (!poolBullet) return;
  for (auto& point : transPosTarget) {
    if (!point) continue;
    engine::GameObject* copy = poolBullet->Pop(false);
    if (CurveBulletModule* shell = copy ? copy->GetComponent<CurveBulletModule>() : nullptr)
      shell->Initialize(point->position());
  }
}

}  // namespace Vesk::Gameplay
