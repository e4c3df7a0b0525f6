/*
 * Reads and edits language files as JSON trees, and tests a skeleton graphic for missing data.
 * Reading and setting a text share one path: the type gives a file path, the file is parsed
 * afresh, and the key is split at its dots and followed level by level. A setter changes only its
 * own tree in memory until the whole tree is written back, so a key that fails on the way leaves
 * the file untouched.
 */
#include "widgets/tools/SkeletonAnimUtil.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "base/values/JsonAccess.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {
namespace {

constexpr int kIndent = 4;

std::string PathOfLanguage(std::string_view type) {
  return SkeletonAnimUtil::GetHttpPathFromExternalOrInternal(DefinitionCfg::Path_Language +
                                                             RQUtil::toEncryptToneName(Concat("L", type, ".json")));
}

// Needs at least one segment, since the size is unsigned and 0 - 1 would wrap. Both callers turn
// away keys of fewer than two segments first.
std::span<const std::string> AllButLast(const std::vector<std::string>& segments) {
  return std::span(segments).first(segments.size() - 1);
}

void LogTypeOf(const Json& node) {
  EngineLog::Info(std::string("[LangManager]cfg is GetJsonType:") + node.type_name());
}

// Null counts because the JSON library turns a null into an object when a member is assigned to
// it.
bool CanHaveMembers(const Json& node) { return node.is_object() || node.is_null(); }

/// The node that holds the key's last segment, made if need be; null when the key cannot be set.
Json* MakeParentOf(const std::vector<std::string>& segments, Json& tree) {
  if (segments.size() < 2) return nullptr;
  Json* node = &tree;
  for (const std::string& segment : AllButLast(segments)) {
    EngineLog::Info("[LangManager] keyid:" + segment);
    // Tested before each descent, because indexing a string or a number by name throws. With
    // "shop.title.x", where "shop.title" is a text, the last segment's parent is that text, and
    // the check after the loop refuses it.
    if (!CanHaveMembers(*node)) return nullptr;
    if (!node->contains(segment)) {
      EngineLog::Info("[LangManager] add:" + segment);
      (*node)[segment] = Json::object();
    }
    node = &(*node)[segment];
    LogTypeOf(*node);
  }
  LogTypeOf(*node);
  return CanHaveMembers(*node) ? node : nullptr;
}

void SaveIndented(const Json& tree, const std::string& path) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  const std::string text = tree.dump(kIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  EngineLog::Info("jw1:" + text);
  ReplaceFile(path, text);
}

}  // namespace

std::string SkeletonAnimUtil::GetHttpPathFromExternalOrInternal(std::string_view fileName) {
  return Application::StreamingAssetsPath().append(fileName);
}

Json SkeletonAnimUtil::GetJsonData(std::string_view type) {
  const std::string path = PathOfLanguage(type);
  EngineLog::Info("[LangManager] path:" + path);
  const std::string text = ReadFileText(path);
  EngineLog::Info("[LangManager] Unescape:" + text);
  return ParseJson(text);
}

std::string SkeletonAnimUtil::getText(std::string_view key, std::string_view type) {
  const Json tree = GetJsonData(type);
  const auto segments = Split(key, '.');
  EngineLog::Info(Concat("[LangManager]len:", segments.size()));
  if (segments.size() < 2 || tree.is_null()) return "";

  // A pointer, so that each step moves down the tree without copying it; `tree` must outlive it.
  const Json* node = &tree;
  for (const std::string& segment : AllButLast(segments)) {
    node = &MemberOf(*node, segment);
    EngineLog::Info("[LangManager]cfg:" + JsonText(*node));
  }
  return JsonText(MemberOf(*node, segments.back()));
}

void SkeletonAnimUtil::setText(std::string_view key, std::string_view value, std::string_view type,
                               const Delegate<void(const Msg&)>& callback) {
  Json tree = GetJsonData(type);
  const auto segments = Split(key, '.');
  Json* parent = MakeParentOf(segments, tree);
  // Levels already added to `tree` are dropped with it here, since nothing has been saved yet.
  if (!parent) {
    if (callback) callback({.isSucc = false, .id = segments.back()});
    return EngineLog::Info("[LangManager]fail:" + segments.back());
  }
  (*parent)[segments.back()] = value;
  const std::string path = PathOfLanguage(type);
  EngineLog::Info("[LangManager] jsonFilePath:" + path);
  SaveIndented(tree, path);
}

void SkeletonAnimUtil::ToFormatjson(std::string_view json, const std::string& savePath) {
  SaveIndented(ParseJson(json), savePath);
}

bool SkeletonAnimUtil::CheckAnimNull(Handle<SkeletonGraphic> graphic) {
  // The order matters: the atlases may be reached only once the graphic and its skeleton data are
  // known to exist.
  if (!graphic || !IsAlive(graphic->GetSkeletonData())) return true;
  const auto& atlases = graphic->GetSkeletonData()->Atlases;
  return atlases.empty() || std::ranges::any_of(atlases, [](const auto& atlas) { return !IsAlive(atlas); });
}

}  // namespace RQFrame
