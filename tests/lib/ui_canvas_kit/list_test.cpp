/*
 * Tests the ListView's arithmetic, its reuse of item objects and the ListViewSnapper that brings
 * it to rest on an item. The fixture wires a horizontal list of 500 items to a ScrollRect but runs
 * no frame, so a test can look at the state before the first cull. From there a test either runs
 * frames or sets the scroll distance and calls Cull itself, then compares the names of the shown
 * items and the factory's counts. Item i covers 20 + 110 * i to 120 + 110 * i, and most expected
 * numbers follow from that.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "lib/ui_canvas_kit/lists/list_view.h"
#include "log_capture.h"

namespace zintra {
namespace {

// Items are named by the index they were last filled for; the factory counts what it was asked.
struct Factory final : IListViewItemFactory {
  eng::Scene* scene = nullptr;
  int created = 0, recycled = 0;
  eng::Object& CreateNew(int index, eng::RectTransform& parent) override {
    ++created;
    eng::Object& o = scene->CreateObject("item", &parent.GetObject(), true);
    static_cast<eng::RectTransform&>(o.GetTransform()).SetSize({100, 100});
    o.SetName(std::to_string(index));
    return o;
  }
  void Recycle(eng::Object& item, int index) override {
    ++recycled;
    item.SetName(std::to_string(index));
  }
};

// A horizontal list: items 100 wide, 10 apart, 20 in from the start, in a 300-wide viewport.
class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() {
    eng::Object& root = scene.CreateObject("Canvas", nullptr, true);
    root.Add<eng::Canvas>();
    eng::Object& view = scene.CreateObject("View", &root, true);
    static_cast<eng::RectTransform&>(view.GetTransform()).SetSize({300, 100});
    scroll = &view.Add<eng::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    eng::Object& content = scene.CreateObject("Content", &view, true);
    auto& rect = static_cast<eng::RectTransform&>(content.GetTransform());
    // Anchored and pivoted at the left edge, so the content extends to the right from the start of
    // the list.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
    rect.SetDirty();
    scroll->SetContent(&rect);
    list = &view.Add<ListView>();
    auto& type = list->Type();
    *static_cast<eng::Ref<eng::ScrollRect>*>(type.FindField("scrollRect")->address(list)) = *scroll;
    *static_cast<eng::Ref<eng::RectTransform>*>(type.FindField("content")->address(list)) = rect;
    list->PaddingStart = 20;
    list->Space = 10;
    factory.scene = &scene;
    list->Initialize(500, 100, factory);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (auto* item : list->GetShownItems()) names.push_back(item->Name());
    return names;
  }
  void Frame() { loop.Frame(1.0 / 60); }

  eng::Loop loop;
  eng::UiSystem ui{loop, nullptr};
  eng::Scene& scene = loop.CreateScene("Test");
  eng::ScrollRect* scroll = nullptr;
  ListView* list = nullptr;
  Factory factory;
};

TEST_F(ListViewTest, ShowsOnlyWhatReachesTheViewport) {
  EXPECT_FALSE(list->IsIndexInVisibleRange(0)) << "nothing is visible before the first cull";
  EXPECT_EQ(list->ContentSize(), 20 + 500 * 100 + 499 * 10);
  // The lower bound is not clamped: at distance 0 an item -1 would cover -90 to 10 and so reach
  // the viewport. At 121 item 0, which ends at 120, is gone. The last distance is 50, where the
  // viewport ends at 350, exactly where item 3 starts, and touching does not count as visible.
  struct Case {
    float dist;
    int min, max;
  } cases[] = {{0, -1, 2}, {95, 0, 3}, {121, 1, 3}, {20 + 110 * 2 + 100 - 300 + 10, 0, 2}};
  for (const Case& c : cases) EXPECT_EQ(list->VisibleRange(c.dist), std::make_pair(c.min, c.max)) << c.dist;
  Frame();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "1", "2"}));
  // The position is the middle of the item: 20 of padding, one step of 110 and half a width.
  EXPECT_EQ(list->CalculateItemPos2(1), glm::vec2(20 + 110 + 50, 0));
}

TEST_F(ListViewTest, ScrollingByOneItemPassesAnObjectRoundWithoutThePool) {
  Frame();
  list->SetContentPosByDist(121);
  list->Cull();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(factory.created, 3) << "item 0's object became item 3";
  EXPECT_EQ(list->PooledCount(), 0);

  // At distance 22000 the viewport ends at 22300, so four items reach it: 199 still covers up to
  // 22010 and 202 starts at 22240.
  list->SetContentPosByDist(110 * 200);  // far away: the shown objects are refilled in place
  list->Cull();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"199", "200", "201", "202"}));
  EXPECT_EQ(factory.created, 4) << "three refilled in place, one more made";

  // With false the list keeps the range it last showed, so the next Cull sees no change. With true
  // it forgets the range and Cull fills it again.
  list->PurgeShownItems(false);
  list->Cull();
  EXPECT_TRUE(Shown().empty()) << "the range did not change, so nothing is rebuilt";
  list->PurgeShownItems(true);
  list->Cull();
  EXPECT_EQ(Shown().size(), 4u);
  EXPECT_EQ(factory.created, 4) << "rebuilt from the pool";
}

TEST_F(ListViewTest, AnItemPastTheEndShowsNothingAndLogsOnce) {
  Frame();
  eng::test::LogCapture log;
  EXPECT_EQ(list->GetShownItemOrDefault(500), nullptr);
  EXPECT_EQ(list->GetShownItemOrDefault(900), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no item 500 in a list of 500"), std::string::npos) << log.lines[0];
}

TEST_F(ListViewTest, NearestItemAndSnapOffsets) {
  // Exactly half way between two items the even index wins: 2.5 gives 2 and 3.5 gives 4.
  list->SetContentPosByDist(110 * 2.5f);
  EXPECT_EQ(list->CalculateItemIndexNearFirstPlace(), 2);
  list->SetContentPosByDist(110 * 3.5f);
  EXPECT_EQ(list->CalculateItemIndexNearFirstPlace(), 4);
  // Without speed the offset is 150 * ln 2 / 110, about 0.95, which truncates to 0: the list stays
  // on its item.
  EXPECT_EQ(ListViewSnapper::CalculateSnapItemOffset(110, 0), static_cast<int>(150 * std::log(2.0f) / 110));
  EXPECT_GT(ListViewSnapper::CalculateSnapItemOffset(110, -3000), 1) << "a fling left moves on";
  EXPECT_LT(ListViewSnapper::CalculateSnapItemOffset(110, 3000), -1);
  // Snap distances are clamped to the scrollable range. Item 499 would need 499 * 110 = 54890, but
  // the content ends at 55010 and the viewport takes 300, which leaves 54710.
  EXPECT_EQ(list->GetSnapDist(-3), 0);
  EXPECT_EQ(list->GetSnapDist(499), list->ContentSize() - 300);
}

TEST_F(ListViewTest, TheSnapperSpringsToTheItemAndSaysSo) {
  eng::Object& view = scroll->GetObject();
  auto& snapper = view.Add<ListViewSnapper>();
  *static_cast<eng::Ref<ListView>*>(snapper.Type().FindField("listView")->address(&snapper)) = *list;
  struct Listener final : IListViewSnapListener {
    std::vector<int> nearest, finished;
    void OnNearestItemChanged(int i, eng::Object*) override { nearest.push_back(i); }
    void OnSnapFinished(int i, eng::Object*) override { finished.push_back(i); }
  } listener;
  snapper.Listener = &listener;
  Frame();
  Frame();
  snapper.StartSnap(7);
  // The bound of 240 frames makes a snap that never settles fail the test instead of hanging it.
  for (int i = 0; i < 240 && snapper.IsSnapping(); ++i) Frame();
  EXPECT_FALSE(snapper.IsSnapping());
  EXPECT_FLOAT_EQ(list->GetContentDist(), 110 * 7);
  ASSERT_FALSE(listener.finished.empty());
  EXPECT_EQ(listener.finished.back(), 7);
  EXPECT_EQ(listener.nearest.back(), 7);
}

}  // namespace
}  // namespace zintra
