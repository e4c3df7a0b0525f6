#pragma once

#include <optional>
#include <utility>

#include "base/containers/OrderedMap.h"

/// Operations on any dictionary with the standard interface. The forms that take a pointer put up with null.
struct DictionaryExtension {
  /// The same pairs in the same order, under the default equality of keys, whatever the source's is.
  template <class Dictionary,
            class Copy = Engine::OrderedMap<typename Dictionary::key_type, typename Dictionary::mapped_type>>
  static Copy Clone(const Dictionary& value) {
    Copy copy;
    for (const auto& [key, mapped] : value) copy.try_emplace(key, mapped);
    return copy;
  }
  template <class Dictionary>
  static auto Clone(const Dictionary* value) {
    return value ? std::optional(Clone(*value)) : std::nullopt;
  }

  template <class Dictionary>
  static void Set(Dictionary& map, const Dictionary::key_type& key, Dictionary::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
  }
  template <class Dictionary>
  static void Set(Dictionary* map, const Dictionary::key_type& key, Dictionary::mapped_type value) {
    if (map) Set(*map, key, std::move(value));
  }
};
