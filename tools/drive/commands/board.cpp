// The puzzle board on screen, for tests that play a level: null while no level is open. The rect is
// the board's cells in window pixels; clues read as a player reads them (rows top first, each left to
// right; columns left first, each top to bottom); marks are a string a row, top first.
#include "drive/command.h"

#include <algorithm>

#include "engine/input/screen_point.h"
#include "engine/ui/canvas.h"
#include "features/nonogram_game/level/nonogram_game.h"
#include "features/nonogram_game/level/nonogram_level_starter.h"

namespace zintra::drive {
namespace {

using namespace nonogram;

eng::Json Clues(const LevelData& level, Lane lane, bool reverse) {
  auto list = eng::Json::Array();
  std::vector<int> numbers;
  for (LaneSpan s : level.Blocks()[lane]) numbers.push_back(s.Length());
  if (reverse) std::reverse(numbers.begin(), numbers.end());
  for (int n : numbers) list.Push(eng::Json(n));
  return list;
}

void Board(Call& call) {
  auto* context = NonogramLevelStarter::Current(call.app.GetLoop());
  auto* game = context ? context->GetObject().Get<NonogramGame>() : nullptr;
  if (!game || !context->GetObject().ActiveInHierarchy()) {
    call.answer.Set("board", eng::Json());
    return;
  }
  const auto& level = context->Level();
  const int n = level.Size();
  auto board = eng::Json::Object();
  board.Set("level", context->LevelKey().ToString());
  board.Set("size", n);

  // The cells' corners, through the canvas's camera to window pixels.
  auto& view = game->Board();
  auto* canvas = eng::Canvas::Of(view.GetObject());
  const auto& screen = call.app.GetInput().Screen();
  auto toWindow = [&](glm::vec2 local) {
    glm::vec2 world(view.GetTransform().LocalToWorld() * glm::vec4(local, 0, 1));
    glm::vec2 at = canvas && canvas->GetCamera() ? eng::WorldToCanvas(*canvas->GetCamera(), world) : world;
    return screen.CanvasToWindow(at);
  };
  glm::vec2 a = toWindow({0, 0}), b = toWindow({100.0f * n, 100.0f * n});
  auto rect = eng::Json::Array();
  for (float v : {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)})
    rect.Push(eng::Json(static_cast<double>(v)));
  board.Set("rect", std::move(rect));

  auto rows = eng::Json::Array(), cols = eng::Json::Array(), marks = eng::Json::Array();
  for (int y = n - 1; y >= 0; --y) {
    rows.Push(Clues(level, {LaneAxis::Horizontal, static_cast<std::uint8_t>(y)}, false));
    std::string line;
    for (int x = 0; x < n; ++x) {
      auto m = context->Board()[Coord{x, y}];
      line += m == FillState::Positive ? '#' : m == FillState::Negative ? 'x' : '.';
    }
    marks.Push(eng::Json(line));
  }
  for (int x = 0; x < n; ++x)
    cols.Push(Clues(level, {LaneAxis::Vertical, static_cast<std::uint8_t>(x)}, true));
  board.Set("rows", std::move(rows));
  board.Set("cols", std::move(cols));
  board.Set("marks", std::move(marks));
  const bool cross = game->ControlType() == NonogramControlType::Cross;
  FillState mode = cross ? game->CrossMode() : game->TouchMode();
  board.Set("mode", mode == FillState::Negative ? "cross" : "fill");
  call.answer.Set("board", std::move(board));
}

RegisterCommand board{"board", "board", 0, 0, Board};

}  // namespace
}  // namespace zintra::drive
