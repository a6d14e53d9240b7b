#pragma once
// FieldCodec<T>: how a field of type T is read from a scene file and how the references inside it
// are visited when a copied tree is remapped. Modules add specializations for their own value and
// asset types (curves, clips, sprites) next to those types.
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Component;
struct TypeInfo;

// What a field reader may ask of the file being loaded. Errors name the file, object and field.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  [[noreturn]] virtual void Fail(const std::string& message) = 0;
  // A problem that does not stop the reading (a count outside its range): the file still fails,
  // after every such problem of it has been named. By default it fails at once.
  virtual void Problem(const std::string& message) { Fail(message); }
  // A doubtful value the game can live with (outside its field's range, against a type's own
  // rule): logged as an error naming where it is, which fails the content validation.
  virtual void Doubt(const std::string& message);
  // The object at a path: "/A/B" from the file's root, "B/C" below the current object, "." the
  // current object, ".." its parent. Fails when nothing is there.
  virtual GameObject& ResolvePath(const std::string& path) = 0;
  // The root of a prefab template ("Enemy" is content/prefabs/Enemy.json), loaded once.
  virtual GameObject& ResolvePrefab(const std::string& name) = 0;
  virtual const std::string& contentDir() const = 0;
  // Runs after every object of the file exists and before any wakes (for checks that need the
  // whole tree, such as methods named by events).
  virtual void Defer(std::function<void()> check) = 0;
};

class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void Visit(RefBase& ref) = 0;
};

namespace detail {
[[noreturn]] void FailType(LoadContext& ctx, const char* expected, const nlohmann::json& j);
Object* ResolveRef(const nlohmann::json& j, const std::type_info& target, LoadContext& ctx);
void ReadEvent(const nlohmann::json& j, Event& event, LoadContext& ctx);
void ReadColor(const nlohmann::json& j, Color& c, LoadContext& ctx);
void ReadRecord(const nlohmann::json& j, void* record, const std::type_info& type, LoadContext& ctx);
void VisitRecord(void* record, const std::type_info& type, RefVisitor& v);
}  // namespace detail

// Records: any other class type registered with TypeRegistry::Record.
template <class T, class Enable = void>
struct FieldCodec {
  static void Read(const nlohmann::json& j, T& value, LoadContext& ctx) {
    detail::ReadRecord(j, &value, typeid(T), ctx);
  }
  static void Visit(T& value, RefVisitor& v) { detail::VisitRecord(&value, typeid(T), v); }
};

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) detail::FailType(ctx, "a boolean", j);
    v = j.get<bool>();
  }
  static void Visit(bool&, RefVisitor&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
    if (!j.is_number_integer()) detail::FailType(ctx, "a whole number", j);
    if (j.is_number_unsigned()
            ? j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<T>::max())
            : (j.get<long long>() < static_cast<long long>(std::numeric_limits<T>::min()) ||
               j.get<long long>() > static_cast<long long>(std::numeric_limits<T>::max())))
      detail::FailType(ctx, "a whole number in range", j);
    v = j.get<T>();
  }
  static void Visit(T&, RefVisitor&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
    if (!j.is_number()) detail::FailType(ctx, "a number", j);
    double d = j.get<double>();
    if (!std::isfinite(d) || std::abs(d) > 3.0e38) detail::FailType(ctx, "a finite number", j);
    v = static_cast<T>(d);
  }
  static void Visit(T&, RefVisitor&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
    std::underlying_type_t<T> raw{};
    FieldCodec<std::underlying_type_t<T>>::Read(j, raw, ctx);
    v = static_cast<T>(raw);
  }
  static void Visit(T&, RefVisitor&) {}
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) detail::FailType(ctx, "a string", j);
    v = j.get<std::string>();
  }
  static void Visit(std::string&, RefVisitor&) {}
};

template <int N>
struct VecCodec {
  template <class V>
  static void Read(const nlohmann::json& j, V& v, LoadContext& ctx) {
    if (!j.is_array() || j.size() != N)
      detail::FailType(ctx, N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]", j);
    for (int i = 0; i < N; ++i) FieldCodec<float>::Read(j[i], v[i], ctx);
  }
};
template <>
struct FieldCodec<Vec2> {
  static void Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx) { VecCodec<2>::Read(j, v, ctx); }
  static void Visit(Vec2&, RefVisitor&) {}
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx) { VecCodec<3>::Read(j, v, ctx); }
  static void Visit(Vec3&, RefVisitor&) {}
};
template <>
struct FieldCodec<Vec4> {
  static void Read(const nlohmann::json& j, Vec4& v, LoadContext& ctx) { VecCodec<4>::Read(j, v, ctx); }
  static void Visit(Vec4&, RefVisitor&) {}
};
// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
  static void Read(const nlohmann::json& j, Quat& q, LoadContext& ctx) {
    Vec3 e;
    VecCodec<3>::Read(j, e, ctx);
    q = QuatFromEuler(e);
  }
  static void Visit(Quat&, RefVisitor&) {}
};
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& j, Color& c, LoadContext& ctx) { detail::ReadColor(j, c, ctx); }
  static void Visit(Color&, RefVisitor&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) detail::FailType(ctx, "an array", j);
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
  }
  static void Visit(std::vector<T>& v, RefVisitor& visitor) {
    for (auto& e : v) FieldCodec<T>::Visit(e, visitor);
  }
};
template <>
struct FieldCodec<std::vector<bool>> {
  static void Read(const nlohmann::json& j, std::vector<bool>& v, LoadContext& ctx) {
    if (!j.is_array()) detail::FailType(ctx, "an array", j);
    v.clear();
    for (const auto& e : j) {
      bool b = false;
      FieldCodec<bool>::Read(e, b, ctx);
      v.push_back(b);
    }
  }
  static void Visit(std::vector<bool>&, RefVisitor&) {}
};

// References: a path string, {"path": ..., "component": TypeName}, {"prefab": Name}, or null.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::json& j, Ref<T>& r, LoadContext& ctx) {
    r.Reset(detail::ResolveRef(j, typeid(T), ctx));
  }
  static void Visit(Ref<T>& r, RefVisitor& v) { v.Visit(r); }
};

// Designer events: [{"target": path, "method": name, "arg": value, "component": TypeName}].
template <>
struct FieldCodec<Event> {
  static void Read(const nlohmann::json& j, Event& e, LoadContext& ctx) { detail::ReadEvent(j, e, ctx); }
  static void Visit(Event& e, RefVisitor& v) {
    for (auto& call : e.calls()) v.Visit(call.target);
  }
};

}  // namespace engine
