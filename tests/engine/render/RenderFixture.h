#pragma once
// A headless runtime with the drawing types registered and a portrait screen of 540 x 960.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTypes.h"

namespace rendertest {

class Headless : public ::testing::Test {
 protected:
  Headless() {
    engine::Log::SetEcho(false);
    engine::RegisterRenderTypes(engine::TypeRegistry::Get());
    engine::Screen::Set(540, 960);  // the runtime's own screen, gone with it
  }
  engine::Runtime runtime;
};

}  // namespace rendertest
