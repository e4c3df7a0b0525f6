/*
 * Works out a release's version names, code and settings, either from the content folder and a
 * requested version or from the text files of an earlier package. Versions are matched by their
 * base, which is the version code divided by a configured number. `OfPackage` reads back the "key
 * = value" lines that the file methods write, so the keys and the " = " must stay alike on both
 * sides.
 */
#include "tools/pack/Release.h"

#include <nlohmann/json.hpp>

#include "base/io/Files.h"
#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/text/Text.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ValueReader.h"
#include "environment/VersionInfo.h"
#include "foundation/config/RQFrameConfig.h"
#include "tools/pack/Layout.h"

namespace RQTool {
namespace {

constexpr const char* kSettingsFile = "package.json";

// The integer division drops the lower part of the code, so versions that differ only there share
// a base.
int32_t BaseOf(int32_t code) { return code / RQFrame::RQFrameConfig::Instance()->BaseVersionSpliter(); }

/// Refuses what the client would misread: to it, 1.0.100 is 1.1.0.
int32_t VersionCode(const std::string& name) {
  // At most two digits in each later number keep it from carrying into the number before it. A
  // suffix such as "_a1" is allowed, and the anchors make the whole name count.
  if (!Pattern(R"(\A\d{1,3}(\.\d{1,2}){0,3}(_[0-9A-Za-z]+)?\z)").IsMatch(name)) {
    throw FormatError("\"" + name + "\" is no version: expected up to four numbers below 100, as in 1.0.3");
  }
  return RQFrame::VersionInfo::ParseVersion(name);
}

PackageSettings ReadSettings(const std::filesystem::path& path) {
  PackageSettings settings;
  // Without the file, the defaults of the struct stand.
  if (!FileExists(path)) return settings;
  const ReadRules rules;
  ValueReader reader(kSettingsFile, rules);
  reader.Attempt("", [&] { settings = reader.Read<PackageSettings>(ParseContentJson(ReadFileText(path))); });
  return settings;
}

/// A client would take the next line for an empty value.
std::string Line(const std::string& key, const std::string& value) {
  if (IsBlank(value) || Contains(value, "\n")) {
    throw FormatError(std::string(kSettingsFile) + ": " + key + ": expected one line of text");
  }
  return key + " = " + value + "\n";
}

std::string ValueIn(const FileTree& package, const std::string& file, const std::string& key) {
  const std::string start = key + " = ";
  // A missing file counts as empty, so it ends in the same error as a missing key. The first
  // matching line wins.
  for (const std::string& line : SplitLines(package.contains(file) ? AsText(package.at(file)) : "")) {
    if (line.starts_with(start)) return line.substr(start.size());
  }
  throw FormatError(file + " has no " + key);
}

}  // namespace

RQ_CLASS(PackageSettings)
    .Field("PackageVersionName", &PackageSettings::PackageVersionName)
    .Field("AssemblyVersionName", &PackageSettings::AssemblyVersionName)
    .Field("ChannelType", &PackageSettings::ChannelType)
    .Field("BuildMode", &PackageSettings::BuildMode)
    .Field("Languages", &PackageSettings::Languages)
    .Field("Servers", &PackageSettings::Servers)
    .Field("ShippedBundles", &PackageSettings::ShippedBundles)
    .Field("UpdateUrl", &PackageSettings::UpdateUrl)
    .Field("FansUrl", &PackageSettings::FansUrl)
    .Field("Title", &PackageSettings::Title)
    .Field("Message", &PackageSettings::Message);

Release Release::Of(const std::filesystem::path& content, const std::string& version) {
  Release release{version, VersionCode(version), ReadSettings(content / kSettingsFile)};
  std::string& package = release.Settings.PackageVersionName;
  // Turns the base back into a version: base 10 gives "1.0.0", base 23 gives "2.30.0".
  if (package.empty()) package = NumberText(release.Base() / 10) + "." + NumberText(release.Base() % 10 * 10) + ".0";
  // Has to come after the package's own default, which it may copy.
  if (release.Settings.AssemblyVersionName.empty()) release.Settings.AssemblyVersionName = package;
  // This also parses the package version, so a malformed one from the settings is refused here.
  if (BaseOf(VersionCode(package)) != release.Base()) {
    throw FormatError(std::string(kSettingsFile) + ": PackageVersionName: " + package +
                      " has another base than the resource version " + version);
  }
  return release;
}

Release Release::OfPackage(const FileTree& package) {
  const std::string version = ValueIn(package, Layout::kResourceFile, "ResourceVersionName");
  // Settings other than these two version names keep the struct's defaults, and the bases are not
  // compared as they are in `Of`.
  return {version,
          VersionCode(version),
          {.PackageVersionName = ValueIn(package, Layout::kVersionFile, "PackageVersionName"),
           .AssemblyVersionName = ValueIn(package, Layout::kVersionFile, "AssemblyVersionName")}};
}

int32_t Release::Base() const { return BaseOf(Code); }

// Each value passes through `Line`, so a blank or multi-line setting throws here, when the text is
// made.
std::string Release::VersionFile() const {
  return Line("ChannelType", Settings.ChannelType) + Line("PackageVersionName", Settings.PackageVersionName) +
         Line("AssemblyVersionName", Settings.AssemblyVersionName) + Line("BuildMode", Settings.BuildMode);
}

std::string Release::ResourceFile() const { return Line("ResourceVersionName", Version); }

std::string Release::PackagedResourceFile() const {
  return ResourceFile() + Line("BaseVersionName", Settings.PackageVersionName);
}

}  // namespace RQTool
