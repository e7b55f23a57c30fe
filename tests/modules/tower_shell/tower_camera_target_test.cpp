/*
 * Feeds a resolver one scripted quest state per table row and compares the camera target it
 * returns. The test copies each row into a fresh Quests, which answers the resolver's questions
 * from plain fields, so no real quest system is needed. Some rows raise two conditions at once,
 * and the expected target shows which of them wins; the others raise one or none. A last check
 * gives the resolver no quest source.
 */
#include "modules/tower_shell/tower_camera_target.h"

#include <gtest/gtest.h>

namespace zintra {
namespace {

// The out parameters are written even when the answer is false, so a caller must go by the
// returned bool and not by the cat it finds there.
struct Quests final : ITowerCameraQuests {
  // The table fills this struct by position, so the order of the fields matters: {true, true,
  // false, CatType::Nerd} is a current, pending, unfulfilled mission asked for by Nerd.
  struct Mission {
    bool current = false, pending = false, fulfilled = false;
    CatType cat = CatType::Normal;
  } main, side;
  bool otherlandNews = false, catToUnlock = false, quest = false;
  QuestGoal goal = QuestGoal::None;
  CatType goalCat = CatType::Normal;
  bool TryGetCurrentMission(Line line, CatType& requester, bool& pending) override {
    const Mission& m = line == Line::Main ? main : side;
    requester = m.cat;
    pending = m.pending;
    return m.current;
  }
  bool IsFulfilled(Line line) override { return (line == Line::Main ? main : side).fulfilled; }
  bool HasOtherlandNews() override { return otherlandNews; }
  bool TryGetNextCatToUnlock(CatType& cat) override {
    cat = CatType::Rock;
    return catToUnlock;
  }
  bool TryResolveQuest(QuestGoal& g, CatType& cat) override {
    // The table has no column for goalCat, so it stays Normal, and that is the cat the totem row
    // expects.
    g = goal;
    cat = goalCat;
    return quest;
  }
};

TEST(TowerCameraTarget, TheFloorThatMattersMostComesFirst) {
  using M = Quests::Mission;
  using G = ITowerCameraQuests::QuestGoal;
  struct Case {
    const char* what;
    M main, side;
    bool news, unlock, quest;
    G goal;
    TowerCameraTarget target;
  };
  // Each kind of mission has its own cat, so the target tells which one won. In the first row
  // Shark means the side mission was chosen, where Nerd would have meant the main one.
  const M none{}, acceptable{true, true, false, CatType::Nerd}, completable{true, false, true, CatType::Boss},
      underway{true, false, false, CatType::Dino}, sideDone{true, false, true, CatType::Shark};
  const Case cases[] = {
      {"a side mission to complete beats a main one to accept", acceptable, sideDone, false, false, false,
       G::None, TowerCameraTarget::Cat(CatType::Shark)},
      {"a main mission to complete", completable, none, true, false, false, G::None,
       TowerCameraTarget::Cat(CatType::Boss)},
      {"news of the other land beats missions under way", underway, none, true, false, false, G::None,
       TowerCameraTarget::Lobby()},
      {"a main mission under way", underway, none, false, true, false, G::None,
       TowerCameraTarget::Cat(CatType::Dino)},
      {"a cat that can move in", none, none, false, true, false, G::None, TowerCameraTarget::MoveInBox()},
      {"a totem goal", none, none, false, false, true, G::Totem, TowerCameraTarget::Cat(CatType::Normal)},
      {"another quest", none, none, false, false, true, G::Other, TowerCameraTarget::TopBox()},
      {"nothing left to do", none, none, false, false, false, G::None, TowerCameraTarget::TopBox()},
  };
  for (const Case& c : cases) {
    auto quests = std::make_shared<Quests>();
    quests->main = c.main;
    quests->side = c.side;
    quests->otherlandNews = c.news;
    quests->catToUnlock = c.unlock;
    quests->quest = c.quest;
    quests->goal = c.goal;
    EXPECT_EQ(TowerCameraTargetResolver(quests).Resolve(), c.target) << c.what;
  }
  // A null source is accepted and gives the same target as a tower with nothing left to do.
  EXPECT_EQ(TowerCameraTargetResolver(nullptr).Resolve(), TowerCameraTarget::TopBox()) << "no quests yet";
}

}  // namespace
}  // namespace zintra
