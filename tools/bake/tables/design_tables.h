// The design tables as read from content/, before packing: every row keeps the file and line it
// came from, so that a check can point the designer at it.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modules/game_base/cat_traits.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/mission_key.h"
#include "modules/game_base/tower_skin.h"

namespace bake::tables {

using zintra::CatType;
using zintra::MissionKey;

struct Where {
  std::string file;  // relative to content/
  int line = 0;
};

struct CatUnlockRow {
  Where at;
  CatType cat;
  int after = -1;  // main-mission index whose completion lets the cat move in
  int price = 0;
};

struct ColorScheme {
  Where at;
  std::array<std::uint32_t, 8> colors{};  // 0xRRGGBB in the order of the colour keys
};

struct InteriorRow {
  Where at;
  std::string id, name, what, place;
  int sort = 0, price = 0;
  std::optional<MissionKey> unlock;  // none: available from the start
  std::string needs;                 // id of the requisite interior, empty for none
};

struct Box {
  Where at;
  CatType cat;
  std::vector<InteriorRow> interiors;  // position = interior index
};

struct MissionRow {
  Where at;
  MissionKey key;
  std::vector<std::string> asks;  // interior ids of the requester's box
};

struct MainMissionRow {
  Where at;
  MissionKey key;
};

struct ChoreRow {
  Where at;
  int type = 0, sub = 0;
  std::string icon;
  std::vector<std::string> prefabs, sprites;
};

struct SkinRow {
  Where at;
  int key = 0;
  zintra::SkinUnlockCondition unlock;
  int price = 0;
};

struct AchievementRow {
  Where at;
  int key = 0, condition = 0, arg = 0, sort = 0;
  std::vector<int> goals;  // three or five stages
  std::string title;
};

struct GiftRow {
  Where at;
  int key = 0, order = 0, tier = 0;
  MissionKey unlock;
  std::vector<CatType> likes;
  std::string name;
};

struct DiaryRow {
  Where at;
  std::array<zintra::Relationship, 4> tagUnlock{};
};

struct TreasureRow {
  Where at;
  int condition = 0;  // 0: all the cat's missions complete; 1: every interior of its box owned
};

struct CatBookEntry {
  Where at;
  std::string nameEn, nameZh;
  int missionStories = 0;
};

struct DesignTables {
  std::vector<CatUnlockRow> catUnlock;
  std::map<int, ColorScheme> colorSchemes;  // by cat number
  std::map<int, Box> boxes;                 // by cat number
  std::vector<MissionRow> missions;         // canonical order once checked
  std::vector<MainMissionRow> mainMissions;
  std::vector<ChoreRow> chores;
  std::vector<SkinRow> towerSkins, boardSkins;
  std::vector<AchievementRow> achievements;
  std::vector<GiftRow> gifts;
  Where premiumEventsAt;
  int premiumEvents = 0;
  std::map<int, DiaryRow> diary;
  std::map<int, TreasureRow> treasureUnlock;
  std::map<int, CatBookEntry> catBook;

  const InteriorRow* FindInterior(CatType cat, const std::string& id, int* index = nullptr) const;
  int MainIndexOf(MissionKey key) const;  // -1 when not a main mission of the order
};

}  // namespace bake::tables
