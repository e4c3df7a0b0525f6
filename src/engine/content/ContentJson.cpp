/*
 * Parses content JSON and finds the asset references in it. The text is parsed twice: `Inspector`
 * goes first, builds nothing and throws at a fault, and only text that passes is parsed again into
 * a value. References are then gathered from that value by recursion, whose depth the first pass
 * has bounded.
 */
#include "engine/content/ContentJson.h"

#include <nlohmann/json.hpp>
#include <set>

#include "base/Errors.h"
#include "base/values/JsonAccess.h"

namespace Engine {
namespace {

/// Looks for what the parser would let pass in silence.
class Inspector final : public nlohmann::json_sax<Json> {
 public:
  bool start_object(size_t) override { return Enter(); }
  bool start_array(size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }

  bool key(std::string& name) override {
    // The last set belongs to the innermost open object, so {"a": {"a": 1}} passes while {"a": 1,
    // "a": 2} fails.
    if (!keys_.back().insert(name).second) throw FormatError("the key \"" + name + "\" is repeated");
    return true;
  }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    const std::string_view message = error.what();
    // Without a space, `find` gives `npos`, adding 1 wraps to 0, and the whole message stays.
    throw FormatError(std::string(message.substr(message.find(' ') + 1)));  // behind the library's error code
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(int64_t) override { return true; }
  bool number_unsigned(uint64_t) override { return true; }
  bool number_float(double, const std::string&) override { return true; }
  bool string(std::string&) override { return true; }
  bool binary(Json::binary_t&) override { return true; }

 private:
  bool Enter() {
    // Checked before the push, so exactly `kDeepestJsonNesting` levels pass and one more fails.
    // Arrays count too: they push a set that stays empty, which lets `Leave` pop without asking
    // what it closes.
    if (keys_.size() == kDeepestJsonNesting) throw FormatError("the nesting is too deep");
    keys_.emplace_back();
    return true;
  }

  bool Leave() {
    keys_.pop_back();
    return true;
  }

  std::vector<std::set<std::string>> keys_;
};

void CollectReferences(const Json& json, std::vector<ContentReference>& found) {
  if (json.is_structured()) {
    // Iterating an object gives its values, so a key that begins with "@" is not taken for a
    // reference.
    for (const Json& element : json) CollectReferences(element, found);
  } else if (json.is_string()) {
    if (auto reference = ContentReference::Parse(json.get_ref<const std::string&>())) found.push_back(*reference);
  }
}

}  // namespace

Json ParseContentJson(std::string_view text) {
  constexpr bool kIgnoreComments = true;
  Inspector inspector;
  Json::sax_parse(text, &inspector, Json::input_format_t::json, /*strict=*/true, kIgnoreComments);
  return Json::parse(text, nullptr, /*allow_exceptions=*/true, kIgnoreComments);
}

std::optional<ContentReference> ContentReference::Parse(std::string_view text) {
  if (!text.starts_with('@') || text.starts_with("@@")) return std::nullopt;
  text.remove_prefix(1);

  // A bundle's name has slashes and its assets' names have none; in the two special places it is the other way round.
  const std::string_view head = text.substr(0, text.find('/'));
  // "@ui/common.quab/Logo" is cut at its last slash into "ui/common.quab" and "Logo";
  // "@builtin/Prefabs/StageObject" at its first into "builtin" and "Prefabs/StageObject".
  const size_t cut = head == kBuiltIn || head == kEngine ? text.find('/') : text.rfind('/');
  // No slash, so the asset lies beside the file and `Bundle` stays empty. This holds for a bare
  // "@engine" too.
  if (cut == std::string_view::npos) return ContentReference{.Name = std::string(text)};
  return ContentReference{std::string(text.substr(0, cut)), std::string(text.substr(cut + 1))};
}

std::vector<ContentReference> ContentReference::AllIn(const Json& json) {
  std::vector<ContentReference> found;
  CollectReferences(json, found);
  return found;
}

}  // namespace Engine
