#include "engine/graphics/drawing/Renderer.h"

#include <algorithm>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/drawing/SortingLayers.h"

namespace Engine {
namespace {

struct Renderers {
  std::vector<Renderer*> Enabled;
};

}  // namespace

RQ_CLASS(Renderer, Component)
    .Field("SortingLayer", &Renderer::SortingLayer)
    .Field("SortingOrder", &Renderer::SortingOrder)
    .Property("SortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
    .Transient()
    .Property("SharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
    .Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
    .Transient()
    .Property("WorldBounds", &Renderer::WorldBounds)
    .Property("IsVisible", &Renderer::IsVisible);

const std::vector<Renderer*>& Renderer::AllEnabled() { return ProcessWide<Renderers>().Enabled; }

void Renderer::OnEnabled() {
  auto& enabled = ProcessWide<Renderers>().Enabled;
  place_among_enabled_ = enabled.size();
  enabled.push_back(this);
}

void Renderer::OnDisabled() {
  auto& enabled = ProcessWide<Renderers>().Enabled;
  enabled[place_among_enabled_] = enabled.back();
  enabled.back()->place_among_enabled_ = place_among_enabled_;
  enabled.pop_back();
}

std::string Renderer::SortingLayerName() const { return SortingLayers::NameOf(SortingLayer); }

void Renderer::SetSortingLayerName(std::string_view name) { SortingLayer = SortingLayers::IdOf(name); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

MaterialList Renderer::OwnMaterials() {
  for (auto& slot : materials_) MakeOwn(slot);
  return materials_;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  if (!materials_.empty()) MakeOwn(materials_.front());
  return SharedMaterial();
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material) {
  NoteOwn(material);
  SetSharedMaterial(std::move(material));
}

void Renderer::MakeOwn(std::shared_ptr<Material>& slot) {
  if (!IsAlive(slot) || std::ranges::count(own_, Handle<Material>(slot)) > 0) return;
  slot = slot->Copy();
  slot->SetName(slot->Name() + " (Instance)");
  NoteOwn(slot);
}

void Renderer::NoteOwn(const std::shared_ptr<Material>& material) {
  std::erase_if(own_, [&](const auto& own) { return !own || own == material.get(); });
  own_.emplace_back(material);
}

bool Renderer::IsVisible() const {
  return IsActiveAndEnabled() && std::ranges::any_of(Camera::AllEnabled(), [&](const auto& camera) {
           return camera->SeesLayer(GetSceneObject()->Layer()) && camera->Sees(WorldBounds());
         });
}

}  // namespace Engine
