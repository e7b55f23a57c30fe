// A value that tells its observers when it changes. Subscribing hands the current value at once and
// then every change (setting an equal value tells no one). A subscription is a Scope, or it is tied to
// an owner and ends when that owner is destroyed. ReadOnlyReactive is the view handed to observers.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/signal.h"

namespace eng {

template <typename T>
class ReadOnlyReactive {
 public:
  using Observer = std::function<void(const T&)>;
  virtual ~ReadOnlyReactive() = default;

  const T& Value() const { return _value; }

  [[nodiscard]] Scope Subscribe(Observer observer) {
    Observer first = observer;
    Scope scope = _changed.Connect(std::move(observer));
    first(_value);
    return scope;
  }
  // Ends with `owner` (checked at each change; the observer never runs once it is destroyed).
  void Subscribe(const Entity& owner, Observer observer) {
    std::weak_ptr<const Entity> life = owner.weak_from_this();
    auto alive = [life] {
      auto e = life.lock();
      return e && !e->IsDestroyed();
    };
    Prune();
    _owned.push_back({alive, Subscribe([alive, observer = std::move(observer)](const T& v) {
                        if (alive()) observer(v);
                      })});
  }

 protected:
  ReadOnlyReactive() = default;
  explicit ReadOnlyReactive(T value) : _value(std::move(value)) {}
  ReadOnlyReactive(const ReadOnlyReactive&) = delete;
  ReadOnlyReactive& operator=(const ReadOnlyReactive&) = delete;

  void Publish(T value) {
    if (value == _value) return;
    _value = std::move(value);
    Prune();
    _changed.Emit(_value);
  }

 private:
  struct Owned {
    std::function<bool()> alive;
    Scope subscription;
  };
  void Prune() {
    std::erase_if(_owned, [](const Owned& o) { return !o.alive(); });
  }

  T _value{};
  Signal<const T&> _changed;
  std::vector<Owned> _owned;
};

template <typename T>
class Reactive final : public ReadOnlyReactive<T> {
 public:
  Reactive() = default;
  explicit Reactive(T value) : ReadOnlyReactive<T>(std::move(value)) {}

  void Set(T value) { this->Publish(std::move(value)); }
  Reactive& operator=(T value) {
    Set(std::move(value));
    return *this;
  }
};

}  // namespace eng
