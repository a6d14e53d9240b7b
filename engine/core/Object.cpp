/*
 * Numbers objects from 1 and clears their shared alive flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextId = 1;
}

Object::Object() : lifetime_(std::make_shared<detail::Lifetime>()), id_(g_nextId++) {}

Object::~Object() { lifetime_->alive = false; }

}  // namespace engine
