/*
 * Checks that a failed engine check logs an error line and makes its function return early, either
 * plainly or with a given value. LogLines gathers what is logged while it lives, and two small
 * functions give the macros a condition to fail. A table then feeds bad input to real engine entry
 * points and matches each logged line against part of the failed condition. Where NDEBUG is not
 * defined, a death test also uses a Ref whose object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/core/Check.h"
#include "engine/core/Ref.h"

using namespace coretest;
using engine::GameObject;

namespace {

// Every line logged while it lives, with its kind.
struct LogLines {
  LogLines() {
    // The subscribed lambda holds this object's address, so a LogLines must stay where it was
    // built. Its destructor unsubscribes before the vectors are destroyed.
    id = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType t) {
      (t == engine::LogType::Error ? errors : others).push_back(m);
    });
  }
  ~LogLines() { engine::Log::Unsubscribe(id); }
  std::uint64_t id = 0;
  std::vector<std::string> errors;
  std::vector<std::string> others;
};

int g_reached = 0;
int g_checkLine = 0;
void NeedsPositive(int v) {
  // This matches the check's line only while the check stands directly below, so put nothing
  // between the two.
  g_checkLine = __LINE__ + 1;
  RUMBLE_CHECK(v > 0);
  ++g_reached;
}
int Halve(int v) {
  RUMBLE_CHECK_RETURN(v % 2 == 0, -1);
  return v / 2;
}

}  // namespace

TEST(Check, AFailedCheckLogsFileLineAndConditionAsAnErrorAndReturns) {
  CoreTest t;
  LogLines log;
  const int before = engine::Log::errorCount();
  g_reached = 0;
  NeedsPositive(3);
  EXPECT_EQ(g_reached, 1);
  EXPECT_TRUE(log.errors.empty());

  NeedsPositive(0);
  EXPECT_EQ(g_reached, 1) << "the function went on past its failed check";
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(engine::Log::errorCount(), before + 1);
  // The line names the file from the source root, the check's line and the condition as written.
  EXPECT_EQ(log.errors[0], "tests/engine/core/CheckTest.cpp:" + std::to_string(g_checkLine) + ": check failed: v > 0");

  EXPECT_EQ(Halve(8), 4);
  // 7 % 2 is 1, so the check returns -1; without it the result would be 7 / 2 = 3.
  EXPECT_EQ(Halve(7), -1);
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[1].find("check failed: v % 2 == 0"), std::string::npos) << log.errors[1];
}

TEST(Check, EngineEntryPointsRefuseBadInputLoudly) {
  CoreTest t;
  auto& top = GameObject::Create("top");
  auto& mid = GameObject::Create("mid", &top.transform());
  auto& leaf = GameObject::Create("leaf", &mid.transform());
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* condition;
  };
  // All cases share one tree. In it top has the single child mid, so index 1 is the first one past
  // the end.
  const Case cases[] = {
      {"parenting under its own child", [&] { top.transform().SetParent(&leaf.transform()); }, "IsChildOf"},
      {"parenting under itself", [&] { mid.transform().SetParent(&mid.transform()); }, "IsChildOf"},
      {"a child index past the end", [&] { EXPECT_EQ(top.transform().GetChild(1), nullptr); }, "childCount()"},
      {"a negative child index", [&] { EXPECT_EQ(top.transform().GetChild(-1), nullptr); }, "index >= 0"},
      {"an unknown component type", [&] { EXPECT_EQ(top.AddComponent("NoSuchType"), nullptr); }, "Find(typeName)"},
      {"a delayed call of a method the type has not", [&] { top.AddComponent<Recorder>().Invoke("Nope", 1.f); },
       "FindMethod(method)"},
  };
  for (const Case& c : cases) {
    // A fresh log for each case keeps the count of one error free of earlier cases.
    LogLines log;
    c.call();
    ASSERT_EQ(log.errors.size(), 1u) << c.what;
    EXPECT_NE(log.errors[0].find(c.condition), std::string::npos) << c.what << ": " << log.errors[0];
  }
  // The refused parentings left the tree as it was.
  EXPECT_EQ(top.transform().parent(), nullptr);
  EXPECT_EQ(mid.transform().parent(), &top.transform());
  EXPECT_EQ(leaf.transform().parent(), &mid.transform());
  EXPECT_EQ(top.transform().childCount(), 1);
}

#ifndef NDEBUG
TEST(CheckDeathTest, ADebugBuildStopsAtAnEmptyRefAndNamesItsType) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        CoreTest t;
        engine::Ref<Recorder> gone = &GameObject::Create("r").AddComponent<Recorder>();
        engine::Destroy(gone->gameObject());
        t.Frame();
        gone->Ping();
      },
      "Ref<coretest::Recorder>");
}
#endif
