/*
 * Parses the input from its first brace, gathers pointers to the values in the tree, and
 * overwrites one, picked by a generator seeded with `seed`, so the same input and seed give the
 * same result.
 */
#include "fuzz/JsonMutation.h"

#include <nlohmann/json.hpp>
#include <random>

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kAwkwardValues[] = R"([null, true, false, 0, 1, -1, 7, 0.5, 1e-40, 3e38, -3e38, 1e300, 65536, 2147483647,
  -2147483648, 4294967296, 18446744073709551615, "", ".", "..", "/", "#fff", "Infinity", "@engine/Cube", "@engine/White",
  [], [0], [0, 0], [-1, 3e38], [3e38, -3e38, 0, 1], [[0, 0], [0, 1]], [null], [{}, {}], {}])";

void CollectValues(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& element : json) CollectValues(element, values);
}

}  // namespace

std::optional<std::string> WithOneJsonValueChanged(std::string_view input, unsigned seed) {
  const size_t start = input.find('{');
  if (start == input.npos) return std::nullopt;
  Json json = Json::parse(input.substr(start), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (json.is_discarded()) return std::nullopt;

  static const Json awkward = Json::parse(kAwkwardValues);
  std::vector<Json*> values;
  CollectValues(json, values);
  std::minstd_rand random(seed);
  // A copy, made before anything is overwritten: the place chosen next may be the parent of this
  // value or lie inside it, and the pointers in `values` are reliable only while the tree is
  // unchanged.
  Json replacement = random() % 3 == 0 ? *values[random() % values.size()] : awkward[random() % awkward.size()];
  *values[random() % values.size()] = std::move(replacement);
  return std::string(input.substr(0, start)) + json.dump();
}

}  // namespace Testing
