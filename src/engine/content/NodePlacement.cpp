/*
 * Applies the placement entries of a node's JSON to the rectangle or transform of its object. A
 * table pairs each key with the function that reads and sets it, and Apply walks that table rather
 * than the JSON. The rectangle functions get their target from RectOf, which adds a rectangle on
 * first need. Every key present runs in its own attempt, so under lenient rules a bad one leaves
 * the others in force.
 */
#include "engine/content/NodePlacement.h"

#include <nlohmann/json.hpp>

#include "engine/content/ValueReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct AnchorPreset {
  std::string_view Name;
  Vector2 Min;
  Vector2 Max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-width", {0, 0.5f}, {1, 0.5f}},   {"fill-height", {0.5f, 0}, {0.5f, 1}},
};

/// A new rectangle starts at its anchors, wherever the parent's pivot lies.
RectTransform& RectOf(SceneObject& object) {
  if (!object.GetRectTransform()) object.AddComponent<RectTransform>()->SetAnchoredPosition({});
  return *object.GetRectTransform();
}

/// `stretched` on the axes on which the anchors lie apart, and `fixed` on the others.
Vector2 WhereStretched(const RectTransform& rect, Vector2 stretched, Vector2 fixed) {
  return {rect.AnchorMin().x != rect.AnchorMax().x ? stretched.x : fixed.x,
          rect.AnchorMin().y != rect.AnchorMax().y ? stretched.y : fixed.y};
}

Vector4 ReadFour(const Json& json, ValueReader& reader) {
  // The reader alone would take a shorter array and leave the remaining numbers at their defaults.
  if (json.size() != 4) throw FormatError("expected four numbers");
  return reader.Read<Vector4>(json);
}

AnchorPreset ReadAnchors(const Json& json, ValueReader& reader) {
  if (json.is_array()) {
    const Vector4 corners = ReadFour(json, reader);
    // The empty name marks anchors given as numbers, for which ApplyAnchor leaves the pivot alone.
    return {"", {corners.x, corners.y}, {corners.z, corners.w}};
  }
  const auto name = reader.Read<std::string>(json);
  std::string names;
  for (const AnchorPreset& preset : kAnchorPresets) {
    if (preset.Name == name) return preset;
    names.append(preset.Name).append(", ");
  }
  throw FormatError("expected " + names + "or [min x, min y, max x, max y], not " + json.dump());
}

void ApplyAnchor(const Json& json, SceneObject& object, ValueReader& reader) {
  const AnchorPreset anchors = ReadAnchors(json, reader);
  RectTransform& rect = RectOf(object);
  rect.SetAnchorMin(anchors.Min);
  rect.SetAnchorMax(anchors.Max);
  // A preset also puts the pivot midway between its anchors: (0, 1) for "top-left", (0.5, 0.5) for
  // "fill".
  if (!anchors.Name.empty()) rect.SetPivot((anchors.Min + anchors.Max) * 0.5f);
  // Clears the size on stretched axes only: "fill-top" loses its x size and keeps y.
  rect.SetSizeDelta(WhereStretched(rect, {}, rect.SizeDelta()));
}

void ApplyMargins(const Json& json, SceneObject& object, ValueReader& reader) {
  const Vector4 margins = json.is_number() ? Vector4{1, 1, 1, 1} * reader.Read<float>(json) : ReadFour(json, reader);
  // The order is left, top, right, bottom. On "fill", [10, 20, 30, 40] gives a minimum offset of
  // (10, 40) and a maximum of (-30, -20). An axis whose anchors coincide keeps its offsets, so the
  // anchors must be set before this runs.
  const auto [left, top, right, bottom] = margins;
  RectTransform& rect = RectOf(object);
  rect.SetOffsets(WhereStretched(rect, {left, bottom}, rect.OffsetMin()),
                  WhereStretched(rect, {-right, -top}, rect.OffsetMax()));
}

template <void (RectTransform::*Set)(Vector2)>
void ApplyToRect(const Json& json, SceneObject& object, ValueReader& reader) {
  (RectOf(object).*Set)(reader.Read<Vector2>(json));
}

template <auto Get, auto Set>
void ApplyToTransform(const Json& json, SceneObject& object, ValueReader& reader) {
  // The present value goes in as the default, so {"y": 2} on (1, 0, 0) gives (1, 2, 0).
  Transform& transform = *object.GetTransform();
  (transform.*Set)(reader.Read(json, (transform.*Get)()));
}

struct PlacementKey {
  const char* Name;
  void (*Apply)(const Json& json, SceneObject& object, ValueReader& reader);
};

// The order of rows is the order of application. "anchor" comes first because it resets the pivot
// and size that later rows may set, and because "margins" asks which axes it stretched.
constexpr PlacementKey kKeys[] = {
    {"anchor", ApplyAnchor},
    {"pivot", ApplyToRect<&RectTransform::SetPivot>},
    {"size", ApplyToRect<&RectTransform::SetSizeDelta>},
    {"at", ApplyToRect<&RectTransform::SetAnchoredPosition>},
    {"margins", ApplyMargins},
    {"position", ApplyToTransform<&Transform::LocalPosition, &Transform::SetLocalPosition>},
    {"rotation", ApplyToTransform<&Transform::LocalRotation, &Transform::SetLocalRotation>},
    {"scale", ApplyToTransform<&Transform::LocalScale, &Transform::SetLocalScale>},
};

}  // namespace

bool NodePlacement::IsKey(std::string_view key) { return std::ranges::count(kKeys, key, &PlacementKey::Name) > 0; }

void NodePlacement::Apply(const Json& node, SceneObject& object, ValueReader& reader, const std::string& where) {
  for (const PlacementKey& key : kKeys) {
    if (!node.contains(key.Name)) continue;
    reader.Attempt(where + ": " + key.Name, [&] { key.Apply(node[key.Name], object, reader); });
  }
}

}  // namespace Engine
