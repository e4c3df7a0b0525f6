/*
 * Covers loading signed native modules into the running host: the signature check, binding, class
 * registration, calls by name and reloading. The fixture makes a key pair, registers the public
 * half and signs built libraries with the private one, so an image passes only if it matches both.
 * After a load the module's classes can be found by name, attached from templates and invoked.
 * Failed loads are followed by checks that nothing of them remains.
 */
#include "base/io/Files.h"
#include "base/reflection/Type.h"
#include "engine/scene/Scene.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/modules/SignedImage.h"
#include "support/Content.h"
#include "support/Folders.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class ModuleRuntimeTest : public testing::Test {
 protected:
  // The key member is initialised before this body runs, although it is declared further down.
  // Each test gets a new key, so an image signed in one test does not fit another.
  ModuleRuntimeTest() { ModuleRuntime::TrustKey(SignedImage::PublicKeyOf(key_)); }

  static Bytes Code(const std::string& name) { return ReadFile(Testing::BuildFolder() / "lib" / (name + ".so")); }
  Bytes Image(const std::string& name) const { return SignedImage::Sign(Code(name), key_); }

  static int VersionPlusTen(const Module& module) {
    // The module adds its own version to the argument, so 11 means version 1 has answered and 12
    // means version 2.
    return ModuleRuntime::Invoke(module, "Probe.Entry", "VersionPlus", std::array{Value(10)}).As<int>();
  }

  const std::string key_ = SignedImage::MakePrivateKey();
};

TEST_F(ModuleRuntimeTest, AModuleAddsClassesAndWorksInTheHostsScene) {
  // Without this check, a class left by an earlier load would let the test pass for the wrong
  // reason.
  ASSERT_EQ(Type::Find("Probe.Beacon"), nullptr);
  const Module& module = ModuleRuntime::Load("Probe", Image("probe_v1"), ToBytes("symbols"));

  const Type* beacon = Type::Find("Probe.Beacon");
  ASSERT_NE(beacon, nullptr);
  EXPECT_EQ(beacon->DeclaringModule(), &module);
  EXPECT_TRUE(beacon->IsA(ClassOf<Component>()));
  EXPECT_EQ(AsText(ModuleRuntime::SymbolsOf(module)), "symbols");

  ModuleRuntime::Invoke(module, "Probe.Entry", "Startup");
  // The object was made by the module's code and is found through the host's lookup, so both work
  // on one scene.
  EXPECT_TRUE(SceneObject::Find("Made by the probe"));
}

TEST_F(ModuleRuntimeTest, ATemplateAttachesAModulesClassByName) {
  constexpr std::string_view kTemplate = R"({"Beacon": {"Range": 12}})";
  // The same template fails before the load and works after it, so the class name is resolved at
  // the time of instantiation.
  EXPECT_THROW(Testing::InstantiateJson(kTemplate), FormatError);

  const Type& beacon = *ModuleRuntime::Load("Probe", Image("probe_v1")).Find("Probe.Beacon");

  const auto attached = Testing::InstantiateJson(kTemplate)->GetComponent(beacon);
  EXPECT_EQ(beacon.FindMember("Range")->Get(attached), Value(12));
}

TEST_F(ModuleRuntimeTest, InvokeReportsWhatIsMissingOrThrown) {
  const Module& module = ModuleRuntime::Load("Probe", Image("probe_v1"));
  // Class names need their namespace; the next two lines miss a method and name a member that is
  // not one.
  EXPECT_THROW(ModuleRuntime::Invoke(module, "Entry", "Startup"), MissingMemberError);
  EXPECT_THROW(ModuleRuntime::Invoke(module, "Probe.Entry", "Stop"), MissingMemberError);
  EXPECT_THROW(ModuleRuntime::Invoke(module, "Probe.Beacon", "Range"), MissingMemberError);
  // The module's exception arrives as the host's own FormatError type, so the host can catch it by
  // class.
  EXPECT_THROW(ModuleRuntime::Invoke(module, "Probe.Entry", "Fail"), FormatError);
}

