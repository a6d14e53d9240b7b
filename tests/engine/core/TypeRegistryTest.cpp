/*
 * Checks how a type registry turns class declarations into runtime descriptions holding fields,
 * methods, units, ranges and a factory. The small types below declare themselves with a macro, and
 * their Bind functions list the members to expose. A test makes a registry of its own, registers
 * one or more of these types, then inspects the returned description or the listing text made from
 * it. Registering a type pulls in its bases first, so a test can register just the most derived
 * one and look the others up by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "engine/core/FieldListing.h"
#include "engine/core/TypeRegistry.h"

namespace {

class BoundBase : public engine::Component {
  RUMBLE_TYPE(BoundBase, engine::Component)

 public:
  float fltDelay = 1.f;  // seconds
  void Ping() {}
};

class BoundChild : public BoundBase {
  RUMBLE_TYPE(BoundChild, BoundBase)

 public:
  std::vector<float> arrChances{10.f, 20.f};  // percent
  int intCount = 3;
};

// A kind that only says which base it is: no fields, no methods, no Bind.
class BareChild : public BoundChild {
  RUMBLE_BARE_TYPE(BareChild, BoundChild)
};

struct BoundRecord {
  RUMBLE_RECORD(BoundRecord)
  int intCombo = 0;
};

// A value type that lists its own numbers, like a range drawn per particle.
struct Span {
  float lo = 0.f, hi = 0.f;
  // Hands lo to fn before hi; the test on lifetime compares against {-3, 2} and so depends on this
  // order.
  template <class Fn>
  void ForEachNumber(const Fn& fn) const {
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
// The namespace keeps the two classes apart for C++, but the registered name carries no namespace,
// so both claim "BoundBase".
class BoundBase : public engine::Component {
  RUMBLE_TYPE(BoundBase, engine::Component)
};
}  // namespace other

// A base that never declared itself: deriving from it must not register silently.
class UndeclaredBase : public engine::Component {};
class OrphanChild : public UndeclaredBase {
  RUMBLE_BARE_TYPE(OrphanChild, UndeclaredBase)
};

}  // namespace

void BoundBase::Bind(engine::Binder<BoundBase>& b) {
  // Min sets only the lower bound, which the listing prints as "at least 0"; Range further down
  // sets both and prints "0 to 100".
  b.Field(BIND(fltDelay)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Method(BIND(Ping));
}
void BoundChild::Bind(engine::Binder<BoundChild>& b) {
  b.Field(BIND(arrChances)).Unit(engine::FieldUnit::Percent).Range(0, 100);
  // Bound without unit or range, so its min stays empty and the listing shows just the default.
  b.Field(BIND(intCount));
}
void BoundRecord::Bind(engine::Binder<BoundRecord>& b) { b.Field(BIND(intCombo)).Min(0); }
// The bound is put on the Span as a whole; the numbers it applies to, lo and hi, come from
// ForEachNumber.
void SpanHolder::Bind(engine::Binder<SpanHolder>& b) { b.Field(BIND(lifetime)).Min(0); }
// Nothing to list, but RUMBLE_TYPE, unlike the bare macro, goes with a Bind definition.
void other::BoundBase::Bind(engine::Binder<other::BoundBase>&) {}

TEST(TypeRegistry, RegisteringATypeRegistersItsBaseFirst) {
  engine::TypeRegistry registry;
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
    // FAIL records the failure and returns from the test, so a missing throw does not run on into
    // the checks after the catch.
    FAIL() << "registering must throw";
  } catch (const engine::RegistryError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("OrphanChild"), std::string::npos) << what;
    EXPECT_NE(what.find("UndeclaredBase"), std::string::npos) << what;
  }
  // A refused registration must leave no entry behind under the child's name.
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
  // Compares addresses: the rejected class must neither replace nor move the first description.
  EXPECT_EQ(registry.Find("BoundBase"), &first);
  EXPECT_EQ(first.FindField("fltDelay")->unit, engine::FieldUnit::Seconds) << "the first description stays whole";
}

TEST(TypeRegistry, RegisteringAgainKeepsOneDescription) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& first = registry.Register<BoundChild>();
  const engine::TypeInfo& again = registry.Register<BoundChild>();
  EXPECT_EQ(&first, &again);
  // Two are arrChances and intCount; fltDelay belongs to the base's own list. Running Bind a
  // second time into the same description would give four.
  EXPECT_EQ(first.fields.size(), 2u);
}

TEST(TypeRegistry, FieldsCarryUnitRangeAndTheirNumbers) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& child = registry.Register<BoundChild>();
  const engine::FieldInfo* chances = child.FindField("arrChances");
  ASSERT_NE(chances, nullptr);
  EXPECT_EQ(chances->unit, engine::FieldUnit::Percent);
  // min is an optional, and an empty optional never equals a number, so a missing bound fails here
  // without a separate check.
  EXPECT_EQ(chances->min, 0.0);
  EXPECT_EQ(chances->max, 100.0);
  BoundChild object;
  // 250 lies outside the 0 to 100 range on purpose: the accessor reports values as they are and
  // does not clamp them.
  object.arrChances = {5.f, 250.f};
  std::vector<double> seen;
  // The accessor starts from a Component pointer, hence the cast before the call. The floats
  // arrive as doubles, and 5 and 250 convert exactly.
  chances->numbers(static_cast<engine::Component*>(&object), [&](double v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<double>{5.0, 250.0}));
  EXPECT_FALSE(child.FindField("intCount")->min.has_value());
}

TEST(TypeRegistry, AValueTypeThatListsItsNumbersHasThemChecked) {
  engine::TypeRegistry registry;
  const engine::FieldInfo* lifetime = registry.Register<SpanHolder>().FindField("lifetime");
  // Checks the pointer and then the accessor itself, since both are used below.
  ASSERT_TRUE(lifetime && lifetime->numbers);
  SpanHolder holder;
  holder.lifetime = {-3.f, 2.f};
  std::vector<double> seen;
  lifetime->numbers(static_cast<engine::Component*>(&holder), [&](double v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<double>{-3.0, 2.0}));
}

TEST(TypeRegistry, RecordsRegisterWithoutAFactory) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& record = registry.Register<BoundRecord>();
  EXPECT_TRUE(record.isRecord);
  // A record is not a component, so its factory is left empty.
  EXPECT_FALSE(record.create);
  EXPECT_EQ(record.FindField("intCombo")->min, 0.0);
}

TEST(TypeRegistry, ABareTypeRegistersWithItsBasesFieldsAndNoneOfItsOwn) {
  engine::TypeRegistry registry;
  const engine::TypeInfo& bare = registry.Register<BareChild>();
  EXPECT_EQ(bare.base, registry.Find("BoundChild"));
  EXPECT_TRUE(bare.fields.empty());
  EXPECT_TRUE(bare.methods.empty());
  // Lookups climb the base chain: arrChances is found one level up, Ping two levels up in
  // BoundBase.
  EXPECT_NE(bare.FindField("arrChances"), nullptr);
  EXPECT_NE(bare.FindMethod("Ping"), nullptr);
  ASSERT_NE(registry.Create("BareChild"), nullptr);
  // Its base's Bind ran once, for the base, and not again into the bare type.
  EXPECT_EQ(registry.Find("BoundChild")->fields.size(), 2u);
}

namespace {
// A listing's lines, each cut into its columns (runs of two or more spaces separate them).
std::vector<std::vector<std::string>> Columns(const std::string& listing) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    // One space does not split, so "at least 0" and "default [10, 20]" each stay a single column.
    // Being static, the pattern is compiled once.
    static const std::regex gap(R"(\s{2,})");
    std::vector<std::string> cols;
    // The -1 selects the text between matches. A line that begins with a gap gives an empty first
    // piece, which is dropped so that indentation adds no column.
    for (std::sregex_token_iterator it(line.begin(), line.end(), gap, -1), end; it != end; ++it)
      if (!it->str().empty()) cols.push_back(*it);
    rows.push_back(cols);
  }
  return rows;
}
}  // namespace

TEST(FieldListing, ATypeListsEveryFieldBaseFirstWithUnitRangeAndDefault) {
  engine::TypeRegistry registry;
  registry.Register<BareChild>();
  registry.Register<BoundRecord>();
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Columns(engine::ListFields(*registry.Find("BareChild"))),
            (Rows{{"BareChild : BoundChild"},
                  {"fltDelay", "seconds", "at least 0", "default 1"},
                  {"arrChances", "percent", "0 to 100", "default [10, 20]"},
                  {"intCount", "default 3"}}));
  EXPECT_EQ(Columns(engine::ListFields(*registry.Find("BoundRecord"))),
            (Rows{{"BoundRecord : record"}, {"intCombo", "at least 0", "default 0"}}));
  // Every type, by name, one block each.
  const std::string all = engine::ListAllFields(registry);
  // The " : " suffix finds a type's own heading: in "BoundChild : BoundBase" the base name is not
  // followed by it.
  const auto at = [&all](const char* head) { return all.find(std::string(head) + " : "); };
  EXPECT_LT(at("BareChild"), at("BoundBase"));
  EXPECT_LT(at("BoundChild"), at("BoundRecord"));
  // A missing heading gives npos, the largest value, which would satisfy the less-than check
  // above; this rules that out.
  EXPECT_NE(at("BoundRecord"), std::string::npos);
}
