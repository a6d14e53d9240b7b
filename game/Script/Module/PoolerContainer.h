#pragma once
// PoolerContainer: keeps reusable copies of templates (bullets, shells, hit effects) so that play
// does not create objects for every shot. It makes poolSize copies of each template when it is
// created, hands out the copy free the longest, makes a new one only when none is free, and gets
// every copy back when the copy is switched off.
#include <string>
#include <string_view>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class PoolerObject;

class PoolerContainer : public engine::Component {
  RUMBLE_TYPE(PoolerContainer, engine::Component)

 public:
  // Designer values.
  std::vector<engine::Ref<engine::GameObject>> prefabs;  // templates, normally inactive
  engine::Ref<engine::Transform> parent;                 // where copies are attached; empty: this node
  int poolSize = 5;                                      // copies of each template made at creation
  bool sequence = false;                                 // fill interleaved (A, B, A, B) instead of A, A, B, B

  // The free copies, in the order in which they became free.
  std::vector<engine::Ref<PoolerObject>> collection;

  void Awake() override;

  virtual void FillPool();
  // A copy, activated and tied to this container; with `randomize`, a random free one while more
  // are free than the fill made, else a fresh copy of a random template.
  virtual engine::GameObject* Pop(bool randomize);
  // A copy whose name contains `find`, free or newly made from the matching template; none (and
  // one error line) when nothing matches.
  virtual engine::GameObject* Pop(const std::string& find);
  virtual void Add(PoolerObject* pooler);
  virtual void Remove(PoolerObject* pooler);

  int copiesMade() const { return copiesMade_; }

 private:
  PoolerObject* MakeCopy(const engine::GameObject& templ);
  engine::GameObject* HandOut(PoolerObject* pooler);
  void DropDestroyed();
  bool filled_ = false;
  int copiesMade_ = 0;
  std::vector<const engine::GameObject*> warnedTemplates_;
};

}  // namespace Vesk::Module
