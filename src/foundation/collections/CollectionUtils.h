#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "base/objects/Delegate.h"
#include "engine/math/Vector3.h"
#include "foundation/Vocabulary.h"

namespace Engine {
class Module;
}

namespace RQFrame {

/// Small operations on any range, and on any dictionary with the standard interface.
struct CollectionUtils {
  template <class Dictionary>
  static void DictAddOrSet(Dictionary& dict, const std::string& key, std::string val) {
    dict.insert_or_assign(key, std::move(val));
  }

  /// "" for a key that is absent.
  template <class Dictionary>
  static std::string DictGet(const Dictionary& dict, const std::string& key) {
    const auto entry = dict.find(key);
    return entry == dict.end() ? "" : entry->second;
  }

  template <class Dictionary>
  static void DictListAdd(Dictionary& dict, const Dictionary::key_type& key, Dictionary::mapped_type::value_type val) {
    dict[key].push_back(std::move(val));
  }

  /// A list that becomes empty stays in the dictionary.
  template <class Dictionary>
  static bool DictListRemove(Dictionary& dict, const Dictionary::key_type& key,
                             const Dictionary::mapped_type::value_type& val) {
    const auto entry = dict.find(key);
    return entry != dict.end() && RemoveFirst(entry->second, val);
  }

  /// Removes the first element that equals `val`, and says whether there was one.
  template <class List>
  static bool RemoveFirst(List& list, const List::value_type& val) {
    const auto found = std::find(list.begin(), list.end(), val);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
  }

  /// A default value when there is no element.
  template <std::ranges::input_range Sequence>
  static std::ranges::range_value_t<Sequence> First(Sequence&& src) {
    auto first = std::ranges::begin(src);
    if (first == std::ranges::end(src)) return {};
    return *first;
  }

  template <std::ranges::input_range Collection>
  static auto ToArray(Collection&& collection) {
    return Convert(collection, [](std::ranges::range_value_t<Collection> element) { return element; });
  }

  /// Converts every element at once, in order.
  template <std::ranges::input_range Sequence, class Converter>
  static auto Convert(Sequence&& src, Converter converter) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Converter&, std::ranges::range_reference_t<Sequence>>>> list;
    for (auto&& element : src) list.push_back(std::invoke(converter, element));
    return list;
  }

  /// An absent value is made by its default constructor; for a shared pointer, its object is.
  template <class Dictionary, class V = Dictionary::mapped_type>
  static V& GetOrCreate(Dictionary& dict, const Dictionary::key_type& key) {
    return GetOrCreate(dict, key, [] { return MakeDefault(std::type_identity<V>()); });
  }

  /// An absent value is made by `func` and, once it is stored, given to `init`.
  template <class Dictionary, class V = Dictionary::mapped_type>
  static V& GetOrCreate(Dictionary& dict, const Dictionary::key_type& key, std::invocable auto&& func,
                        const Delegate<void(std::type_identity_t<V>&)>& init = nullptr) {
    if (const auto entry = dict.find(key); entry != dict.end()) return entry->second;
    V& value = dict.try_emplace(key, func()).first->second;
    if (init) init(value);
    return value;
  }

  static Vector3 SetVector(Vector3 /*v*/, float newX, float newY, float newZ) { return {newX, newY, newZ}; }

  /// The module's public classes that have a base class with the name of `cType`, in the module's order. Interfaces do
  /// not count. Nothing for a null module.
  static std::optional<std::vector<const Type*>> GetAssemblyAllType(const Module* assembly, const Type& cType);

 private:
  template <class V>
  static V MakeDefault(std::type_identity<V>) {
    return V();
  }

  template <class T>
  static std::shared_ptr<T> MakeDefault(std::type_identity<std::shared_ptr<T>>) {
    if constexpr (std::derived_from<T, Object>) {
      return New<T>();
    } else {
      return std::make_shared<T>();
    }
  }
};

}  // namespace RQFrame
