#pragma once
// PoolerObject: ties a pooled copy to its container. The copy is free exactly while it is
// inactive: becoming active takes it out of the container's free list, switching off by any
// means puts it back.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class PoolerContainer;

class PoolerObject : public engine::Component {
  RUMBLE_BARE_TYPE(PoolerObject, engine::Component)

 public:
  bool isEnable = false;  // handed out and not yet returned

  PoolerContainer* container() const { return container_.get(); }

  // Ties the copy to `pool` and activates it.
  virtual void Init(PoolerContainer* pool);
  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::Ref<PoolerContainer> container_;
};

}  // namespace Vesk::Module
