/*
 * Plays a lesson's script commands against one level's board. PlayCommandAsync picks the branch by
 * the command's exact type: the two waits suspend until the player has filled the named cells, the
 * blinks restyle the board and clues, and the pointing commands draw overlays through a
 * TutorialEffectPlayer made on first use. Overlays are remembered in _tokenMap as a name and a
 * callback that takes the drawing away, so StopEffect can end one or all without knowing its kind.
 * Cleanup undoes whatever a play left behind. The level can go before the player does, so _alive
 * is checked before _context is touched in the waits, at the start of a command and in Cleanup.
 */
#include "features/nonogram_tutorial/tutorial_command_player.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "modules/scenario/commands.h"

namespace zintra::nonogram {

namespace {

using namespace zintra::scenario;

// Matches the exact dynamic type, so a class derived from T gives null. The equal typeid is what
// makes the static_cast valid.
template <typename T>
const T* As(const ScenarioCommand& command) {
  return typeid(command) == typeid(T) ? static_cast<const T*>(&command) : nullptr;
}

constexpr const char* kArrowTokenPrefix = "TutorialEffect_";

}  // namespace

// The view, its fill and the clue layer are looked up once here. One that isn't found leaves its
// Ref empty, and the blink branches then skip that piece instead of failing.
NonogramScenarioCommandPlayer::NonogramScenarioCommandPlayer(NonogramGameContext& context,
                                                             eng::Object& effectRoot,
                                                             eng::Templates& templates,
                                                             eng::Object* dimmedLayer)
    : _context(context), _alive(context), _effectRoot(effectRoot), _templates(templates) {
  if (dimmedLayer) _dimmedLayer = eng::Ref<eng::Object>(*dimmedLayer);
  auto& activity = context.GetObject();
  if (auto* view = activity.GetInChildren<BoardView>(true)) {
    _boardView = eng::Ref<BoardView>(*view);
    if (auto* fill = view->GetObject().GetInChildren<BoardFill>(true))
      _boardFill = eng::Ref<BoardFill>(*fill);
  }
  if (auto* clues = activity.GetInChildren<ClueLayer>(true)) _clueLayer = eng::Ref<ClueLayer>(*clues);
}

// Has to list the same types as the branches of PlayCommandAsync: a type accepted here without a
// branch there would reach the throw at its end.
bool NonogramScenarioCommandPlayer::CanPlayCommand(const ScenarioCommand& c) {
  return As<NonogramWaitLaneToBeCompleteScenarioCommand>(c) ||
         As<NonogramWaitCoordsToBeCompleteScenarioCommand>(c) ||
         As<NonogramBlinkBoardFillStartScenarioCommand>(c) ||
         As<NonogramBlinkBoardFillEndScenarioCommand>(c) || As<NonogramBlinkClueStartScenarioCommand>(c) ||
         As<NonogramBlinkClueEndScenarioCommand>(c) || As<NonogramPlayLaneHighlightScenarioCommand>(c) ||
         As<NonogramPlayLaneArrowScenarioCommand>(c) || As<NonogramPlayBlockHighlightScenarioCommand>(c) ||
         As<NonogramPlayCellHighlightScenarioCommand>(c) || As<NonogramPlayTouchGuideScenarioCommand>(c) ||
         As<NonogramStopEffectScenarioCommand>(c);
}

// Built on the first overlay, so a script that draws none never builds the catalog. The effect
// player keeps only a reference to the catalog, so _catalogTree holds the tree for as long as the
// player exists. The board size is read once, at this point.
TutorialEffectPlayer& NonogramScenarioCommandPlayer::Effects() {
  if (!_effects) {
    if (!_effectRoot) throw eng::DeadRefError("the board's effect root");
    _catalogTree = _templates.Build(TutorialEffectCatalog::kAddress);
    auto& catalog = _catalogTree->GetRequired<TutorialEffectCatalog>();
    _effects =
        std::make_unique<TutorialEffectPlayer>(*_effectRoot, catalog, _templates, _context.Board().Size());
  }
  return *_effects;
}

// Takes over the duty to remove an overlay that is already drawn. That is why a taken token runs
// `stop` before throwing: otherwise nothing would be left that could remove the new overlay.
void NonogramScenarioCommandPlayer::Add(const std::string& token, std::function<void()> stop) {
  if (_tokenMap.contains(token)) {
    stop();  // what was just drawn goes again: the script's token is taken
    throw std::invalid_argument("tutorial effect token already live: " + token);
  }
  _tokenMap.emplace(token, std::move(stop));
}

// No token, or an empty one, stops everything. In both cases the entries leave _tokenMap before a
// callback runs, so the map never offers an effect that is already being stopped.
void NonogramScenarioCommandPlayer::StopEffect(const std::optional<std::string>& token) {
  if (!token || token->empty()) {
    auto all = std::move(_tokenMap);
    // A moved-from map is only guaranteed to be valid, not empty, hence the explicit clear.
    _tokenMap.clear();
    for (auto& [name, stop] : all) stop();
    return;
  }
  auto it = _tokenMap.find(*token);
  if (it == _tokenMap.end()) throw std::out_of_range("no tutorial effect under the token " + *token);
  auto stop = std::move(it->second);
  _tokenMap.erase(it);
  stop();
}

void NonogramScenarioCommandPlayer::Lift(eng::Object& object, int order) {
  // Only the dim needs climbing over; a sorting canvas of its own would also rank the board's
  // touch area over everything else on the screen.
  if (!_dimmedLayer || !_dimmedLayer->ActiveSelf()) return;
  // An existing canvas is reused, so lifting an object twice adds no second one.
  auto* canvas = object.Get<eng::Canvas>();
  if (!canvas) canvas = &object.Add<eng::Canvas>();
  canvas->overrideSorting = true;
  // Above the level it belongs to, in the level's own sorting layer.
  const auto* level = eng::Canvas::Of(_context.GetObject());
  // With the level at order 10 the board lands at 37 and the clues at 36. A level without a canvas
  // counts as 0.
  canvas->sortingOrder = (level ? level->EffectiveOrder() : 0) + order;
}

void NonogramScenarioCommandPlayer::Drop(eng::Object& object) {
  if (auto* canvas = object.Get<eng::Canvas>()) canvas->Destroy();
}

// Polls once a frame until every listed cell is Positive. An empty list, such as a lane with no
// solution cells, or cells already filled, ends it after the first frame. The whitelist is emptied
// on completion and on cancellation, so the cells of one wait don't stay open into the next.
eng::Task<> NonogramScenarioCommandPlayer::WaitForCellsAsync(std::vector<int> cells, CancelToken ct) {
  auto& whitelist = _context.Model().Whitelist();
  for (int cell : cells) whitelist.Add(cell);
  // A copy in the coroutine's own frame, so the check after each resume reads no member of the
  // player.
  auto alive = _alive;
  while (true) {
    bool cancelled = false;
    try {
      co_await eng::NextFrame();
    } catch (const eng::CancelledError&) {
      // Only noted here, because the level's life has to be checked before the whitelist can be
      // cleared. Both forms of cancellation, the exception and the token, then leave through the
      // same branch below.
      cancelled = true;
    }
    if (!alive) throw eng::CancelledError();
    if (cancelled || ct.IsCancelled()) {
      whitelist.Clear();
      throw eng::CancelledError();
    }
    const auto& board = _context.Board();
    bool done = true;
    for (int cell : cells) done = done && board[cell] == FillState::Positive;
    if (done) {
      whitelist.Clear();
      co_return;
    }
  }
}

// Only the two waits suspend in this body; the other branches start or stop something and return.
// The command comes in by value, so the coroutine frame keeps its own pointer and `c` stays usable
// across a wait.
eng::Task<CommandControl> NonogramScenarioCommandPlayer::PlayCommandAsync(CommandPtr command,
                                                                          wirra::Container&, CancelToken ct) {
  const ScenarioCommand& c = *command;
  if (!_alive) throw eng::DeadRefError("NonogramGameContext");
  const int n = _context.Board().Size();
  const LevelData& level = _context.Level();
  if (const auto* wait = As<NonogramWaitLaneToBeCompleteScenarioCommand>(c)) {
    // Only the lane's solution cells are waited for. In a lane of 5 with Fill at positions 1 and
    // 3, two cells go to the whitelist and the other three are left out.
    const Lane lane = ToLane(wait->Lane_);
    std::vector<int> cells;
    for (int p = 0; p < n; ++p)
      if (int cell = lane.GetIndex(p, n); level[cell] == CellType::Fill) cells.push_back(cell);
    co_await WaitForCellsAsync(std::move(cells), ct);
    co_return CommandControl{};
  }
  if (const auto* wait = As<NonogramWaitCoordsToBeCompleteScenarioCommand>(c)) {
    const Lane lane = ToLane(wait->Lane_);
    std::vector<int> cells;
    for (int p : wait->Indexes) {
      // Positions run from 0 to n - 1, so 10 in a lane of 10 throws. The whole list is checked
      // before the wait begins, so a bad one leaves the whitelist untouched.
      if (p < 0 || p >= n) throw std::out_of_range(fmt::format("position {} of a lane of {}", p, n));
      if (int cell = lane.GetIndex(p, n); level[cell] == CellType::Fill) cells.push_back(cell);
    }
    co_await WaitForCellsAsync(std::move(cells), ct);
    co_return CommandControl{};
  }
  if (As<NonogramBlinkBoardFillStartScenarioCommand>(c)) {
    if (_boardView) Lift(_boardView->GetObject(), kBoardLiftOrder);
    if (_boardFill) {
      auto& object = _boardFill->GetObject();
      auto* group = object.Get<eng::CanvasGroup>();
      if (!group) group = &object.Add<eng::CanvasGroup>();
      // A repeated start first ends the running fade and returns to full alpha, so the blink
      // swings between 1 and 0.5 again, a quarter second each way, until it is ended.
      eng::Tweens::Kill(*group);
      group->alpha = 1;
      eng::Tweens::Fade(*group, 0.5f, 0.25f)
          .SetLoops(-1, eng::LoopType::Yoyo)
          .SetEase(eng::EaseType::InOutExpo);
    }
    co_return CommandControl{};
  }
  if (As<NonogramBlinkBoardFillEndScenarioCommand>(c)) {
    if (_boardView) Drop(_boardView->GetObject());
    // Removing the group takes its alpha with it, so the fill isn't left half faded.
    if (_boardFill)
      if (auto* group = _boardFill->GetObject().Get<eng::CanvasGroup>()) group->Destroy();
    co_return CommandControl{};
  }
  if (As<NonogramBlinkClueStartScenarioCommand>(c)) {
    // Both are lifted for a clue blink, the board one order above the clues. The end command drops
    // both again.
    if (_boardView) Lift(_boardView->GetObject(), kBoardLiftOrder);
    if (_clueLayer) {
      Lift(_clueLayer->GetObject(), kClueLiftOrder);
      _clueLayer->PlayBlink();
      _clueLayer->SetBackgroundMaterialMultiply();
    }
    co_return CommandControl{};
  }
  if (As<NonogramBlinkClueEndScenarioCommand>(c)) {
    if (_boardView) Drop(_boardView->GetObject());
    if (_clueLayer) {
      Drop(_clueLayer->GetObject());
      _clueLayer->StopBlink();
      _clueLayer->UnsetBackgroundMaterialMultiply();
    }
    co_return CommandControl{};
  }
  if (const auto* light = As<NonogramPlayLaneHighlightScenarioCommand>(c)) {
    const Lane lane = ToLane(light->Lane_);
    // A spotlight under a token already shown gives way to the new one.
    if (auto it = _tokenMap.find(light->Token); it != _tokenMap.end()) {
      // The old callback also ends the clue layer's lane highlight, so it has to run before
      // StartHighlightLane below; afterwards it would switch off the new one.
      auto previous = std::move(it->second);
      _tokenMap.erase(it);
      previous();
    }
    if (_clueLayer) _clueLayer->StartHighlightLane(lane);
    const auto token = Effects().PlayLaneHighlight(lane);
    auto clues = _clueLayer;
    // The callback holds its own Ref to the clue layer and tests it, since the layer may be gone
    // by then. IsLive guards Stop, which throws for a number no longer registered.
    _tokenMap.emplace(light->Token, [this, clues, token] {
      if (clues) clues->StopHighlightLane();
      if (_effects && _effects->IsLive(token)) _effects->Stop(token);
    });
    co_return CommandControl{};
  }
  if (const auto* arrow = As<NonogramPlayLaneArrowScenarioCommand>(c)) {
    const auto token = Effects().PlayLaneArrow(ToLane(arrow->Lane_));
    // The command carries no token, so the name is made from the overlay's number. Numbers are
    // shared by all kinds: an arrow drawn after one block frame and one cell frame gets number 2
    // and the name "TutorialEffect_2".
    Add(kArrowTokenPrefix + std::to_string(token), [this, token] {
      if (_effects && _effects->IsLive(token)) _effects->Stop(token);
    });
    co_return CommandControl{};
  }
  if (const auto* block = As<NonogramPlayBlockHighlightScenarioCommand>(c)) {
    // Checked before drawing, so a repeated token throws with nothing put on the board. Unlike a
    // lane highlight, a block doesn't replace the one shown.
    if (_tokenMap.contains(block->Token))
      throw std::invalid_argument("tutorial effect token already live: " + block->Token);
    const LaneSpan span{block->Block.begin, block->Block.end};
    const auto token =
        Effects().PlayBlockHighlight(ToLane(block->Lane_), span, block->Reverse, block->ColorIndex);
    Add(block->Token, [this, token] {
      if (_effects && _effects->IsLive(token)) _effects->Stop(token);
    });
    co_return CommandControl{};
  }
  if (const auto* cell = As<NonogramPlayCellHighlightScenarioCommand>(c)) {
    if (_tokenMap.contains(cell->Token))
      throw std::invalid_argument("tutorial effect token already live: " + cell->Token);
    const auto token = Effects().PlayCellHighlight({cell->Coord_.x, cell->Coord_.y});
    Add(cell->Token, [this, token] {
      if (_effects && _effects->IsLive(token)) _effects->Stop(token);
    });
    co_return CommandControl{};
  }
  if (const auto* guide = As<NonogramPlayTouchGuideScenarioCommand>(c)) {
    if (_tokenMap.contains(guide->Token))
      throw std::invalid_argument("tutorial effect token already live: " + guide->Token);
    const Lane lane = ToLane(guide->Lane_);
    // The two indexes are positions along the lane: 1 to 4 on row 2 runs from cell (1, 2) to (4,
    // 2), on column 2 from (2, 1) to (2, 4).
    const auto token = Effects().PlayTouchGuide(TutorialEffectGeometry::CoordOf(lane, guide->FromIndex),
                                                TutorialEffectGeometry::CoordOf(lane, guide->ToIndex));
    Add(guide->Token, [this, token] {
      if (_effects && _effects->IsLive(token)) _effects->Stop(token);
    });
    co_return CommandControl{};
  }
  if (const auto* stop = As<NonogramStopEffectScenarioCommand>(c)) {
    StopEffect(stop->Token);
    co_return CommandControl{};
  }
  throw std::out_of_range("not a puzzle command: " + c.ToString());
}

// Can follow a play that stopped anywhere, so each step copes with having nothing to undo: Drop
// ignores an object without a canvas, and the fill's group is looked up before it is destroyed.
void NonogramScenarioCommandPlayer::Cleanup() {
  if (!_alive) return;  // the level went first, and everything drawn on it with it
  _context.completeBlockFlag.Unset(this);
  auto& whitelist = _context.Model().Whitelist();
  whitelist.Clear();
  whitelist.SetEnabled(false);
  if (_boardView) Drop(_boardView->GetObject());
  if (_boardFill)
    if (auto* group = _boardFill->GetObject().Get<eng::CanvasGroup>()) group->Destroy();
  if (_clueLayer) {
    Drop(_clueLayer->GetObject());
    _clueLayer->StopBlink();
    // A play that ends during a clue blink leaves the strips in their own colours too.
    _clueLayer->UnsetBackgroundMaterialMultiply();
  }
  if (!_tokenMap.empty()) StopEffect(std::nullopt);
}

}  // namespace zintra::nonogram
