/*
 * Checks that audio clips named in scene text end up in component fields. A small component with
 * one clip and a list of clips is registered as a type, then the tests build scene JSON around
 * some field values, load it through SceneLoader and look at the component that comes out. Known
 * names give loaded clips; a bad value must end the load with a LoadError.
 */
#include "AudioFixture.h"
#include "engine/data/SceneLoader.h"

using audiotest::AudioTest;

namespace {
// A component with the kinds of clip fields the game uses.
class Jukebox : public engine::Component {
  RUMBLE_TYPE(Jukebox, engine::Component)

 public:
  engine::AudioClipRef clipHit;
  std::vector<engine::AudioClipRef> arrClipSwings;
};

void Jukebox::Bind(engine::Binder<Jukebox>& b) {
  b.Field(BIND(clipHit));
  b.Field(BIND(arrClipSwings));
}

struct ClipFieldTest : AudioTest {
  ClipFieldTest() { engine::TypeRegistry::Get().Register<Jukebox>(); }
  std::string Scene(const std::string& fields) {
    return R"({"objects": [{"name": "Box", "components": [{"type": "Jukebox", "fields": )" + fields + "}]}]}";
  }
  // Takes the first root object, so the scene must be empty before the call for the result to be
  // the new Box. A LoadError passes straight through to the caller.
  Jukebox* Load(const std::string& fields) {
    engine::SceneLoader::LoadSceneText(rt, Scene(fields), "box.json", rt.activeScene());
    return rt.activeScene().GetRootGameObjects().at(0)->GetComponent<Jukebox>();
  }
};
}  // namespace

TEST_F(ClipFieldTest, ClipsAreWrittenByNameAndListsWorkToo) {
  Jukebox* box = Load(R"({"clipHit": "heavy_punch", "arrClipSwings": ["swing", "swing_2", null]})");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->clipHit);
  EXPECT_EQ(box->clipHit->name(), "heavy_punch");
  ASSERT_EQ(box->arrClipSwings.size(), 3u);
  EXPECT_EQ(box->arrClipSwings[1]->name(), "swing_2");
  // A null entry keeps its slot as an empty reference, which is why the list still has three
  // entries.
  EXPECT_FALSE(box->arrClipSwings[2]);
}

TEST_F(ClipFieldTest, AnUnknownClipFailsTheLoadNamingTheField) {
  struct Case {
    const char* fields;
    const char* field;
    const char* value;
  };
  // The last case gives a number in place of a name, so its message must say what was expected
  // rather than repeat the 3.
  for (const Case c : {Case{R"({"clipHit": "boing"})", "clipHit", "boing"},
                       Case{R"({"arrClipSwings": ["swing", "whoosh"]})", "arrClipSwings", "whoosh"},
                       Case{R"({"clipHit": 3})", "clipHit", "audio clip name"}}) {
    try {
      Load(c.fields);
      ADD_FAILURE() << c.fields << " should not load";
    } catch (const engine::LoadError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(std::string("'") + c.field + "'"), std::string::npos) << what;
      EXPECT_NE(what.find(c.value), std::string::npos) << what;
      EXPECT_NE(what.find("box.json"), std::string::npos) << what;
    }
  }
}

TEST_F(ClipFieldTest, AnAudioSourceReadsItsSettingsAndClipFromTheScene) {
  const std::string scene = R"({"objects": [{"name": "Music", "components": [{"type": "AudioSource",
      "fields": {"clip": "music_normal", "loop": true, "isMusic": true, "volume": 0.7}}]}]})";
  engine::SceneLoader::LoadSceneText(rt, scene, "music.json", rt.activeScene());
  auto* source = rt.activeScene().GetRootGameObjects().at(0)->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->isMusic);
  EXPECT_FLOAT_EQ(source->volume, 0.7f);
  ASSERT_TRUE(source->clip);
  EXPECT_GT(source->clip->length(), 4.f);
}
