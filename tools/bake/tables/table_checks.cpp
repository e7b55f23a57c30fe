// The rules a valid set of design tables keeps. Each broken rule is one fault at the row that broke
// it; checking goes on so that the designer sees every fault of a bake at once.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/tables/table_reader.h"
#include "modules/game_base/nonogram_keys.h"

namespace bake::tables {

using zintra::CatTypeUtils;
using zintra::MissionKeyUtils;

namespace {

std::string Name(CatType cat) {
  return std::string(CatTypeUtils::ToStringFast(cat));
}

// When a mission can be done: main missions by their place in the main order, a premium cat's
// missions by their number in its own line.
struct MissionTime {
  // Ranks compare only between two times with the same flag: a place in the main order and a
  // number in a premium cat's own line share no scale.
  bool main;
  int rank;
};

// Empty means the mission can never be played, which happens when a main mission is absent from
// the main order. A premium cat's mission always has a time.
std::optional<MissionTime> TimeOf(const DesignTables& t, MissionKey key) {
  if (key.IsMain()) {
    int i = t.MainIndexOf(key);
    if (i < 0) return std::nullopt;
    return MissionTime{true, i};
  }
  return MissionTime{false, key.SubIndex()};
}

// False also when either time is unknown or the two lines differ, so a mission that has already
// been reported as unplayable does not cause an ordering fault as well.
bool Later(std::optional<MissionTime> a, std::optional<MissionTime> b) {
  return a && b && a->main == b->main && a->rank > b->rank;
}

// Covers the regular and the premium cats alike: each needs its full number of missions, a box,
// colours, diary steps, a treasure condition and a cat book page.
void CheckCounts(const DesignTables& t, const Report& r) {
  Where missions{"tables/missions.yaml", 1};
  if (t.missions.size() != 105) r(missions, fmt::format("{} missions; the game has 105", t.missions.size()));
  for (CatType cat : CatTypeUtils::All) {
    int n = int(std::count_if(t.missions.begin(), t.missions.end(),
                              [&](auto& m) { return m.key.Requester() == cat; }));
    int want = MissionKeyUtils::GetMissionCount(cat);
    if (n != want) r(missions, fmt::format("{} has {} missions; it must have {}", Name(cat), n, want));
    if (!t.boxes.count(int(cat))) r({"tables/interiors", 0}, fmt::format("no box for {}", Name(cat)));
    if (!t.colorSchemes.count(int(cat)))
      r({"tables/cat_color_schemes.yaml", 1}, fmt::format("no colours for {}", Name(cat)));
    if (!t.diary.count(int(cat)))
      r({"tables/cat_diary.yaml", 1}, fmt::format("no diary steps for {}", Name(cat)));
    if (!t.treasureUnlock.count(int(cat)))
      r({"tables/treasure_unlock.yaml", 1}, fmt::format("no treasure condition for {}", Name(cat)));
    auto book = t.catBook.find(int(cat));
    if (book == t.catBook.end()) {
      r({"cats", 0}, fmt::format("the cat book has no page for {}", Name(cat)));
    } else if (book->second.missionStories != want) {
      r(book->second.at, fmt::format("{} mission stories for {}; it has {} missions",
                                     book->second.missionStories, Name(cat), want));
    }
  }
  if (t.premiumEvents != 0)
    r(t.premiumEventsAt, "this edition has no premium-cat events; the list stays empty");
}

void CheckCatUnlock(const DesignTables& t, const Report& r) {
  const auto& order = CatTypeUtils::RegularsInUnlockOrder;
  if (t.catUnlock.size() != order.size())
    r({"tables/cat_unlock.yaml", 1}, fmt::format("{} rows; one a regular cat, 22", t.catUnlock.size()));
  // The first row skips the update at the loop's end, so the second row is compared with -2 and
  // only the test for a negative value binds it. From then on equal values pass: two cats may move
  // in after the same main mission.
  int previous = -2;
  for (std::size_t i = 0; i < t.catUnlock.size(); ++i) {
    const auto& row = t.catUnlock[i];
    // The bound on i keeps surplus rows from reading past the unlock order; their number is
    // already reported above.
    if (i < order.size() && row.cat != order[i])
      r(row.at, fmt::format("row {} is {}; the unlock order has {} there", i, Name(row.cat), Name(order[i])));
    if (i == 0) {
      if (row.after != -1 || row.price != 0)
        r(row.at, "the first cat lives in the tower from the start: after -1, price 0");
      continue;
    }
    if (row.after < 0) r(row.at, fmt::format("{} must move in after a main mission", Name(row.cat)));
    if (row.after < previous)
      r(row.at, fmt::format("{} would move in before the cat above it", Name(row.cat)));
    previous = row.after;
    // The cat must be there before its first mission is up: with after 5, that mission may stand
    // at main index 6 or later, not at 5. A first mission absent from the order gives -1 and is
    // left to CheckMainOrder.
    int first = t.MainIndexOf(MissionKey::First(row.cat));
    if (first >= 0 && first <= row.after)
      r(row.at, fmt::format("{}'s first mission (main {}) comes before the cat can move in (after main {})",
                            Name(row.cat), first, row.after));
  }
}

void CheckMainOrder(const DesignTables& t, const Report& r) {
  if (t.mainMissions.size() != 89)
    r({"tables/main_missions.yaml", 1},
      fmt::format("{} main missions; the game has 89", t.mainMissions.size()));
  // Canonical keys identify missions here, both to catch repeats and to find the missing ones
  // after the loop.
  std::set<int> seen;
  for (const auto& row : t.mainMissions) {
    if (!row.key.IsMain())
      r(row.at, fmt::format("{} belongs to a premium cat's own line", row.key.ToString()));
    if (!seen.insert(row.key.ToCanonicalKey()).second)
      r(row.at, fmt::format("{} is listed twice", row.key.ToString()));
    if (row.key.SubIndex() > 0) {
      // Comparing with the direct predecessor is enough, because that one is compared with its own
      // in turn. If Cat:2 stands at index 10, Cat:1 must be found at an index below 10.
      int before = t.MainIndexOf(MissionKey(row.key.Requester(), row.key.SubIndex() - 1));
      if (before < 0 || before > t.MainIndexOf(row.key))
        r(row.at, fmt::format("{} comes before the cat's previous mission", row.key.ToString()));
    }
  }
  for (CatType cat : CatTypeUtils::RegularsInUnlockOrder)
    for (auto key : MissionKeyUtils::Traverse(cat))
      if (!seen.count(key.ToCanonicalKey()))
        r({"tables/main_missions.yaml", 1}, fmt::format("{} is missing from the main order", key.ToString()));
}

void CheckBoxes(const DesignTables& t, const Report& r) {
  // Ids are unique across all boxes, while the sort numbers below start afresh for each box.
  std::set<std::string> ids;
  for (const auto& [cat, box] : t.boxes) {
    if (box.interiors.size() > 31)
      r(box.at, fmt::format("{} interiors; a box holds at most 31", box.interiors.size()));
    if (box.interiors.empty()) r(box.at, "an empty box: a cat needs interiors for its missions");
    std::set<int> sorts;
    for (const auto& in : box.interiors) {
      if (!ids.insert(in.id).second) r(in.at, fmt::format("interior id '{}' is used twice", in.id));
      if (!sorts.insert(in.sort).second) r(in.at, fmt::format("sort {} is used twice in this box", in.sort));
      if (in.unlock) {
        // A main mission missing from the main order would leave the interior locked for good.
        if (!TimeOf(t, *in.unlock))
          r(in.at, fmt::format("'{}' unlocks with {}, which no one can play", in.id, in.unlock->ToString()));
        if (zintra::CatTypeUtils::IsPremium(box.cat) && in.unlock->Requester() != box.cat)
          r(in.at, fmt::format("'{}' is in a premium cat's box and must unlock with that cat's own missions",
                               in.id));
        if (zintra::CatTypeUtils::IsRegular(box.cat) && !in.unlock->IsMain())
          r(in.at, fmt::format("'{}' would wait for a premium cat's mission", in.id));
      }
      if (!in.needs.empty()) {
        // The lookup stays within this box and returns a pointer into its vector, so comparing
        // addresses detects an interior that needs itself. The needed interior may not unlock
        // later: if it comes with main 12, this one may not come with main 9 or be available from
        // the start.
        const InteriorRow* req = t.FindInterior(box.cat, in.needs);
        if (!req)
          r(in.at, fmt::format("'{}' needs unknown interior '{}' of this box", in.id, in.needs));
        else if (req == &in)
          r(in.at, fmt::format("'{}' needs itself", in.id));
        else if (req->unlock && (!in.unlock || Later(TimeOf(t, *req->unlock), TimeOf(t, *in.unlock))))
          r(in.at, fmt::format("'{}' needs '{}', which unlocks later", in.id, in.needs));
      }
    }
  }
}

// A mission may ask only for interiors the player can already get when it comes up, so each asked
// id is looked up in the requester's box and its unlock time is compared with the mission's own.
void CheckMissions(const DesignTables& t, const Report& r) {
  for (const auto& m : t.missions) {
    CatType cat = m.key.Requester();
    if (m.asks.empty()) r(m.at, fmt::format("{} asks for nothing", m.key.ToString()));
    if (m.asks.size() > 3)
      r(m.at, fmt::format("{} asks for {} interiors; at most 3", m.key.ToString(), m.asks.size()));
    auto when = TimeOf(t, m.key);
    for (const auto& id : m.asks) {
      const InteriorRow* in = t.FindInterior(cat, id);
      if (!in) {
        r(m.at,
          fmt::format("{} asks for '{}', which {}'s box does not have", m.key.ToString(), id, Name(cat)));
        continue;
      }
      // An interior available from the start fits any mission, and a mission without a place in
      // the main order has nothing to compare.
      if (!in->unlock || !when) continue;
      // Needs its own test because both ranks are equal and the comparison below refuses only a
      // greater one. The fault points at the interior's row, where the unlock is written.
      if (*in->unlock == m.key) {
        r(in->at,
          fmt::format("'{}' is locked behind {}, the mission that asks for it", id, m.key.ToString()));
        continue;
      }
      auto unlockAt = TimeOf(t, *in->unlock);
      // For a mission at main 20, an interior that unlocks with main 19 passes and one that
      // unlocks with main 25 is refused.
      if (unlockAt && unlockAt->main == when->main && unlockAt->rank > when->rank)
        r(m.at, fmt::format("{} asks for '{}', which unlocks later (with {})", m.key.ToString(), id,
                            in->unlock->ToString()));
    }
  }
}

void CheckSkinsGiftsChores(const DesignTables& t, const Report& r) {
  // Tower skins may stand in any order as long as none repeats. Board skins must stand at the
  // position of their key, which rules out repeats by itself.
  std::set<int> towers;
  for (const auto& s : t.towerSkins)
    if (!towers.insert(s.key).second) r(s.at, "tower skin listed twice");
  if (t.towerSkins.size() != 10)
    r({"tables/tower_skins.yaml", 1}, fmt::format("{} tower skins; the game has 10", t.towerSkins.size()));
  if (t.boardSkins.size() != 23)
    r({"tables/board_skins.yaml", 1}, fmt::format("{} board skins; the game has 23", t.boardSkins.size()));
  for (std::size_t i = 0; i < t.boardSkins.size(); ++i)
    if (t.boardSkins[i].key != int(i))
      r(t.boardSkins[i].at,
        fmt::format("board skin {} stands at position {}; rows go in key order",
                    zintra::NonogramSkinKeyUtils::ToStringFast(zintra::NonogramSkinKey(t.boardSkins[i].key)),
                    i));
  std::set<int> orders;
  for (std::size_t i = 0; i < t.gifts.size(); ++i) {
    const auto& g = t.gifts[i];
    if (g.key != int(i)) r(g.at, fmt::format("gift key {} at position {}", g.key, i));
    if (!orders.insert(g.order).second) r(g.at, fmt::format("gift order {} used twice", g.order));
    if (g.likes.empty() || g.likes.size() > 4) r(g.at, "a gift is liked by one to four cats");
    if (!TimeOf(t, g.unlock))
      r(g.at, fmt::format("gift unlocks with {}, which no one can play", g.unlock.ToString()));
  }
  if (!t.gifts.empty() && t.gifts[0].tier != 0) r(t.gifts[0].at, "gift 0 is the shop's free gift: tier 0");
  // Type and sub-key identify a chore together, so the same sub-key may occur under two types.
  std::set<std::pair<int, int>> chores;
  for (const auto& c : t.chores) {
    if (!chores.insert({c.type, c.sub}).second) r(c.at, "chore type and sub-key listed twice");
    // Types 0 and 2 are the positions of CleanRoom and CollectThings in the reader's list of type
    // names; each needs its own kind of asset.
    if (c.type == 0 && c.prefabs.empty()) r(c.at, "a clean-room chore needs item prefabs");
    if (c.type == 2 && c.sprites.empty()) r(c.at, "a collect-things chore needs item sprites");
  }
}

}  // namespace

// Defined in achievement_check.cpp; the signature must stay the same in both places or the link
// fails.
void CheckAchievements(const DesignTables& t, const Report& r);

// No check relies on an earlier one having passed, since each guards its own lookups. The order
// decides only the order in which faults are listed.
void CheckDesignTables(const DesignTables& t, const Report& r) {
  CheckCounts(t, r);
  CheckCatUnlock(t, r);
  CheckMainOrder(t, r);
  CheckBoxes(t, r);
  CheckMissions(t, r);
  CheckSkinsGiftsChores(t, r);
  CheckAchievements(t, r);
}

}  // namespace bake::tables
