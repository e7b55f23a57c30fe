// The design tables: one packaged asset, "TableContainer", read once at start and shared read-only
// for the run. `Tables` is the facade every part of the game reads them through.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scope.h"
#include "modules/game_data/cat_tables.h"
#include "modules/game_data/interior_tables.h"
#include "modules/game_data/mission_tables.h"
#include "modules/game_data/skin_tables.h"

namespace zintra {

struct TableContainer {
  std::shared_ptr<const CatUnlockTable> CatUnlock;
  std::shared_ptr<const CatColorSchemeTable> CatColorScheme;
  std::shared_ptr<const InteriorTable> Interior;
  std::shared_ptr<const InteriorDependencyTable> InteriorDependency;
  std::shared_ptr<const MissionTable> Mission;
  std::shared_ptr<const MainMissionOrderTable> MainMissionOrder;
  std::shared_ptr<const ChoreTable> Chore;
  std::shared_ptr<const TowerSkinTable> TowerSkin;
  std::shared_ptr<const NonogramSkinTable> NonogramSkin;
  std::shared_ptr<const AchievementTable> Achievement;
  std::shared_ptr<const GiftTable> Gift;
  std::shared_ptr<const PremiumCatEventTable> PremiumCatEvent;
};

// Readers of the packaged forms; `name` (the file or address) is in every TableError they raise.
std::shared_ptr<const TableContainer> ReadTableContainer(std::string_view bytes, const std::string& name);
std::shared_ptr<const CatDiaryTable> ReadCatDiaryTable(std::string_view bytes, const std::string& name);
std::shared_ptr<const TreasureUnlockTable> ReadTreasureUnlockTable(std::string_view bytes,
                                                                   const std::string& name);

class Tables {
 public:
  using Loader = std::function<std::shared_ptr<const TableContainer>()>;
  // How this run loads the container (by its address, from the packaged data); until the scope ends.
  [[nodiscard]] static eng::Scope Install(Loader loader);

  // Loads once; a failure reaches the caller and keeps nothing, so the next call tries again.
  static void Initialize();
  static const TableContainer& Instance();
  static bool IsLoaded();

  static const CatUnlockTable& CatUnlock() { return *Instance().CatUnlock; }
  static const CatColorSchemeTable& CatColorScheme() { return *Instance().CatColorScheme; }
  static const InteriorTable& Interior() { return *Instance().Interior; }
  static const InteriorDependencyTable& InteriorDependency() { return *Instance().InteriorDependency; }
  static const MissionTable& Mission() { return *Instance().Mission; }
  static const MainMissionOrderTable& MainMissionOrder() { return *Instance().MainMissionOrder; }
  static const ChoreTable& Chore() { return *Instance().Chore; }
  static const TowerSkinTable& TowerSkin() { return *Instance().TowerSkin; }
  static const NonogramSkinTable& NonogramSkin() { return *Instance().NonogramSkin; }
  static const AchievementTable& Achievement() { return *Instance().Achievement; }
  static const GiftTable& Gift() { return *Instance().Gift; }
  static const PremiumCatEventTable& PremiumCatEvent() { return *Instance().PremiumCatEvent; }
};

}  // namespace zintra
