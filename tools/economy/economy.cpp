/*
 * Plays the economy forward and records how it goes. Simulate alternates between Act, which spends
 * gold one step at a time until it falls short, and PlayLevel, which spends pencils, earns gold
 * and moves the time on. Both work on one Player, whose clock in seconds is shared by levels,
 * refills, cut-scenes and waits. Milestones in the Run start at -1 and are set once.
 */
#include "economy/economy.h"

#include <algorithm>
#include <map>
#include <set>

#include "modules/game_base/config.h"

namespace economy {

using bake::tables::DesignTables;
using zintra::CatType;
using zintra::CatTypeUtils;
using zintra::Config;
using zintra::MissionKey;

int LevelSeconds(bool hard, int index) {
  if (hard) return 300;
  if (index < 2) return 90;     // the tutorial boards, with their guide
  if (index < 24) return 60;    // 5x5 boards
  if (index < 120) return 120;  // 10x10 boards
  return 180;                   // 10x10 and 15x15
}

namespace {

struct Player {
  const DesignTables& t;
  Run run;
  long seconds = 0;
  int gold = Config::Newbie_Gold;
  int pencils = Config::Newbie_Pencil;
  long nextFill = -1;  // when the next pencil refills; -1 while full
  int normal = 0, hard = 0;
  std::set<int> cats{0};
  std::set<std::pair<int, int>> owned;  // (cat, interior index)
  std::map<int, int> done;              // completed missions by cat
  int missions = 0;
  int earned = 0;

  explicit Player(const DesignTables& tables) : t(tables) {}

  // Catches up with the clock, one pencil a pass, so a long gap can give several. A pencil due at
  // 900 is given only from 901 on, which is why a wait ends at nextFill + 1.
  void Refill() {
    const int max = Config::Pencil_RefillMax.GetValue();
    while (nextFill >= 0 && nextFill < seconds) {
      ++pencils;
      if (pencils >= max)
        nextFill = -1;
      else
        nextFill += Config::Pencil_RefillTime;
    }
  }

  // A reward may lift the count above the maximum. The timer stops then, and starts again once a
  // level takes the count below it.
  void Add(int p) {
    pencils += p;
    if (pencils >= Config::Pencil_RefillMax.GetValue()) nextFill = -1;
  }

  void PlayLevel() {
    bool isHard = normal >= 1716;
    int cost = isHard ? 2 : 1;
    Refill();
    while (pencils < cost) {  // wait for the refill
      if (seconds < 20 * 60) run.pencilWaits.push_back(seconds / 60.0);
      if (run.firstPencilWait < 0) run.firstPencilWait = seconds / 60.0;
      seconds = nextFill + 1;
      Refill();
    }
    pencils -= cost;
    // The timer starts when the pencils are spent, before the level's time is added, so playing
    // time counts towards the refill. A timer already running keeps its due time.
    if (nextFill < 0 && pencils < Config::Pencil_RefillMax.GetValue())
      nextFill = seconds + Config::Pencil_RefillTime;
    int index = isHard ? hard++ : normal++;
    seconds += LevelSeconds(isHard, index);
    int stars = 2;  // a first clear pays the base (full reward less 3) plus one gold a star
    int reward = (isHard ? Config::Nonogram_Reward_Hard : Config::Nonogram_Reward_Normal) - 3 + stars;
    int perTheme = isHard ? Config::Nonogram_LevelPerTheme_Hard : Config::Nonogram_LevelPerTheme_Normal;
    if (index % perTheme == perTheme - 1) reward += Config::NonogramThemeComplete_Reward.GetValue();
    gold += reward;
    earned += reward;
    ++run.levelsPlayed;
    Refill();
    run.samples.push_back(
        {run.levelsPlayed, seconds / 60.0, int(cats.size()), gold, pencils, missions, earned});
  }

  const bake::tables::MissionRow& Mission(MissionKey k) const { return t.missions[k.ToCanonicalKey()]; }

  // Buys what the next main mission asks for, completes it, or brings in its cat; false when only
  // more gold helps.
  bool Act() {
    // Rows are taken in table order and the first unfinished one decides: if its price is out of
    // reach, the player saves for it and no later row is tried.
    for (const auto& row : t.mainMissions) {
      MissionKey key = row.key;
      int cat = int(key.Requester());
      // The number done is also the next SubIndex: with 2 done, missions 0 and 1 are skipped and 2
      // is up. This needs each cat's missions in rising order from 0.
      if (done[cat] > key.SubIndex()) continue;
      if (!cats.count(cat)) {
        auto unlock =
            std::find_if(t.catUnlock.begin(), t.catUnlock.end(), [&](auto& u) { return int(u.cat) == cat; });
        if (gold < unlock->price) return false;
        gold -= unlock->price;
        cats.insert(cat);
        Add(Config::NewCat_Reward_Pencil.GetValue());
        seconds += 60;  // the arrival cut-scene
        run.arrivals.push_back({std::string(CatTypeUtils::ToStringFast(key.Requester())), run.levelsPlayed,
                                gold, seconds / 60.0});
        return true;
      }
      for (const auto& id : Mission(key).asks) {
        int index = -1;
        const auto* in = t.FindInterior(key.Requester(), id, &index);
        if (owned.count({cat, index})) continue;
        if (gold < in->price) return false;
        gold -= in->price;
        owned.insert({cat, index});
        seconds += 20;  // the shop and the delivery
        return true;
      }
      ++done[cat];
      ++missions;
      Add(Config::Mission_Reward_Pencil.GetValue());
      seconds += 30;  // the mission's scene
      if (run.firstMissionLevel < 0) run.firstMissionLevel = run.levelsPlayed;
      return true;
    }
    if (run.allMainDoneLevel < 0) run.allMainDoneLevel = run.levelsPlayed;
    return BuyRest();
  }

  // After the last main mission: the rest of every room, regular boxes first.
  bool BuyRest() {
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& [cat, box] : t.boxes) {
        if (CatTypeUtils::IsPremium(CatType(cat)) != (pass == 1)) continue;
        for (std::size_t i = 0; i < box.interiors.size(); ++i) {
          if (owned.count({cat, int(i)})) continue;
          // Stops at the first one it can't pay for instead of looking for a cheaper one, so
          // getting to the end of a pass means that its boxes are complete.
          if (gold < box.interiors[i].price) return false;
          gold -= box.interiors[i].price;
          owned.insert({cat, int(i)});
          return true;
        }
      }
      if (pass == 0 && run.allRegularInteriorsLevel < 0) run.allRegularInteriorsLevel = run.levelsPlayed;
    }
    if (run.allInteriorsLevel < 0) run.allInteriorsLevel = run.levelsPlayed;
    return false;
  }
};

}  // namespace

Run Simulate(const DesignTables& tables, int maxLevels) {
  Player p(tables);
  while (p.run.levelsPlayed < maxLevels && p.run.allInteriorsLevel < 0) {
    // Spends what it can before each level, the starting gold included. Act may finish the last
    // room here, hence the check before another level is played.
    while (p.Act()) {
    }
    if (p.run.allInteriorsLevel >= 0) break;
    p.PlayLevel();
  }
  return p.run;
}

}  // namespace economy
