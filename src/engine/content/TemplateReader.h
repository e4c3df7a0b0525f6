#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ValueReader.h"

namespace Engine {

/// Builds the detached trees that a template or a scene file describes; docs/formats.md has the syntax.
std::shared_ptr<SceneObject> ReadTemplate(const Json& json, const std::string& name, ValueReader& reader);
std::vector<std::shared_ptr<SceneObject>> ReadSceneRoots(const Json& json, ValueReader& reader);

}  // namespace Engine
