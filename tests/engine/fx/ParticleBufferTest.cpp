/*
 * Checks that a packed particle store keeps each particle's attributes together while slots are
 * filled, emptied and stepped. Fill adds particles whose values follow from one mark, and Marks
 * reads those marks back slot by slot, so a test can see which particle moved where. Reserve has
 * to come before the first Fill, since Append takes only what the capacity allows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/ParticleBuffer.h"

using engine::ParticleBuffer;
using engine::Vec3;

namespace {
// Particle i is marked by startSize i and carries values made from i, so that a test can tell
// which particle sits in a slot and whether all of its attributes moved along with it.
void Fill(ParticleBuffer& b, const std::vector<float>& lifetimes) {
  // Marks go on from the current count, so particles added to a part-filled buffer still carry the
  // number of the slot they were born in.
  const int first = b.count();
  ASSERT_EQ(b.Append(static_cast<int>(lifetimes.size())), static_cast<int>(lifetimes.size()));
  for (int k = 0; k < static_cast<int>(lifetimes.size()); ++k) {
    const int i = first + k;
    const float mark = static_cast<float>(i);
    b.startSize[i] = mark;
    b.lifetime[i] = lifetimes[k];
    b.position[i] = Vec3(mark, 2.f * mark, -mark);
    b.velocity[i] = Vec3(0.5f * mark, 1.f, -0.25f * mark);
    b.startColor[i] = engine::Color(mark, 0.f, 1.f, 1.f);
  }
}

std::vector<float> Marks(const ParticleBuffer& b) {
  std::vector<float> out;
  for (int i = 0; i < b.count(); ++i) out.push_back(b.startSize[i]);
  return out;
}
}  // namespace

TEST(ParticleBuffer, AppendTakesOnlyWhatFitsAndStartsEachAgeAtZero) {
  ParticleBuffer b;
  b.Reserve(5);
  EXPECT_EQ(b.Append(3), 3);
  // Ages of 7 are left behind so that slot 2, emptied and used again, would show a stale age if
  // Append did not reset it. Remove(0) leaves two of five slots taken, hence 3 granted of the 4
  // asked for.
  for (int i = 0; i < 3; ++i) b.age[i] = 7.f;
  b.Remove(0);
  EXPECT_EQ(b.Append(4), 3);  // room for three more
  EXPECT_EQ(b.count(), 5);
  EXPECT_TRUE(b.full());
  for (int i = 2; i < 5; ++i) EXPECT_EQ(b.age[i], 0.f) << "slot " << i;
  EXPECT_EQ(b.Append(1), 0);
  b.Clear();
  EXPECT_EQ(b.Append(-2), 0);
  EXPECT_EQ(b.count(), 0);
}

TEST(ParticleBuffer, AgeRemovesTheExpiredFillingEachGapWithTheLastSurvivor) {
  // Lifetimes of 1 expire on the first step of 1.5 s; the walk goes down from the last slot and
  // each removed particle takes the last one still alive.
  struct Case {
    std::vector<float> lifetimes;
    std::vector<float> survivors;  // marks, slot by slot
  };
  // In the last row slot 7 takes mark 8, slot 5 then takes that same 8, slot 3 takes 6 and slot 1
  // takes 8, which leaves 0, 8, 2, 6, 4.
  const std::vector<Case> cases = {
      {{1.f}, {}},
      {{9.f}, {0.f}},
      {{1.f, 9.f, 9.f}, {2.f, 1.f}},
      {{9.f, 1.f, 9.f, 1.f}, {0.f, 2.f}},
      {{1.f, 1.f, 1.f, 1.f, 9.f}, {4.f}},
      {{9.f, 9.f, 9.f, 9.f, 1.f}, {0.f, 1.f, 2.f, 3.f}},
      {{1.f, 9.f, 9.f, 9.f, 9.f, 9.f, 9.f, 9.f, 1.f}, {7.f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f}},
      {{9.f, 1.f, 9.f, 1.f, 9.f, 1.f, 9.f, 1.f, 9.f}, {0.f, 8.f, 2.f, 6.f, 4.f}},
  };
  for (const Case& c : cases) {
    ParticleBuffer b;
    b.Reserve(16);
    Fill(b, c.lifetimes);
    b.Age(1.5f);
    EXPECT_EQ(Marks(b), c.survivors) << c.lifetimes.size() << " particles";
    for (int i = 0; i < b.count(); ++i) {
      const float mark = b.startSize[i];
      EXPECT_EQ(b.age[i], 1.5f);
      EXPECT_EQ(b.lifetime[i], 9.f);
      EXPECT_EQ(b.position[i], Vec3(mark, 2.f * mark, -mark)) << "particle " << mark;
      EXPECT_EQ(b.velocity[i], Vec3(0.5f * mark, 1.f, -0.25f * mark)) << "particle " << mark;
      EXPECT_EQ(b.startColor[i].r, mark);
    }
  }
}

TEST(ParticleBuffer, ASlotEmptiedAnyWayTakesANewParticleThatLivesItsFullLife) {
  struct Way {
    const char* name;
    void (*empty)(ParticleBuffer&);
  };
  const Way ways[] = {
      {"expiry", [](ParticleBuffer& b) { b.Age(2.f); }},
      {"clear", [](ParticleBuffer& b) { b.Clear(); }},
      {"growth",
       [](ParticleBuffer& b) {
         b.Clear();
         b.Reserve(11);
       }},
  };
  for (const Way& way : ways) {
    ParticleBuffer b;
    b.Reserve(6);
    Fill(b, {1.f, 1.f, 1.f, 1.f, 1.f, 1.f});
    way.empty(b);
    ASSERT_EQ(b.count(), 0) << way.name;
    Fill(b, {100.f, 15.f});
    // Ten steps of 2 s make 20 s: the particle with 15 s to live goes when its age reaches 16, the
    // other is still there at 20.
    for (int step = 0; step < 10; ++step) b.Age(2.f);
    EXPECT_EQ(Marks(b), std::vector<float>{0.f}) << way.name;
    EXPECT_EQ(b.age[0], 20.f) << way.name;
  }
}

TEST(ParticleBuffer, MoveAddsTheVelocityChangeThenStepsEveryParticle) {
  const float dt = 0.25f;
  for (const Vec3 dv : {Vec3(0.f), Vec3(0.f, -2.f, 0.f), Vec3(1.f, 0.5f, -4.f)}) {
    for (int n = 1; n <= 9; ++n) {
      ParticleBuffer b;
      b.Reserve(12);
      Fill(b, std::vector<float>(static_cast<std::size_t>(n), 9.f));
      b.Move(dv, dt);
      for (int i = 0; i < n; ++i) {
        const float mark = static_cast<float>(i);
        // The new velocity already counts in this step. Particle 2 with a change of (0, -2, 0)
        // flies at (1, -1, -0.5) and goes from (2, 4, -2) to (2.25, 3.75, -2.125). These values
        // are exact in binary, so equality needs no tolerance.
        const Vec3 v = Vec3(0.5f * mark, 1.f, -0.25f * mark) + dv;
        EXPECT_EQ(b.velocity[i], v) << n << " particles, particle " << i;
        EXPECT_EQ(b.position[i], Vec3(mark, 2.f * mark, -mark) + v * dt) << n << " particles, particle " << i;
      }
    }
  }
}
