#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/bundles/Bundle.h"
#include "engine/content/Instantiate.h"

// Content for tests, without packing. A fault in it throws, with the file and the member in the message. What is opened
// here stays open until the test ends.

namespace Testing {

/// The text or bytes of files by their path: {{"Dialog.template.json", R"({"size": [600, 400]})"}, {"Hello.txt",
/// "hi"}}.
using Files = std::map<std::string, std::string>;

/// A detached template named "Template". Its references go to the open bundles and then to the checkout's content.
std::shared_ptr<Engine::SceneObject> TemplateFromJson(std::string_view json);
/// A live copy of that, under the template's own name.
Engine::Handle<Engine::SceneObject> InstantiateJson(std::string_view json,
                                                    Engine::Handle<Engine::Transform> parent = nullptr);

/// The bytes of a bundle. Its files are not checked beyond their syntax.
Engine::Bytes BundleBytes(const std::string& name, const Files& files);
std::shared_ptr<Engine::Bundle> OpenBundle(const std::string& name, const Files& files);

/// Makes the files, or else the checkout's content/builtin, the built-in resources.
void UseBuiltInResources(const Files& files);
void UseBuiltInResources();

/// A bundle of the checkout's content/bundles.
std::shared_ptr<Engine::Bundle> OpenContentBundle(const std::string& name);

/// An asset of the checkout's content, named as content names it: "@shaders.quab/RQMobileBlur",
/// "@builtin/Prefabs/StageObject". Throws when it is not there.
std::shared_ptr<Engine::EngineObject> LoadContent(std::string_view reference, const Engine::Type& type);

template <class T>
std::shared_ptr<T> LoadContent(std::string_view reference) {
  return Engine::Cast<T>(LoadContent(reference, Engine::ClassOf<T>()));
}

/// Writes the files below `folder`, making the folders on the way.
void WriteFiles(const std::filesystem::path& folder, const Files& files);

}  // namespace Testing
