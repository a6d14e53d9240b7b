// The detection sensor: what it finds, in which order, and what drops out.
#include "SensingFixture.h"

namespace sensingtest {

using engine::GameObject;
using engine::Vec3;

using DetectionSensor = SensingTest;

namespace {
// Marks the objects a sensor is asked to look for by component.
class Target : public engine::Component {};

// Makes a target with a sphere collider of radius 0.5, so its surface is half a unit nearer to a
// sensor than its centre. It carries the "Enemy" tag unless told otherwise.
GameObject& Dummy(const std::string& name, const Vec3& position, const std::string& tag = "Enemy") {
  auto& go = engine::GameObject::Create(name);
  go.transform().SetPosition(position);
  go.SetTag(tag);
  go.AddComponent<engine::SphereCollider>().radius = 0.5f;
  return go;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (auto* go : objects) out.push_back(go->name());
  return out;
}
}  // namespace

TEST_F(DetectionSensor, ListsObjectsInRangeNearestFirst) {
  auto& player = Character("Player", {0, 0, 0});
  auto& sensor = At("Sensor", {0, 1, 0}, &player.transform()).AddComponent<engine::DetectionSensor>();
  sensor.radius = 5.f;
  Dummy("Far", {4, 1, 0});
  Dummy("Near", {0, 1, -2});
  Dummy("Mid", {-3, 1, 0});
  Dummy("Outside", {0, 1, 5.6f});  // surface 5.1 away
  Step();
  // The distances are 2, 3 and 4, while the objects were created as Far, Near, Mid. The expected
  // order can therefore only come from sorting by distance. The player's own capsule is in range
  // too but is not listed.
  EXPECT_EQ(Names(sensor.GetDetected()), (std::vector<std::string>{"Near", "Mid", "Far"}));
  ASSERT_NE(sensor.GetNearest(), nullptr);
  EXPECT_EQ(sensor.GetNearest()->name(), "Near");
}

TEST_F(DetectionSensor, FiltersByComponentTagAndLayer) {
  auto& sensor = At("Sensor", {0, 0, 0}).AddComponent<engine::DetectionSensor>();
  sensor.radius = 10.f;
  Dummy("Plain", {1, 0, 0});
  auto& marked = Dummy("Marked", {3, 0, 0});
  marked.AddComponent<Target>();
  auto& farMarked = Dummy("FarMarked", {6, 0, 0});
  farMarked.AddComponent<Target>();
  // At distance 2 it sits between Plain and Marked, but it differs from them in both tag and
  // layer, so either filter can separate it.
  Dummy("Pickup", {2, 0, 0}, "Untagged").SetLayer(15);
  Step();
  ASSERT_NE(sensor.GetNearestWith<Target>(), nullptr);
  // Plain is nearer at 1 but has no Target, so the search by component has to pass over it and
  // stop at Marked.
  EXPECT_EQ(&sensor.GetNearestWith<Target>()->gameObject(), &marked);
  EXPECT_EQ(sensor.GetDetectedWith<Target>().size(), 2u);
  EXPECT_EQ(sensor.GetNearest()->name(), "Plain");

  sensor.tagFilter = "Enemy";
  Step();
  EXPECT_EQ(Names(sensor.GetDetected()), (std::vector<std::string>{"Plain", "Marked", "FarMarked"}));
  // Pickup is tagged "Untagged", so the tag filter has to go before the layer mask is tried alone.
  sensor.tagFilter.clear();
  // Layer n is bit n of the mask, so this lets through layer 15 only.
  sensor.layerMask = 1 << 15;
  Step();
  EXPECT_EQ(Names(sensor.GetDetected()), std::vector<std::string>{"Pickup"});
}

TEST_F(DetectionSensor, NeverSeesItsOwnCharacter) {
  auto& enemy = Character("Enemy", {0, 0, 0});
  // The sensor and the fist are siblings under Model, and the capsule is on the root above them.
  // Ignoring only the sensor's own object or its parent would still report the body or the fist.
  auto& model = At("Model", {0, 1, 0}, &enemy.transform());
  auto& fist = At("Fist", {0.5f, 1, 0}, &model.transform()).AddComponent<engine::SphereCollider>();
  fist.isTrigger = true;
  auto& sensor = At("Sensor", {0, 1, 0}, &model.transform()).AddComponent<engine::DetectionSensor>();
  sensor.radius = 4.f;
  Dummy("Player", {2, 1, 0}, "Player");
  Step();
  EXPECT_EQ(Names(sensor.GetDetected()), std::vector<std::string>{"Player"});
}

TEST_F(DetectionSensor, DestroyedAndInactiveObjectsDropOutAtOnce) {
  auto& sensor = At("Sensor", {0, 0, 0}).AddComponent<engine::DetectionSensor>();
  sensor.radius = 10.f;
  auto& doomed = Dummy("Doomed", {1, 0, 0});
  auto& hidden = Dummy("Hidden", {2, 0, 0});
  Dummy("Stays", {3, 0, 0});
  Step();
  ASSERT_EQ(sensor.GetDetected().size(), 3u);
  // No step follows until the end of the test, so the next answers come from the list gathered
  // above, filtered at the time of asking.
  engine::Destroy(doomed);
  hidden.SetActive(false);
  // Before any refresh: the destroyed and the switched-off objects are already gone.
  EXPECT_EQ(Names(sensor.GetDetected()), std::vector<std::string>{"Stays"});
  EXPECT_EQ(sensor.GetNearest()->name(), "Stays");
  sensor.ignoreInactive = false;
  // Hidden returns without a refresh because it was only being filtered out of the stored list.
  // Doomed does not return, since the flag concerns inactive objects and not destroyed ones.
  EXPECT_EQ(Names(sensor.GetDetected()), (std::vector<std::string>{"Hidden", "Stays"}));
  Step();  // the refresh no longer finds the switched-off collider at all
  EXPECT_EQ(Names(sensor.GetDetected()), std::vector<std::string>{"Stays"});
}

TEST_F(DetectionSensor, FollowsTargetsThatMove) {
  auto& sensor = At("Sensor", {0, 0, 0}).AddComponent<engine::DetectionSensor>();
  sensor.radius = 3.f;
  auto& runner = Dummy("Runner", {10, 0, 0});
  Step();
  // The runner's surface is 9.5 away, far outside the radius of 3.
  EXPECT_EQ(sensor.GetNearest(), nullptr);
  runner.transform().SetPosition({2, 0, 0});
  Step();
  EXPECT_EQ(sensor.GetNearest(), &runner);
  sensor.SetEnabled(false);
  // Asked without another step: a disabled sensor answers with nothing at once, although the
  // runner is still in range.
  EXPECT_EQ(sensor.GetNearest(), nullptr);
}

}  // namespace sensingtest
