#pragma once

#include <algorithm>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

/// Operations on lists. An empty list, and a null one where a pointer is taken, gives a default value.
struct ListExtension {
  /// Appends the item unless an equal one is there, and says whether it did.
  template <class T>
  static bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
  }

  template <class T>
  static T GetFirst(const std::vector<T>& list) {
    return list.empty() ? T() : list.front();
  }
  template <class T>
  static T GetFirst(const std::vector<T>* list) {
    return list ? GetFirst(*list) : T();
  }

  template <class T>
  static T GetLast(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
  }
  template <class T>
  static T GetLast(const std::vector<T>* list) {
    return list ? GetLast(*list) : T();
  }

  template <class T>
  static T PopFirst(std::vector<T>& list) {
    if (list.empty()) return T();
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
  }
  template <class T>
  static T PopFirst(std::vector<T>* list) {
    return list ? PopFirst(*list) : T();
  }

  /// `comparison` gives a number below, at or above 0. Positions are sorted and not items, so that the list is still
  /// whole and as it was when `comparison` throws.
  template <class T, class Comparison>
  static void StableSort(std::vector<T>& list, Comparison comparison) {
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return comparison(list[x], list[y]) < 0; });
    std::vector<T> unsorted = std::exchange(list, {});
    list.reserve(order.size());
    for (const size_t position : order) list.push_back(std::move(unsorted[position]));
  }
};
