/*
 * Loads a scene in two steps: its file is read into detached objects, and only a successful read
 * goes on to open a scene for them. `Load` does both in one call, while `LoadAsync` spreads them
 * over two posts to the frame loop through `SceneRequest`. Both meet in `OpenScene`, which adds
 * the roots first and then calls the listeners, held in one process-wide list.
 */
#include "engine/bundles/SceneLoading.h"

#include <optional>

#include "base/ProcessWide.h"
#include "base/io/Paths.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/bundles/BuiltInResources.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {
namespace {

struct Listeners {
  Multicast<void(const std::shared_ptr<Scene>&, SceneMode)> Loaded;
};

/// A scene that has been read and is not open yet.
struct DetachedScene {
  std::string Name;
  std::vector<std::shared_ptr<SceneObject>> Roots;
};

std::optional<DetachedScene> ReadScene(std::string_view name) {
  try {
    auto bundles = Bundle::AllOpen();
    // The built-in bundle goes last, so a scene in an open bundle hides a built-in one of the same
    // name.
    if (const auto built_in = BuiltInResources::GetBundle()) bundles.push_back(built_in);
    for (const auto& bundle : bundles) {
      if (const ContentFile* file = bundle->FindScene(name)) {
        return DetachedScene{FileNameOf(file->Key()), bundle->ReadScene(*file)};
      }
    }
    // Caught just below, so a missing scene ends like a malformed one, in an error line and an
    // empty result.
    throw FormatError("no open bundle has it");
  } catch (const FormatError& error) {
    EngineLog::Error("The scene " + std::string(name) + " cannot be loaded: " + error.what());
    return std::nullopt;
  }
}

std::shared_ptr<Scene> OpenScene(const DetachedScene& detached, SceneMode mode) {
  const auto scene = Scene::Open(detached.Name, mode);
  scene->Add(std::vector<Handle<SceneObject>>(detached.Roots.begin(), detached.Roots.end()));
  CallEachGuarded(SceneLoading::SceneLoaded(), scene, mode);
  return scene;
}

class SceneRequest final : public Operation {
 public:
  SceneRequest(std::string name, SceneMode mode) : name_(std::move(name)), mode_(mode) {}

  // A failed read leaves `detached_` empty, so progress then stays at 0 until it jumps to 1.
  float Progress() const override { return IsDone() ? 1.0f : detached_ ? kProgressOnceRead : 0.0f; }

 protected:
  void OnConstructed() override { FrameLoop::Post(Bind(this, &SceneRequest::Read)); }

 private:
  static constexpr float kProgressOnceRead = 0.9f;

  void Read() {
    detached_ = ReadScene(name_);
    // Posted even when nothing was read, since only `Finish` completes the operation.
    FrameLoop::Post(Bind(this, &SceneRequest::Finish));
  }

  void Finish() {
    if (detached_) OpenScene(*detached_, mode_);
    // Lets go of the roots, so that a caller who keeps the finished operation does not keep them
    // alive through it.
    detached_.reset();
    Complete();
  }

  std::string name_;
  SceneMode mode_;
  std::optional<DetachedScene> detached_;
};

}  // namespace

RQ_ENUM(SceneMode, Replace, Add);

std::shared_ptr<Scene> SceneLoading::Load(std::string_view name, SceneMode mode) {
  const auto detached = ReadScene(name);
  return detached ? OpenScene(*detached, mode) : nullptr;
}

std::shared_ptr<Operation> SceneLoading::LoadAsync(std::string name, SceneMode mode) {
  return New<SceneRequest>(std::move(name), mode);
}

Multicast<void(const std::shared_ptr<Scene>&, SceneMode)>& SceneLoading::SceneLoaded() {
  return ProcessWide<Listeners>().Loaded;
}

}  // namespace Engine
