// Touch strokes, the cross keys' cursor, the per-cell state texture and the completion wave, each
// apart from any screen.
#include <set>

#include <gtest/gtest.h>

#include "features/nonogram_game/board/board_render.h"
#include "features/nonogram_game/board/complete_fx.h"
#include "features/nonogram_game/input/cross_cursor.h"
#include "features/nonogram_game/input/stroke_builder.h"

namespace zintra::nonogram {
namespace {

constexpr auto L = LaneDirection::Left, R = LaneDirection::Right, U = LaneDirection::Up;

TEST(StrokeBuilder, TheFirstStepLocksTheAxis) {
  StrokeBuilder b(10);
  EXPECT_EQ(b.Down(0, {2, 7}), (Stroke{{2, 7}, L, 1}));
  EXPECT_FALSE(b.Down(1, {5, 5})) << "a second finger starts nothing";
  b.Up(1);
  EXPECT_TRUE(b.Tracking()) << "nor does its release end the first";
  b.Clear();
  EXPECT_FALSE(b.Down(0, {-1, 0})) << "a press off the board is ignored";
  EXPECT_FALSE(b.Drag(0, {0, 0})) << "and so is its drag";

  b.Down(0, {2, 2});
  // Lengths count both ends: x 2 to 5 is 5 - 2 + 1 = 4 cells, and y 2 to 3 is 2. Once the row is
  // locked, the finger's own y no longer matters.
  EXPECT_EQ(b.Drag(0, {5, 3}), (Stroke{{2, 2}, R, 4})) << "ax 4 > ay 2: horizontal";
  EXPECT_EQ(b.Drag(0, {5, 6}), std::nullopt) << "only across the locked axis: (5,2) is where it is";
  // This stroke starts at the cell the last one reached, not at the press, so x 5 to 3 makes three
  // cells with 5 among them again.
  EXPECT_EQ(b.Drag(0, {3, 2}), (Stroke{{5, 2}, L, 3})) << "back over the start turns the direction";
  EXPECT_EQ(b.Drag(0, {12, 2}), std::nullopt) << "off the board";
  b.Up(0);
  b.Down(0, {2, 2});
  // The new press frees the axis, which the earlier drag had locked to horizontal; both axes now
  // count 2 cells.
  EXPECT_EQ(b.Drag(0, {3, 3}), (Stroke{{2, 2}, U, 2})) << "a diagonal tie goes vertical";
}

TEST(CrossCursor, WrapsAndRepeatsAfterTheFirstPause) {
  CrossCursor c;
  c.Reset(10);
  EXPECT_EQ(c.Position(), (Coord{5, 5}));
  c.Reset(15);
  EXPECT_EQ(c.Position(), (Coord{7, 7}));
  c.Reset(10);
  // Four moves from x 5 stop at 9, the last column, so the press below, which steps at once, is
  // the one that wraps.
  for (int i = 0; i < 4; ++i) c.Move({1, 0});
  c.Press({1, 0});
  EXPECT_EQ(c.Position(), (Coord{0, 5})) << "right from the last column wraps";
  c.Release();
  for (int i = 0; i < 5; ++i) c.Move({0, -1});
  c.Press({0, -1});
  EXPECT_EQ(c.Position(), (Coord{0, 9}));
  // Frames of 0.25 s: the first repeat on the second frame, then one a frame, never two.
  int steps = 0;
  // Tick tells whether the cursor stepped. The time held grows to 0.25, 0.5, 0.75 and 1.0 s, so
  // frames two to four step once each.
  for (int f = 0; f < 4; ++f) steps += c.Tick(0.25f);
  EXPECT_EQ(steps, 3);
  c.Release();
  EXPECT_FALSE(c.Tick(1));
  // Short frames: steps at about 0.4, 0.5 and 0.6 s.
  c.Press({1, 0});
  std::vector<int> at;
  for (int f = 1; f <= 40; ++f)
    if (c.Tick(1 / 60.0f)) at.push_back(f);
  // 24 / 60 is 0.4 s, then 6 frames or 0.1 s lie between repeats; the fourth would fall on frame
  // 42, after the loop has ended.
  EXPECT_EQ(at, (std::vector<int>{24, 30, 36}));
}

TEST(BoardParamTex, TwoTexelsACellWithTheCornerWindows) {
  EXPECT_EQ(BoardCellUV::PositiveVariant(0, 5, 5), 0);
  EXPECT_EQ(BoardCellUV::PositiveVariant(4, 5, 5), 1);
  EXPECT_EQ(BoardCellUV::PositiveVariant(20, 5, 5), 2);
  EXPECT_EQ(BoardCellUV::PositiveVariant(24, 5, 5), 3);
  EXPECT_EQ(BoardCellUV::PositiveVariant(12, 5, 5), 4);
  std::vector<FillState> cells(100, FillState::Blank);
  cells[37] = FillState::Negative;
  auto data = BoardParamTex::BuildData(cells, 10, {0, 0, 1, 1}, {1, 0, 0, 1});
  EXPECT_EQ(data[37], (eng::Color32{255, 0, 0, 255}));
  // A cell's second texel lies 256 entries after its first, although the board is only 10 wide.
  EXPECT_EQ(data[256 + 37], (eng::Color32{124, 8, 0, 0}));
  EXPECT_EQ(data[0], (eng::Color32{0, 0, 0, 0}));
  EXPECT_EQ(data[256], (eng::Color32{232, 0, 0, 0})) << "a blank cell looks beyond the atlas";
  cells[1] = static_cast<FillState>(3);
  EXPECT_THROW(BoardParamTex::BuildData(cells, 10, {}, {}), std::out_of_range);
  // Grids: no thin line where a bold one is, none at all bold on a 5.
  EXPECT_EQ(GridMesh(15, 1, false).indices.size() / 6, 24u);
  // Six indices make a quad. A 15 has 14 inner lines each way, 2 of them bold: 2 * 2 = 4 bold
  // quads here, 2 * 12 = 24 thin ones above.
  EXPECT_EQ(GridMesh(15, 1, true).indices.size() / 6, 4u);
  EXPECT_EQ(GridMesh(10, 1, true).indices.size() / 6, 2u);
  EXPECT_EQ(GridMesh(5, 1, true).indices.size() / 6, 0u);
  EXPECT_EQ(&BoardMesh(10), &BoardMesh(10)) << "one mesh a size, for the run";
}

TEST(CompleteWave, ReachesEveryCellFromAnyCentre) {
  // The distance runs from the middle of the cell: from (7.5, 7.5) to a corner is 7.5 * sqrt(2) =
  // 10.6066.
  EXPECT_NEAR(CompleteWave::CalculateFarCornerDist(15, 7, 7), 10.6066, 1e-3);
  EXPECT_NEAR(CompleteWave::CalculateFarCornerDist(10, 0, 9), 13.435, 1e-3);
  EXPECT_EQ(CompleteWave::Table().front(), 0x02010005u);
  EXPECT_EQ(CompleteWave::Table().back(), 0x0E0D02A5u);
  std::vector<Rgba> pixels(225);
  // Every second index is filled and 15 is odd, which makes a checkerboard: cell 0 is filled and
  // cell 1 empty, as the last checks need.
  for (int i = 0; i < 225; i += 2) pixels[i] = {200, 100, 50, 255};
  LevelData level(pixels);
  for (Coord centre : {Coord{0, 0}, Coord{14, 14}, Coord{7, 3}}) {
    CompleteWave wave(level, std::vector<eng::Color>(225, eng::Color{0, 0, 1, 1}), centre, 1.4f);
    std::vector<eng::Color> tint(225, eng::Color{0, 0, 1, 1});
    std::set<int> reached;
    const float duration = 2.0f, end = wave.EndRadius();
    bool firstFrame = true;
    for (float t = 0; t <= duration;) {
      t += 1 / 60.0f;
      // The radius runs from -0.5 up to end; the clamp holds it there when the summed t passes the
      // duration.
      float r = (end + 0.5f) * std::clamp(t / duration, 0.0f, 1.0f) - 0.5f;
      wave.Step(r, [&](int cell, const eng::Color& c) { tint[cell] = c, reached.insert(cell); });
      if (firstFrame) EXPECT_EQ(reached, (std::set<int>{centre.ToIndex(15)})) << "only the centre at first";
      firstFrame = false;
    }
    wave.Finish([&](int cell, const eng::Color& c) { tint[cell] = c, reached.insert(cell); });
    EXPECT_EQ(reached.size(), 225u);
    EXPECT_EQ(tint[0], (eng::Color{200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1}))
        << "filled cells take the picture " << centre.ToString();
    EXPECT_EQ(tint[1].a, 0) << "the others fade out";
  }
}

}  // namespace
}  // namespace zintra::nonogram
