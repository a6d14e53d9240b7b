/*
 * Looks meshes up by name in two layers: first those registered with the current runtime, then the
 * primitives shared by the whole process. A registered mesh therefore hides a primitive of the
 * same name. With no current runtime, lookups still find the primitives.
 */
#include "engine/render/MeshLibrary.h"

#include <map>
#include <memory>

#include "MeshFactory.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
using MeshMap = std::map<std::string, std::unique_ptr<MeshData>, std::less<>>;

// Putting a name again destroys the mesh it held, so a pointer from an earlier Find of that name
// must not be kept.
void Put(MeshMap& meshes, const std::string& name, MeshData mesh) {
  meshes[name] = std::make_unique<MeshData>(std::move(mesh));
}

// The primitives never change once made, so every runtime reads the same ones.
const MeshMap& Primitives() {
  static const MeshMap primitives = [] {
    MeshMap m;
    Put(m, "box", MeshFactory::Box());
    Put(m, "sphere", MeshFactory::Sphere());
    Put(m, "capsule", MeshFactory::Capsule());
    Put(m, "cylinder", MeshFactory::Cylinder());
    Put(m, "ball", MeshFactory::Sphere(6, 12));
    Put(m, "capsule_low", MeshFactory::Capsule(12));
    Put(m, "cylinder_low", MeshFactory::Cylinder(12));
    Put(m, "cone", MeshFactory::Cone());
    Put(m, "gem", MeshFactory::Gem());
    Put(m, "plane", MeshFactory::Plane());
    Put(m, "quad", MeshFactory::Quad());
    return m;
  }();
  return primitives;
}

struct GeneratedMeshes {
  MeshMap meshes;
  // Starts at the value revision() gives when there is no generated state, so creating the state
  // alone does not look like a change.
  std::uint64_t revision = 1;
};

const MeshData* In(const MeshMap& meshes, std::string_view name) {
  auto it = meshes.find(name);
  return it == meshes.end() ? nullptr : it->second.get();
}
}  // namespace

const MeshData* MeshLibrary::Find(std::string_view name) {
  if (const Runtime* rt = Runtime::TryCurrent())
    if (const GeneratedMeshes* own = FindRuntimeState<GeneratedMeshes>(*rt))
      if (const MeshData* mesh = In(own->meshes, name)) return mesh;
  return In(Primitives(), name);
}

void MeshLibrary::Register(const std::string& name, MeshData mesh) {
  GeneratedMeshes& own = RuntimeState<GeneratedMeshes>();
  Put(own.meshes, name, std::move(mesh));
  // One number covers the whole library: after any registration, MeshPass uploads each mesh again
  // when it next asks for it.
  ++own.revision;
}

std::uint64_t MeshLibrary::revision() {
  const Runtime* rt = Runtime::TryCurrent();
  const GeneratedMeshes* own = rt ? FindRuntimeState<GeneratedMeshes>(*rt) : nullptr;
  return own ? own->revision : 1;
}

}  // namespace engine
