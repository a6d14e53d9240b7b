#include <map>
#include <memory>

#include "MeshFactory.h"
#include "engine/render/MeshData.h"

namespace engine {

namespace {
struct Library {
  std::map<std::string, std::unique_ptr<MeshData>, std::less<>> meshes;
  std::uint64_t revision = 1;
  Library() {
    Put("box", MeshFactory::Box());
    Put("sphere", MeshFactory::Sphere());
    Put("capsule", MeshFactory::Capsule());
    Put("cylinder", MeshFactory::Cylinder());
    Put("plane", MeshFactory::Plane());
    Put("quad", MeshFactory::Quad());
  }
  void Put(const std::string& name, MeshData mesh) { meshes[name] = std::make_unique<MeshData>(std::move(mesh)); }
};
Library& L() {
  static Library library;
  return library;
}
}  // namespace

const MeshData* MeshLibrary::Find(std::string_view name) {
  auto& meshes = L().meshes;
  auto it = meshes.find(name);
  return it == meshes.end() ? nullptr : it->second.get();
}

void MeshLibrary::Register(const std::string& name, MeshData mesh) {
  L().Put(name, std::move(mesh));
  ++L().revision;
}

std::uint64_t MeshLibrary::revision() { return L().revision; }

}  // namespace engine
