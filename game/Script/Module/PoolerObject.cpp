#include "Script/Module/PoolerObject.h"

#include "Script/Module/PoolerContainer.h"

namespace Vesk::Module {

// A copy has no designer values: its container ties it at hand-out.

void PoolerObject::Init(PoolerContainer* pool) {
  container_ = pool;
  gameObject().SetActive(true);
}

void PoolerObject::OnEnable() {
  isEnable = true;
  if (PoolerContainer* pool = container_.get()) pool->Remove(this);
}

void PoolerObject::OnDisable() {
  PoolerContainer* pool = container_.get();
  if (!pool || !isEnable) return;
  pool->Add(this);
  isEnable = false;
}

}  // namespace Vesk::Module
