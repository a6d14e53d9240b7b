/*
 * Builds the child parts named by a recipe when the object awakes, then adds a blob shadow if
 * wanted. A failed build is logged and leaves built_ unset.
 */
#include "engine/render/Model.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ModelBuilder.h"

namespace engine {

void Model::Bind(Binder<Model>& b) {
  using enum FieldUnit;
  b.Field(BIND(recipe));
  b.Field(BIND(shadow));
  b.Field(BIND(shadowRadius)).Unit(WorldUnits).Min(0);
}

void Model::Awake() {
  if (transform().Find("Model")) {
    built_ = true;  // a copy of a built model carries its parts already
    return;
  }
  if (const std::string error = ModelBuilder::Build(gameObject(), recipe); !error.empty()) {
    Log::Error("Model on " + gameObject().name() + ": " + error);
    return;
  }
  built_ = true;
  // A BlobShadow already on the object is kept with its own radius.
  if (shadow && !GetComponent<BlobShadow>()) gameObject().AddComponent<BlobShadow>().radius = shadowRadius;
}

}  // namespace engine
