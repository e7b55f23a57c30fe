// What runs when the tower is shown again after a full-screen activity: one enter, reserved for the
// occasion by the flow that closed the activity, or the empty one.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/tasks/task.h"
#include "modules/game_base/cat_type.h"

namespace zintra {

enum class TowerEnterType : std::int32_t {
  Empty = 0,
  FromLevelComplete = 1,
  InteriorShop = 2,
  NonogramGalleryInner = 3,
  WaitForUpdate = 4,
  IAPPurchased = 5,
};

enum class TowerCameraTargetType : std::uint8_t { Cat = 0, Lobby = 1, TopBox = 2, MoveInBox = 3 };

// Where the tower camera should look: a cat's floor, the lobby, the top box or the move-in box.
struct TowerCameraTarget {
  TowerCameraTargetType Type = TowerCameraTargetType::Cat;
  int Argument = 0;  // the cat, for Cat
  static TowerCameraTarget Cat(CatType cat) { return {TowerCameraTargetType::Cat, int(cat)}; }
  static TowerCameraTarget Lobby() { return {TowerCameraTargetType::Lobby, 0}; }
  static TowerCameraTarget TopBox() { return {TowerCameraTargetType::TopBox, 0}; }
  static TowerCameraTarget MoveInBox() { return {TowerCameraTargetType::MoveInBox, 0}; }
  bool operator==(const TowerCameraTarget&) const = default;
};

class ITowerEnter {
 public:
  virtual ~ITowerEnter() = default;
  // The reservation's argument; each kind reads it its own way.
  virtual void Prepare(std::int32_t argument) = 0;
  virtual eng::Task<> EnterAsync() = 0;
  // The name the analytics and the log know it by ("TowerEnter_Empty").
  virtual std::string_view Name() const = 0;
  // An enter that wants the camera on a place of its own says where.
  virtual bool ResolveFocusTarget(TowerCameraTarget&) { return false; }
};

class ITowerEnterProvider {
 public:
  virtual ~ITowerEnterProvider() = default;
  virtual std::shared_ptr<ITowerEnter> ProvideDefault() = 0;
  // std::out_of_range for a value outside the enumeration.
  virtual std::shared_ptr<ITowerEnter> Provide(TowerEnterType type) = 0;
};

// The enter of an ordinary return: nothing follows.
class TowerEnterEmpty final : public ITowerEnter {
 public:
  void Prepare(std::int32_t) override {}
  eng::Task<> EnterAsync() override { co_return; }
  std::string_view Name() const override { return "TowerEnter_Empty"; }
};

}  // namespace zintra
