/*
 * Builds models from recipes, draws sprites by name and runs the showcase scene that brings them
 * together with the interface. ModelBuilder turns a recipe into a child object called Model with
 * the parts nested below it, and returns an error text that the tests inspect. SpriteFactory needs
 * no runtime and returns plain RGBA pixels. The showcase test registers the remaining types first,
 * then loads the scene and ticks it.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "RenderFixture.h"
#include "engine/data/SceneManager.h"
#include "engine/fx/FxTypes.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTypes.h"

namespace rendertest {

using engine::Vec3;

TEST_F(Headless, EveryRecipeBuildsTheAnimatedPartsUnderModel) {
  for (const char* recipe : {"fighter", "dummy"}) {
    auto& go = engine::GameObject::Create(recipe);
    ASSERT_EQ(engine::ModelBuilder::Build(go, recipe), "") << recipe;
    // These paths are a contract: animation finds the parts by them, so a recipe that renames or
    // moves one breaks it.
    for (const char* part : {"Model/Body", "Model/Head", "Model/ArmL", "Model/ArmR", "Model/LegL", "Model/LegR"})
      EXPECT_NE(go.transform().Find(part), nullptr) << recipe << " " << part;
    EXPECT_GE(go.GetComponentsInChildren<engine::MeshRenderer>().size(), 6u) << recipe;
  }
}

TEST_F(Headless, AModelCastsAShadowAndItsCopiesDoNotBuildTwice) {
  auto& go = engine::GameObject::Create("Hero");
  // No recipe is named and no tick follows: adding the component has to build the default model on
  // the spot, down to the hand nested in the arm.
  go.AddComponent<engine::Model>();
  ASSERT_NE(go.transform().Find("Model/ArmL/HandL"), nullptr);
  EXPECT_NE(go.GetComponent<engine::BlobShadow>(), nullptr);
  auto& copy = engine::Instantiate(go);
  // The copy already brings its Model child along. Building again on the copied component would
  // make this 2.
  EXPECT_EQ(copy.transform().childCount(), 1);
  EXPECT_NE(copy.transform().Find("Model/Head"), nullptr);
}

// Bosses are grown this way: the clips that key the Model object's scale must not undo it.
TEST_F(Headless, ARecipeScaleGrowsThePartsAndLeavesTheModelScaleToTheClips) {
  // Scale 2 doubles positions, sizes and offsets: the body goes from y 1 to 2, its size from 0.5
  // to 1 and its offset from 0.1 to 0.2.
  const auto recipe = nlohmann::json::parse(R"({"scale": 2, "parts": [{"name": "Body", "mesh": "capsule",
      "position": [0, 1, 0], "size": [0.5, 0.5, 0.5], "offset": [0, 0.1, 0],
      "children": [{"name": "Head", "mesh": "sphere", "position": [0, 0.8, 0], "size": [0.4, 0.4, 0.4]}]}]})");
  auto& go = engine::GameObject::Create("Boss");
  ASSERT_EQ(engine::ModelBuilder::BuildFromJson(go, recipe, "models/boss.json"), "");
  // The factor is worked into the parts and not set here, since a clip that keys this scale would
  // overwrite it.
  EXPECT_EQ(go.transform().Find("Model")->localScale(), Vec3{1.f});
  const engine::Transform& body = *go.transform().Find("Model/Body");
  EXPECT_EQ(body.localPosition(), Vec3(0.f, 2.f, 0.f));
  EXPECT_EQ(body.gameObject().GetComponent<engine::MeshRenderer>()->size, Vec3{1.f});
  EXPECT_EQ(body.gameObject().GetComponent<engine::MeshRenderer>()->offset, Vec3(0.f, 0.2f, 0.f));
  // World height, with the object at the origin: 2 for the body plus 2 x 0.8 for the head. Scaling
  // the body's transform as well would double the head's step again.
  EXPECT_NEAR(go.transform().Find("Model/Body/Head")->position().y, 3.6f, 1e-5f);
}

TEST_F(Headless, RecipeErrorsNameTheFilePartAndFieldAndLeaveNoHalfModel) {
  // A faulty recipe and a piece of text its error must contain.
  struct Case {
    const char* recipe;
    const char* expected;
  };
  // The faults include an unknown mesh, a vector one number short in a nested part, an unknown
  // key, a part without a name, a colour that is not in hex form, no parts list and a scale of 0.
  // Errors inside a named part give its full path, such as Model/Body/Hand.
  const Case cases[] = {
      {R"({"parts": [{"name": "Body", "mesh": "teapot"}]})", "part Model/Body, field mesh"},
      {R"({"parts": [{"name": "Body", "children": [{"name": "Hand", "size": [1, 2]}]}]})",
       "part Model/Body/Hand, field size"},
      {R"({"parts": [{"name": "Body", "colour": "#ffffff"}]})", "field colour: unknown key"},
      {R"({"parts": [{"mesh": "box"}]})", "needs a non-empty name"},
      {R"({"parts": [{"name": "Body", "color": "red"}]})", "field color"},
      {R"({"bits": []})", "field parts"},
      {R"({"scale": 0, "parts": [{"name": "Body", "mesh": "box"}]})", "field scale"},
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so the check for a leftover Model concerns this recipe alone.
    auto& go = engine::GameObject::Create("Broken");
    const std::string error =
        engine::ModelBuilder::BuildFromJson(go, nlohmann::json::parse(c.recipe), "models/broken.json");
    EXPECT_NE(error.find("models/broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The second recipe fails only at a child, after its parent was reached, and still no Model
    // may remain.
    EXPECT_EQ(go.transform().Find("Model"), nullptr) << c.recipe;
  }
  auto& go = engine::GameObject::Create("Missing");
  // Build reads a recipe by name, and a failure to find it must name the file too.
  EXPECT_NE(engine::ModelBuilder::Build(go, "no_such_recipe").find("no_such_recipe.json"), std::string::npos);
}

TEST(SpriteFactory, DrawsEveryNamedSpriteDistinctly) {
  const auto& names = engine::SpriteFactory::Names();
  // Names that must exist. The factory may have more, and the loop below covers whatever Names
  // lists.
  for (const char* required : {"icon_attack",
                               "icon_knockback",
                               "icon_attack_speed",
                               "icon_critical_chance",
                               "icon_critical_damage",
                               "icon_health",
                               "icon_move_speed",
                               "icon_regeneration",
                               "icon_evasion",
                               "icon_double_attack",
                               "icon_dragon_uppercut",
                               "icon_tornado",
                               "icon_wheel_punch",
                               "icon_million_punch",
                               "rank_d",
                               "rank_c",
                               "rank_b",
                               "rank_a",
                               "rank_s",
                               "rank_ss",
                               "rank_sss",
                               "gem",
                               "heart_full",
                               "heart_empty",
                               "lock",
                               "button_frame",
                               "panel",
                               "joystick_base",
                               "joystick_knob",
                               "white",
                               "circle"})
    EXPECT_TRUE(engine::SpriteFactory::Has(required)) << required;
  // Whole pixel buffers, so that two names drawing the same picture are caught.
  std::set<std::vector<std::uint8_t>> seen;
  for (const auto& name : names) {
    const engine::SpriteImage image = engine::SpriteFactory::Draw(name, 64);
    ASSERT_EQ(image.width, 64) << name;
    ASSERT_EQ(image.rgba.size(), 64u * 64u * 4u);
    int opaque = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) opaque += image.alphaAt(x, y) > 128;
    // More than a tenth of the 4096 pixels, 409, must be over half opaque; a blank or barely
    // visible drawing fails.
    EXPECT_GT(opaque, 64 * 64 / 10) << name << " draws something";
    // The insert reports false when an equal buffer is already in the set.
    EXPECT_TRUE(seen.insert(image.rgba).second) << name << " looks like another sprite";
  }
}

TEST(SpriteFactory, ShapesLandWhereTheyShould) {
  const auto white = engine::SpriteFactory::Draw("white", 32);
  const auto circle = engine::SpriteFactory::Draw("circle", 32);
  EXPECT_EQ(white.alphaAt(0, 0), 255);
  // The centre and the corner together tell a filled disc from a full square.
  EXPECT_EQ(circle.alphaAt(16, 16), 255);
  EXPECT_EQ(circle.alphaAt(0, 0), 0) << "a disc leaves its corners clear";
  EXPECT_EQ(engine::SpriteFactory::Draw("", 8).rgba, engine::SpriteFactory::Draw("white", 8).rgba);
  // The factory itself gives an empty image for an unknown name. Falling back to white is left to
  // the sprite atlas.
  EXPECT_TRUE(engine::SpriteFactory::Draw("no_such_sprite").empty());
  EXPECT_FALSE(engine::SpriteFactory::Has("no_such_sprite"));
}

TEST_F(Headless, ShowcaseSceneLoadsAndItsDriverMovesTheSliderAndCountsPresses) {
  auto& registry = engine::TypeRegistry::Get();
  // The fixture registers only the drawing types. The scene also uses interface and effect
  // components, so these must be known before it is loaded.
  engine::RegisterUiTypes(registry);
  engine::RegisterFxTypes(registry);
  auto& scenes = runtime.sceneManager();
  scenes.SetBuildList({"Showcase"});
  ASSERT_EQ(scenes.LoadNow("Showcase"), "");
  auto* driver = engine::FindObjectByName("Showcase")->GetComponent<engine::RenderShowcase>();
  ASSERT_NE(driver, nullptr);
  // References set by the scene file. The test stops here if one is unset, since the lines below
  // follow them.
  ASSERT_TRUE(driver->slider && driver->button && driver->buttonLabel && driver->burst);
  // The slider rises for the first 2 of the 4 seconds, so 0.5 / 2 = 0.25. The tolerance of 0.02
  // allows for about two frames.
  runtime.TickFrames(30, 1.f / 60.f);  // half a second into a 4-second swing: a quarter of the way up
  EXPECT_NEAR(driver->slider->normalizedValue(), 0.25f, 0.02f);
  // No tick comes between the presses and the checks: the count and the label must change within
  // the call.
  driver->button->Press();
  driver->button->Press();
  EXPECT_EQ(driver->presses(), 2);
  EXPECT_EQ(driver->buttonLabel->text, "Pressed 2 times");
  EXPECT_NE(engine::FindObjectByName("Fighter")->transform().Find("Model/ArmR"), nullptr);
}

}  // namespace rendertest
