// Scene files set the sensor's and the walker's designer fields, layer masks by name included.
#include "SensingFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/sensing/KeyboardInput.h"
#include "engine/sensing/SensingTypes.h"

namespace sensingtest {

// Registers the component types before a test loads anything, because the scene text refers to
// them by name and the loader must be able to find them.
struct SensingTypes : SensingTest {
  SensingTypes() {
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Get());
    engine::RegisterSensingTypes(engine::TypeRegistry::Get());
  }
  // Wraps the given component list in a scene with one object, Hero, and returns that object. The
  // argument is pasted in as raw JSON, so several components need commas between them. The name
  // "hero.json" is only a label for error messages; no file is read.
  engine::GameObject& Load(const std::string& components) {
    auto& scene = rt.CreateScene("Fields", -1);
    engine::SceneLoader::LoadSceneText(rt, R"({"objects": [{"name": "Hero", "components": [)" + components + "]}]}",
                                       "hero.json", scene);
    return *scene.GetRootGameObjects().at(0);
  }
};

TEST_F(SensingTypes, SceneFieldsReachTheComponents) {
  auto& go = Load(R"(
      {"type": "KeyboardInput"},
      {"type": "DetectionSensor", "fields": {"radius": 7, "layerMask": ["Enemy", "Player"], "tagFilter": "Enemy",
                                             "ignoreInactive": false}},
      {"type": "CharacterWalker", "fields": {"movementSpeed": 6, "jumpSpeed": 0,
                                             "keyboardInput": {"path": ".", "component": "KeyboardInput"}}})");
  auto* sensor = go.GetComponent<engine::DetectionSensor>();
  ASSERT_NE(sensor, nullptr);
  EXPECT_FLOAT_EQ(sensor->radius, 7.f);
  // The two names become bits 8 and 9 of one mask, 256 + 512 = 768.
  EXPECT_EQ(sensor->layerMask.value, (1 << 8) | (1 << 9));
  EXPECT_EQ(sensor->tagFilter, "Enemy");
  EXPECT_FALSE(sensor->ignoreInactive);
  auto* walker = go.GetComponent<engine::CharacterWalker>();
  ASSERT_NE(walker, nullptr);
  EXPECT_FLOAT_EQ(walker->movementSpeed, 6.f);
  // The path "." means the object itself, so the reference must resolve to the very KeyboardInput
  // beside the walker.
  EXPECT_EQ(walker->keyboardInput.get(), go.GetComponent<engine::KeyboardInput>());
  EXPECT_TRUE(engine::TypeRegistry::Get().Find("KeyboardInput")->IsA("WalkerInput"));
  // The base type is registered so that others can be matched against it, but with nothing to
  // create one from.
  EXPECT_FALSE(engine::TypeRegistry::Get().Find("WalkerInput")->create);
}

TEST_F(SensingTypes, UnknownLayerInAMaskNamesFileObjectAndField) {
  try {
    // Enemy is a valid layer, so the error has to pick out Ghosts from a partly good list.
    Load(R"({"type": "DetectionSensor", "fields": {"layerMask": ["Enemy", "Ghosts"]}})");
    // Reached only if loading did not throw.
    FAIL() << "loaded";
  } catch (const engine::LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("hero.json"), std::string::npos) << what;
    EXPECT_NE(what.find("Hero"), std::string::npos) << what;
    EXPECT_NE(what.find("layerMask"), std::string::npos) << what;
    EXPECT_NE(what.find("Ghosts"), std::string::npos) << what;
  }
}

}  // namespace sensingtest
