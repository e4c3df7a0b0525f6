#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace Engine {

/// Sorts so that equal items keep their order. It stands in for `std::stable_sort`, whose libstdc++ 12 form calls a
/// deprecated function and so does not compile with our warnings.
template <class T, class Less = std::less<>, class Projection = std::identity>
void StableSort(std::vector<T>& items, Less less = {}, Projection key = {}) {
  if (std::ranges::is_sorted(items, less, key)) return;
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t left, size_t right) {
    const auto precedes = [&](size_t a, size_t b) {
      return less(std::invoke(key, items[a]), std::invoke(key, items[b]));
    };
    return left < right ? !precedes(right, left) : precedes(left, right);
  });

  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const size_t index : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

}  // namespace Engine
