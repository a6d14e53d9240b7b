/*
 * Lends out copies of templates and gets them back through the copies' own callbacks: enabling a
 * copy calls Remove, disabling it calls Add. The initial fill takes the same route instead of
 * writing to the free list itself. Both forms of Pop drop dead entries first, then reuse a free
 * copy or instantiate a template, and end in HandOut.
 */
#include "Script/Module/PoolerContainer.h"

#include <algorithm>

#include "Script/Module/PoolerObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

void PoolerContainer::Bind(engine::Binder<PoolerContainer>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(prefabs));
  b.Field(BIND(parent));
  b.Field(BIND(poolSize)).Unit(Count).Min(0);
  b.Field(BIND(sequence));
  b.Check([](const PoolerContainer& pool, std::vector<std::string>& problems) {
    if (pool.prefabs.empty()) problems.push_back("prefabs: a pool needs at least one template");
  });
}

void PoolerContainer::Awake() {
  if (!parent) parent = &transform();
  FillPool();
}

void PoolerContainer::FillPool() {
  if (filled_) return;
  filled_ = true;
  const int templates = static_cast<int>(prefabs.size());
  collection.reserve(static_cast<std::size_t>(std::max(0, poolSize) * templates));
  auto fillOne = [&](int t) {
    if (engine::GameObject* templ = prefabs[static_cast<std::size_t>(t)].get()) {
      PoolerObject* copy = MakeCopy(*templ);
      // Init activates the copy and ties it to this pool, so switching it off on the next line
      // runs its OnDisable, which adds it to the free list. Without the tie the copy would never
      // be listed.
      copy->Init(this);
      copy->gameObject().SetActive(false);
    }
  };
  // With two templates and a poolSize of 5, sequence runs five passes over both templates,
  // otherwise two passes of five; either way ten copies result.
  for (int outer = 0; outer < (sequence ? poolSize : templates); ++outer)
    for (int inner = 0; inner < (sequence ? templates : poolSize); ++inner) fillOne(sequence ? inner : outer);
}

PoolerObject* PoolerContainer::MakeCopy(const engine::GameObject& templ) {
  engine::GameObject& copy = engine::Instantiate(templ, parent ? parent.get() : &transform());
  ++copiesMade_;
  if (PoolerObject* pooler = copy.GetComponent<PoolerObject>()) return pooler;
  // A template without its pool component still pools: its copies get one, and the designer
  // hears of it once per template.
  if (std::find(warnedTemplates_.begin(), warnedTemplates_.end(), &templ) == warnedTemplates_.end()) {
    warnedTemplates_.push_back(&templ);
    engine::Log::Warning("PoolerContainer '" + gameObject().name() + "': template '" + templ.name() +
                         "' has no PoolerObject; its copies get one");
  }
  return &copy.AddComponent<PoolerObject>();
}

engine::GameObject* PoolerContainer::HandOut(PoolerObject* pooler) {
  // Activation makes the copy call Remove, which erases it from the free list. References and
  // iterators into that list must not be used after this.
  pooler->Init(this);
  return &pooler->gameObject();
}

void PoolerContainer::DropDestroyed() {
  // A copy destroyed this frame is still there until the frame ends; it must not be handed out.
  std::erase_if(collection, [](const engine::Ref<PoolerObject>& p) { return !p || p->gameObject().destroyQueued(); });
}

engine::GameObject* PoolerContainer::Pop(bool randomize) {
  DropDestroyed();
  const int free = static_cast<int>(collection.size());
  const int templates = static_cast<int>(prefabs.size());
  if (free >= 1 && !randomize) return HandOut(collection.front().get());
  // With poolSize 5 and two templates, a random request reuses a copy only from eleven free
  // upward; at ten or fewer it goes on to make a new one.
  if (randomize && free > poolSize * templates)
    return HandOut(collection[static_cast<std::size_t>(engine::Random::Range(0, free))].get());
  engine::GameObject* templ =
      templates > 0 ? prefabs[static_cast<std::size_t>(engine::Random::Range(0, templates))].get() : nullptr;
  if (!templ) {
    engine::Log::Error("PoolerContainer '" + gameObject().name() + "': no free copy and no template to copy");
    return nullptr;
  }
  return HandOut(MakeCopy(*templ));
}

engine::GameObject* PoolerContainer::Pop(const std::string& find) {
  DropDestroyed();
  // Returning straight from the loop matters, because handing out a copy changes the list being
  // walked.
  for (auto& free : collection)
    if (free->gameObject().name().find(find) != std::string::npos) return HandOut(free.get());
  // A request may carry a copy's full name, longer than its template's: "Shell(Clone)" is not
  // contained in "Shell", so the test is also made the other way round.
  const bool askedForCopy = find.find("Clone") != std::string::npos;
  for (auto& ref : prefabs) {
    engine::GameObject* templ = ref.get();
    if (!templ) continue;
    const std::string& name = templ->name();
    if (name.find(find) != std::string::npos || (askedForCopy && find.find(name) != std::string::npos))
      return HandOut(MakeCopy(*templ));
  }
  engine::Log::Error("PoolerContainer '" + gameObject().name() + "': nothing matches '" + find + "'");
  return nullptr;
}

void PoolerContainer::Add(PoolerObject* pooler) {
  // A copy listed twice could be handed out to two users at once, so a repeated return is ignored.
  for (const auto& free : collection)
    if (free.get() == pooler) return;
  collection.emplace_back(pooler);
}

void PoolerContainer::Remove(PoolerObject* pooler) {
  auto it = std::find_if(collection.begin(), collection.end(),
                         [pooler](const engine::Ref<PoolerObject>& p) { return p.get() == pooler; });
  // Not finding the copy is normal: a newly made one is enabled before it was ever listed.
  if (it != collection.end()) collection.erase(it);
}

}  // namespace Vesk::Module
