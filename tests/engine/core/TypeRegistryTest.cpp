/*
 * Checks how classes describe their fields and methods to a type registry and how the registry
 * answers questions about them. Small sample types declare themselves through a macro and list
 * their members in a Bind function, which registering a type brings into its TypeInfo. Each test
 * creates a registry of its own, so a registration that fails or clashes in one cannot affect
 * another.
 */
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BoundBase : public engine::Component {
  RUMBLE_TYPE(BoundBase, engine::Component)

 public:
  float fltDelay = 1.f;  // seconds
  void Ping() {}
};

// Names BoundBase as its base, giving the tests a chain of two declared types to register and
// search.
class BoundChild : public BoundBase {
  RUMBLE_TYPE(BoundChild, BoundBase)

 public:
  std::vector<float> arrChances{10.f, 20.f};  // percent
  int intCount = 3;
};

// Has no Component base; it is plain data that can be described but not created through the
// registry.
struct BoundRecord {
  RUMBLE_RECORD(BoundRecord)
  int intCombo = 0;
};

// A value type that lists its own numbers, like a range drawn per particle.
struct Span {
  float lo = 0.f, hi = 0.f;
  // Hands each number to fn, lo first. This is how a limit set on the whole field can reach the
  // numbers inside it.
  template <class Fn> void ForEachNumber(const Fn& fn) const {
    fn(lo);
    fn(hi);
  }
};
class SpanHolder : public engine::Component {
  RUMBLE_TYPE(SpanHolder, engine::Component)

 public:
  Span lifetime;  // seconds
};

// A second class under a name already taken.
namespace other {
// The namespace is not part of the registered name, so this collides with the BoundBase above.
class BoundBase : public engine::Component {
  RUMBLE_TYPE(BoundBase, engine::Component)
};
}  // namespace other

// A base that never declared itself: deriving from it must not register silently.
class UndeclaredBase : public engine::Component {};
class OrphanChild : public UndeclaredBase {
  RUMBLE_TYPE(OrphanChild, UndeclaredBase)
};

}  // namespace

void BoundBase::Bind(engine::Binder<BoundBase>& b) {
  b.Field(BIND(fltDelay)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Method(BIND(Ping));
}
void BoundChild::Bind(engine::Binder<BoundChild>& b) {
  b.Field(BIND(arrChances)).Unit(engine::FieldUnit::Percent).Range(0, 100);
  // Bound without limits on purpose: a test checks that its minimum stays unset rather than
  // becoming zero.
  b.Field(BIND(intCount));
}
void BoundRecord::Bind(engine::Binder<BoundRecord>& b) { b.Field(BIND(intCombo)).Min(0); }
void OrphanChild::Bind(engine::Binder<OrphanChild>&) {}
// One minimum for the whole Span applies to both of its numbers.
void SpanHolder::Bind(engine::Binder<SpanHolder>& b) { b.Field(BIND(lifetime)).Min(0); }
void other::BoundBase::Bind(engine::Binder<other::BoundBase>&) {}

TEST(TypeRegistry, RegisteringATypeRegistersItsBaseFirst) {
  engine::TypeRegistry registry;
  // Only the child is asked for; the base must come in along with it.
  const engine::TypeInfo& child = registry.Register<BoundChild>();
  ASSERT_NE(registry.Find("BoundBase"), nullptr);
  EXPECT_EQ(child.base, registry.Find("BoundBase"));
  EXPECT_NE(child.FindField("fltDelay"), nullptr) << "the base's fields are reachable from the child";
  EXPECT_NE(child.FindMethod("Ping"), nullptr);
  EXPECT_TRUE(child.IsA("BoundBase"));
  EXPECT_NE(registry.Create("BoundChild"), nullptr);
}

TEST(TypeRegistry, ATypeWhoseBaseIsNotRegisteredFailsNamingBoth) {
  engine::TypeRegistry registry;
  try {
    registry.Register<OrphanChild>();
    FAIL() << "registering must throw";
  } catch (const engine::RegistryError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("OrphanChild"), std::string::npos) << what;
    // Both names have to be in the message, so the reader learns which class failed and which base
    // was not declared.
    EXPECT_NE(what.find("UndeclaredBase"), std::string::npos) << what;
  }
  // A failed registration must leave no half-made entry behind.
  EXPECT_EQ(registry.Find("OrphanChild"), nullptr);
}

TEST(TypeRegistry, TwoClassesUnderOneNameFailNamingIt) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& first = registry.Register<BoundBase>();
  try {
    registry.Register<other::BoundBase>();
    FAIL() << "registering must throw";
  } catch (const engine::RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("BoundBase"), std::string::npos) << e.what();
  }
  // Comparing addresses shows that the failed attempt neither replaced nor moved the first entry,
  // so references handed out earlier still hold.
  EXPECT_EQ(registry.Find("BoundBase"), &first);
  EXPECT_EQ(first.FindField("fltDelay")->unit, engine::FieldUnit::Seconds) << "the first description stays whole";
}

TEST(TypeRegistry, RegisteringAgainKeepsOneDescription) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& first = registry.Register<BoundChild>();
  const engine::TypeInfo& again = registry.Register<BoundChild>();
  EXPECT_EQ(&first, &again);
  // Only the child's own arrChances and intCount count here. The base's fltDelay is found through
  // the base, and binding twice would have given four.
  EXPECT_EQ(first.fields.size(), 2u);
}

TEST(TypeRegistry, FieldsCarryUnitRangeAndTheirNumbers) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& child = registry.Register<BoundChild>();
  const engine::FieldInfo* chances = child.FindField("arrChances");
  ASSERT_NE(chances, nullptr);
  EXPECT_EQ(chances->unit, engine::FieldUnit::Percent);
  EXPECT_EQ(chances->min, 0.0);
  EXPECT_EQ(chances->max, 100.0);
  BoundChild object;
  // 250 lies above the maximum of 100 on purpose: visiting the numbers must report them as they
  // are, not clamp them.
  object.arrChances = {5.f, 250.f};
  std::vector<double> seen;
  // The cast passes the address of the Component part of the object, not that of the derived
  // class.
  chances->numbers(static_cast<engine::Component*>(&object), [&](double v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<double>{5.0, 250.0}));
  EXPECT_FALSE(child.FindField("intCount")->min.has_value());
}

TEST(TypeRegistry, AValueTypeThatListsItsNumbersHasThemChecked) {
  engine::TypeRegistry registry;
  const engine::FieldInfo* lifetime = registry.Register<SpanHolder>().FindField("lifetime");
  // Checks the pointer before the callable, so a missing field stops the test instead of being
  // dereferenced.
  ASSERT_TRUE(lifetime && lifetime->numbers);
  SpanHolder holder;
  holder.lifetime = {-3.f, 2.f};
  std::vector<double> seen;
  lifetime->numbers(static_cast<engine::Component*>(&holder), [&](double v) { seen.push_back(v); });
  // The order follows ForEachNumber, and -3 comes through although the field's minimum is 0;
  // comparing it with the limit is left to the caller.
  EXPECT_EQ(seen, (std::vector<double>{-3.0, 2.0}));
}

TEST(TypeRegistry, RecordsRegisterWithoutAFactory) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& record = registry.Register<BoundRecord>();
  EXPECT_TRUE(record.isRecord);
  EXPECT_FALSE(record.create);
  EXPECT_EQ(record.FindField("intCombo")->min, 0.0);
}