TEST_F(ModuleRuntimeTest, RefusesWhatWasNotSignedForItsKeyAndMapsNothing) {
  const Bytes image = Image("probe_v1");
  // Nothing at all, code without a signature, an image short of its last byte, and code signed
  // with a different private key.
  std::vector<Bytes> forgeries = {{},
                                  Code("probe_v1"),
                                  {image.begin(), image.end() - 1},
                                  SignedImage::Sign(Code("probe_v1"), SignedImage::MakePrivateKey())};
  for (const size_t index : {size_t{0}, size_t{8}, image.size() / 2, image.size() - 1}) {
    // Flips one bit in a fresh copy, so the intact image stays usable below. The positions touch
    // the start, the middle and the end.
    forgeries.emplace_back(image)[index] ^= 1;
  }
  for (const Bytes& forgery : forgeries) EXPECT_THROW(ModuleRuntime::Load("Probe", forgery), SignatureError);

  ModuleRuntime::TrustKey("");
  EXPECT_THROW(ModuleRuntime::Load("Probe", image), SignatureError);
  // Text that cannot be read as a key is a format error, which keeps a bad setup apart from a bad
  // image.
  ModuleRuntime::TrustKey("no key");
  EXPECT_THROW(ModuleRuntime::Load("Probe", image), FormatError);

  EXPECT_EQ(Type::Find("Probe.Entry"), nullptr);
  // A loaded module would appear under this name in the process's memory map, so its absence shows
  // that no refused image was mapped.
  EXPECT_THAT(ReadFileText("/proc/self/maps"), Not(HasSubstr("memfd:Probe")));
}

TEST_F(ModuleRuntimeTest, SignedCodeThatCannotBeBoundIsAnErrorAndLeavesNoTrace) {
  // The signature over these 200 bytes is valid, so the failure comes from the loader and has a
  // different error type.
  EXPECT_THROW(ModuleRuntime::Load("Probe", SignedImage::Sign(Bytes(200, 'x'), key_)), ModuleLoadError);
  EXPECT_THAT([&] { ModuleRuntime::Load("Probe", Image("probe_unbound")); },
              ThrowsMessage<ModuleLoadError>(HasSubstr("FunctionOfANewerHost")));
  EXPECT_EQ(Module::All().size(), 1u);
  // The name can still be used after two failed loads, so they left no half-made entry behind.
  EXPECT_EQ(VersionPlusTen(ModuleRuntime::Load("Probe", Image("probe_v1"))), 11);
}

TEST_F(ModuleRuntimeTest, ReloadingRunsTheVersionThatWasGiven) {
  const Module& first = ModuleRuntime::Load("Probe", Image("probe_v1"));
  // Loading an identical image again yields the same module object, not a second copy.
  EXPECT_EQ(&ModuleRuntime::Load("Probe", Image("probe_v1")), &first);
  EXPECT_EQ(VersionPlusTen(ModuleRuntime::Load("Probe", Image("probe_v2"))), 12);
  // Going back to version 1 must answer 11 again; a lookup by name alone would still give version
  // 2.
  EXPECT_EQ(VersionPlusTen(ModuleRuntime::Load("Probe", Image("probe_v1"))), 11);
}

TEST_F(ModuleRuntimeTest, KeepsEachMetadataBlockOnce) {
  using enum MetadataResult;
  // The repeated "b" and the empty block add nothing, so two entries remain in the order of
  // loading, with "a" at index 1.
  for (const auto& [text, result] : {std::pair{"b", Loaded}, {"a", Loaded}, {"b", AlreadyLoaded}, {"", BadImage}}) {
    EXPECT_EQ(ModuleRuntime::LoadMetadata(ToBytes(text), MetadataMode::SuperSet), result) << text;
  }
  ASSERT_EQ(ModuleRuntime::Metadata().size(), 2u);
  EXPECT_EQ(AsText(ModuleRuntime::Metadata()[1].Content), "a");
}

}  // namespace
}  // namespace Engine
