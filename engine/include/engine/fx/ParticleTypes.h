#pragma once
// The settings records and choices of a particle effect, as a scene file writes them. Choices are
// written by name ("Sphere", "World", "Disable") or by their number.
#include <array>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

enum class ParticleShapeType { Sphere, Cone, Box };
enum class SimulationSpace { Local, World };
// What happens to the object once every particle has died after stopping, or at the end of a
// system that does not loop: Disable deactivates it (a pooled effect returns to its pool).
enum class StopAction { None, Disable, Destroy };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleBlend { Additive, Alpha };
// How each particle is drawn: a soft round spot facing the camera, or a thin ring lying flat on
// the ground plane (a shockwave: one particle whose size grows over its life).
enum class ParticleLook { Puff, FloorRing };

// A value drawn uniformly between two ends for each new particle. Written as a number (both ends
// equal) or [min, max].
struct FloatRange {
  float min = 0.f;
  float max = 0.f;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  // Both ends are checked against the bounds of the field that holds the range.
  template <class Fn>
  void ForEachNumber(const Fn& fn) const {
    fn(static_cast<double>(min));
    fn(static_cast<double>(max));
  }
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  RUMBLE_RECORD(ParticleBurst)
  float time = 0.f;  // seconds
  int count = 10;
};

// Where particles start and which way they fly, in the emitter's local space. A sphere throws
// them outward from inside its volume; a cone and a box throw them along the local +Z (forward).
struct ParticleShape {
  RUMBLE_RECORD(ParticleShape)
  ParticleShapeType type = ParticleShapeType::Sphere;
  float radius = 0.5f;          // world units (sphere, cone base)
  float angle = 25.f;           // degrees, the cone's half-opening
  Vec3 boxSize{1.f, 1.f, 1.f};  // world units
};

// A multiplier that goes from `start` at birth to `end` at death.
struct LifetimeFloat {
  RUMBLE_RECORD(LifetimeFloat)
  float start = 1.f;
  float end = 1.f;
  float Evaluate(float t) const { return start + (end - start) * t; }
};

// A colour multiplier that goes from `start` at birth to `end` at death.
struct LifetimeColor {
  RUMBLE_RECORD(LifetimeColor)
  Color start = Colors::White;
  Color end = Colors::White;
  Color Evaluate(float t) const { return Color::Lerp(start, end, t); }
};

namespace detail {
// Reads a choice written as one of `names` or as its index.
int ReadChoice(const nlohmann::json& j, const std::string_view* names, int count, LoadContext& ctx);
}  // namespace detail

template <class E, std::size_t N>
struct ChoiceCodec {
  static void Read(const nlohmann::json& j, E& v, LoadContext& ctx, const std::array<std::string_view, N>& names) {
    v = static_cast<E>(detail::ReadChoice(j, names.data(), static_cast<int>(N), ctx));
  }
};

template <>
struct FieldCodec<ParticleShapeType> {
  static void Read(const nlohmann::json& j, ParticleShapeType& v, LoadContext& ctx) {
    ChoiceCodec<ParticleShapeType, 3>::Read(j, v, ctx, {"Sphere", "Cone", "Box"});
  }
  static void Visit(ParticleShapeType&, RefVisitor&) {}
};
template <>
struct FieldCodec<SimulationSpace> {
  static void Read(const nlohmann::json& j, SimulationSpace& v, LoadContext& ctx) {
    ChoiceCodec<SimulationSpace, 2>::Read(j, v, ctx, {"Local", "World"});
  }
  static void Visit(SimulationSpace&, RefVisitor&) {}
};
template <>
struct FieldCodec<StopAction> {
  static void Read(const nlohmann::json& j, StopAction& v, LoadContext& ctx) {
    ChoiceCodec<StopAction, 3>::Read(j, v, ctx, {"None", "Disable", "Destroy"});
  }
  static void Visit(StopAction&, RefVisitor&) {}
};
template <>
struct FieldCodec<ParticleBlend> {
  static void Read(const nlohmann::json& j, ParticleBlend& v, LoadContext& ctx) {
    ChoiceCodec<ParticleBlend, 2>::Read(j, v, ctx, {"Additive", "Alpha"});
  }
  static void Visit(ParticleBlend&, RefVisitor&) {}
};
template <>
struct FieldCodec<ParticleLook> {
  static void Read(const nlohmann::json& j, ParticleLook& v, LoadContext& ctx) {
    ChoiceCodec<ParticleLook, 2>::Read(j, v, ctx, {"Puff", "FloorRing"});
  }
  static void Visit(ParticleLook&, RefVisitor&) {}
};
template <>
struct FieldCodec<FloatRange> {
  static void Read(const nlohmann::json& j, FloatRange& v, LoadContext& ctx) {
    if (j.is_number()) {
      FieldCodec<float>::Read(j, v.min, ctx);
      v.max = v.min;
      return;
    }
    if (!j.is_array() || j.size() != 2) detail::FailType(ctx, "a number or [min, max]", j);
    FieldCodec<float>::Read(j[0], v.min, ctx);
    FieldCodec<float>::Read(j[1], v.max, ctx);
  }
  static void Visit(FloatRange&, RefVisitor&) {}
};

}  // namespace engine
