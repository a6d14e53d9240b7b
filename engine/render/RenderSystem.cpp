/*
 * Keeps the lists of render components and passes itself to the Renderer, which draws them each
 * frame. Components enter and leave through Add and Remove; the lists hold plain pointers and own
 * nothing, so a component has to be removed before it dies. Render does nothing until
 * AttachContext or AttachContextStep has installed a renderer. For as long as it lives, the system
 * also offers its main camera to the UI as the screen projector.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/FloorDecal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/ui/ScreenProjector.h"

namespace engine {

namespace {
template <class T>
void Erase(std::vector<T*>& list, T& item) {
  std::erase(list, &item);
}
// Scans the whole list to keep out duplicates, which suits short lists; the overload with an index
// serves long ones.
template <class T>
void Insert(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// `list` keeps the order of arrival while `index` holds the same pointers sorted by address, so a
// duplicate is found by binary search. Both must always hold the same set.
template <class T>
void Insert(std::vector<T*>& list, std::vector<T*>& index, T& item) {
  // std::less gives a total order even for pointers to unrelated objects, which a plain < does not
  // promise.
  auto at = std::lower_bound(index.begin(), index.end(), &item, std::less<T*>());
  if (at != index.end() && *at == &item) return;
  index.insert(at, &item);
  list.push_back(&item);
}

// An item that is not in the index returns early, so the search in `list` is sure to find it.
// base() of a reverse iterator points one past its element, hence the step back: in A, B, C,
// finding B gives a base at C, and prev lands on B.
template <class T>
void Erase(std::vector<T*>& list, std::vector<T*>& index, T& item) {
  auto at = std::lower_bound(index.begin(), index.end(), &item, std::less<T*>());
  if (at == index.end() || *at != &item) return;
  index.erase(at);
  // What joined last mostly leaves first (a pooled bullet), so the search starts at the back.
  list.erase(std::prev(std::find(list.rbegin(), list.rend(), &item).base()));
}
}  // namespace

// World positions through the main camera; without a camera they are screen positions already.
class RenderSystem::Projector final : public ScreenProjector {
 public:
  explicit Projector(const RenderSystem& system) : system_(system) {}
  Vec3 WorldToScreen(const Vec3& world) const override {
    // Looked up on every call, so the projection follows a change of main camera.
    const Camera* camera = system_.mainCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
  }
  Vec3 ScreenToWorld(const Vec3& screen) const override {
    const Camera* camera = system_.mainCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
  }

 private:
  const RenderSystem& system_;
};

RenderSystem::RenderSystem() : projector_(std::make_unique<Projector>(*this)) {
  ScreenProjector::SetCurrent(projector_.get());
}

RenderSystem::~RenderSystem() {
  // Clears the projector only if it is still this one; another that was set since stays in place.
  if (ScreenProjector::current() == projector_.get()) ScreenProjector::SetCurrent(nullptr);
}

RenderSystem& RenderSystem::Current() { return Runtime::Current().GetSystem<RenderSystem>(); }

// The new renderer is built aside and moved in only after Init succeeds, so a failure leaves the
// current one working.
std::string RenderSystem::AttachContext(const std::string& programCacheDir) {
  auto renderer = std::make_unique<Renderer>();
  if (std::string error = renderer->Init(programCacheDir); !error.empty()) return error;
  renderer_ = std::move(renderer);
  return {};
}

// Runs one step of the renderer's setup per call, so the work can be spread over frames. True
// means finished, by success or by failure, so the caller has to look at `error` as well. An error
// drops the half-built renderer, and the next call starts again at step 0; until the last step
// succeeds, renderer_ stays as it was.
bool RenderSystem::AttachContextStep(std::string& error) {
  if (!attaching_) {
    attaching_ = std::make_unique<Renderer>();
    attachStep_ = 0;
  }
  bool done = false;
  error = attaching_->InitStep({}, attachStep_++, done);
  if (!error.empty())
    attaching_.reset();
  else if (done)
    renderer_ = std::move(attaching_);
  return done || !error.empty();
}

void RenderSystem::DetachContext() {
  renderer_.reset();
  // Dropping a half-finished attach too makes the next AttachContextStep begin afresh.
  attaching_.reset();
}

Vec2 RenderSystem::screenSize() const {
  // At least 1 each way, so dividing by a side, as for an aspect ratio, never meets zero.
  return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

void RenderSystem::Render() {
  if (!renderer_) return;
  // The frame before this one has finished: its timings and draws are complete.
  if (statsOverlay_.visible()) {
    Runtime& runtime = Runtime::Current();
    statsOverlay_.Sample(runtime.clock().unscaledDeltaTime, runtime.frameTimings(), stats_);
  }
  // Reset only after the overlay has read last frame's numbers, because the passes add to these
  // counters.
  stats_ = RenderStats{};
  renderer_->Draw(*this, stats_);
}

// The first camera added that carries the tag wins; with none tagged, the first camera of all
// serves, and null means there are none.
Camera* RenderSystem::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

// The earliest light still in the list; when it is removed, the next one takes over.
Light* RenderSystem::mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

Sky* RenderSystem::mainSky() const { return skies_.empty() ? nullptr : skies_.front(); }

// Meshes alone keep a sorted index. Both calls must use the overloads that take it, or list and
// index drift apart.
void RenderSystem::Add(MeshRenderer& r) { Insert(meshes_, meshIndex_, r); }
void RenderSystem::Remove(MeshRenderer& r) { Erase(meshes_, meshIndex_, r); }
void RenderSystem::Add(Camera& c) { Insert(cameras_, c); }
void RenderSystem::Remove(Camera& c) { Erase(cameras_, c); }
void RenderSystem::Add(Light& l) { Insert(lights_, l); }
void RenderSystem::Remove(Light& l) { Erase(lights_, l); }
void RenderSystem::Add(BlobShadow& s) { Insert(shadows_, s); }
void RenderSystem::Remove(BlobShadow& s) { Erase(shadows_, s); }
void RenderSystem::Add(Sky& s) { Insert(skies_, s); }
void RenderSystem::Remove(Sky& s) { Erase(skies_, s); }
void RenderSystem::Add(FloorDecal& d) { Insert(decals_, d); }
void RenderSystem::Remove(FloorDecal& d) { Erase(decals_, d); }

}  // namespace engine
