// What a scene may set on the fighter's components, and what happens to it at creation: a
// collaborator the scene names is kept, one it leaves empty is found, and one the component always
// finds for itself is no designer field at all, so a scene cannot set it only to see it overwritten.
#include <string>
#include <vector>

#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "engine/core/TempContent.h"
#include "engine/data/SceneManager.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::DragonJumpSkillModule;

// The content folder exists before the runtime that reads it.
struct FieldsContent {
  coretest::TempContent content;
};

class DesignerFieldsTest : public FieldsContent, public GameTest {
 protected:
  DesignerFieldsTest() : GameTest(engine::RuntimeOptions{content.dir(), true}) {}
  // Loads the objects as the scene "Fields" and runs its first frame; the error text, if any.
  std::string Load(const std::string& objects) {
    content.Scene("Fields", R"({"objects": )" + objects + "}");
    rt_.sceneManager().SetBuildList({"Fields"});
    const std::string error = rt_.sceneManager().LoadNow("Fields");
    if (error.empty()) Tick();
    return error;
  }
  template <class T>
  T* Find(const std::string& name) {
    engine::GameObject* go = engine::FindObjectByName(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
};

// A fighter whose attack driver and dragon skill sit below it, and a trainer beside it whose
// statistics the scene may hand to them instead of the fighter's own.
const char* kFighterAndTrainer = R"([
  {"name": "Trainer", "components": [{"type": "CharacterStatusModule", "fields": {"fltPower": 99}}]},
  {"name": "Fighter", "components": [{"type": "CharacterStatusModule", "fields": {"fltPower": 5}}],
   "children": [
     {"name": "Body", "components": [{"type": "AttackCheckerModule", "fields": {%ATTACK%}}]},
     {"name": "Dragon", "components": [{"type": "DragonJumpSkillModule", "fields": {"attackChecker": "../Body"%SKILL%}}]}]}])";

std::string Fighter(const std::string& attack, const std::string& skill) {
  std::string text = kFighterAndTrainer;
  text.replace(text.find("%ATTACK%"), 8, attack);
  text.replace(text.find("%SKILL%"), 7, skill);
  return text;
}

TEST_F(DesignerFieldsTest, AStatusTheSceneNamesSurvivesCreation) {
  ASSERT_EQ(Load(Fighter(R"("status": "/Trainer")", R"(, "status": "/Trainer")")), "");
  auto* trainer = Find<CharacterStatusModule>("Trainer");
  EXPECT_EQ(Find<AttackCheckerModule>("Body")->status.get(), trainer);
  EXPECT_EQ(Find<DragonJumpSkillModule>("Dragon")->status.get(), trainer);
  EXPECT_EQ(Find<AttackCheckerModule>("Body")->getFltPower(), 99.f);  // hits carry the trainer's power
}

TEST_F(DesignerFieldsTest, AStatusTheSceneLeavesEmptyIsFoundAtCreation) {
  ASSERT_EQ(Load(Fighter("", "")), "");
  auto* own = Find<CharacterStatusModule>("Fighter");
  EXPECT_EQ(Find<AttackCheckerModule>("Body")->status.get(), own);      // the nearest ancestor's
  EXPECT_EQ(Find<DragonJumpSkillModule>("Dragon")->status.get(), own);  // its driver's
}

// Every one of these is overwritten when its object is created; a scene that sets one is refused
// with the field's name instead of losing the value without a word (a refused scene builds nothing).
TEST_F(DesignerFieldsTest, CollaboratorsFoundAtCreationAreRefusedAsSceneFields) {
  struct Case {
    const char* type;
    const char* field;
  };
  const std::vector<Case> cases = {
      {"GetHitCheckerModule", "rigidbody"},  {"GetHitCheckerModule", "animator"},
      {"GetHitCheckerModule", "status"},     {"GetHitCheckerModule", "attackChecker"},
      {"GetHitCheckerModule", "healthBar"},  {"AttackCheckerModule", "animator"},
      {"CharacterStatusModule", "animator"}, {"CharacterMovementController", "status"},
      {"LookAtTargetModule", "status"},      {"DoubleAttackSkillModule", "smallIcon"},
      {"MiniHealthBarController", "status"}, {"PlayerHealthBarController", "status"},
  };
  for (const Case& c : cases) {
    const std::string error = Load(std::string(R"([{"name": "Holder", "components": [{"type": ")") + c.type +
                                   R"(", "fields": {")" + c.field + R"(": "/Holder"}}]}])");
    EXPECT_NE(error.find(c.field), std::string::npos) << c.type << "." << c.field << ": " << error;
    EXPECT_NE(error.find(c.type), std::string::npos) << error;
  }
}

TEST_F(DesignerFieldsTest, ARolledSkillChanceAbovePercentIsAProblemOfItsOwnType) {
  const engine::TypeInfo* dragon = engine::TypeRegistry::Get().Find("DragonJumpSkillModule");
  const engine::TypeInfo* doubleAttack = engine::TypeRegistry::Get().Find("DoubleAttackSkillModule");
  ASSERT_TRUE(dragon && dragon->check && doubleAttack && doubleAttack->check);
  auto& go = engine::GameObject::Create("Skills");
  auto& skill = go.AddComponent<DragonJumpSkillModule>();
  std::vector<std::string> problems;
  skill.fltChance = 100.f;
  dragon->check(static_cast<engine::Component*>(&skill), problems);
  EXPECT_TRUE(problems.empty());
  skill.fltChance = 150.f;
  dragon->check(static_cast<engine::Component*>(&skill), problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("fltChance", 0), 0u) << problems[0];
}

}  // namespace
