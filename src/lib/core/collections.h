// Random picks, stack-like use of lists, wrapped indexing and safe lookups. Picks draw from the
// generator given, one draw each; an empty list is the caller's fault (std::out_of_range) except
// for the Try forms.
#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/device/random.h"

namespace zintra {

// k mod n in [0, n) for n > 0, whatever k's sign; n = 0 gives k.
constexpr int ModPositive(int k, int n) {
  if (n == 0) return k;
  int r = k % n;
  return r < 0 ? r + n : r;
}
// The clamp into [a, b): a below, b - 1 at or above b.
constexpr int ClampIE(int value, int a, int b) {
  return value < a ? a : value < b ? value : b - 1;
}

template <typename T>
const T& Random(const std::vector<T>& items, eng::Random& r) {
  if (items.empty()) throw std::out_of_range("Random of an empty list");
  return items[std::size_t(r.Range(0, int(items.size())))];
}

template <typename T>
T Pop(std::vector<T>& items) {
  if (items.empty()) throw std::out_of_range("Pop of an empty list");
  T last = std::move(items.back());
  items.pop_back();
  return last;
}

template <typename T>
std::optional<T> TryPop(std::vector<T>& items) {
  if (items.empty()) return std::nullopt;
  return Pop(items);
}

template <typename T>
T PopRandom(std::vector<T>& items, eng::Random& r) {
  if (items.empty()) throw std::out_of_range("PopRandom of an empty list");
  auto i = std::size_t(r.Range(0, int(items.size())));
  T picked = std::move(items[i]);
  items.erase(items.begin() + std::ptrdiff_t(i));
  return picked;
}

template <typename T>
std::optional<T> TryGet(const std::vector<T>& items, int index) {
  if (index < 0 || index >= int(items.size())) return std::nullopt;
  return items[std::size_t(index)];
}

// The element `offset` places from `index`, wrapping around the list.
template <typename T>
const T& GetRotateBy(const std::vector<T>& items, int index, int offset) {
  if (items.empty()) throw std::out_of_range("GetRotateBy of an empty list");
  return items[std::size_t(ModPositive(index + offset, int(items.size())))];
}

// Removes the last element for which `match` holds, if any.
template <typename T>
void RemoveLast(std::vector<T>& items, const std::function<bool(const T&)>& match) {
  for (auto i = items.size(); i-- > 0;)
    if (match(items[i])) {
      items.erase(items.begin() + std::ptrdiff_t(i));
      return;
    }
}

// Fisher-Yates from the back: one draw per element but the first.
template <typename T>
void Shuffle(std::vector<T>& items, eng::Random& r) {
  for (int n = int(items.size()); n > 1;) {
    int k = r.Range(0, n);
    --n;
    std::swap(items[std::size_t(k)], items[std::size_t(n)]);
  }
}

}  // namespace zintra
