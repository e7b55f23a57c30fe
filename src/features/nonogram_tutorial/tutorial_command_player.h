// The lessons' own script commands, played on one level's board: waits for the player to fill the
// cells the script names, blinks of the board and of the clues, and the pointing overlays. Between
// waits no stroke changes the board; during one only the waited-for solution cells can be filled.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/templates/templates.h"
#include "features/nonogram_game/board/board_view.h"
#include "features/nonogram_game/board/clue_layer.h"
#include "features/nonogram_game/level/nonogram_game_context.h"
#include "features/nonogram_tutorial/tutorial_effects.h"
#include "modules/scenario/command_control.h"

namespace zintra::nonogram {

class NonogramScenarioCommandPlayer final : public scenario::IScenarioCommandPlayer {
 public:
  // Override-sorting orders that lift the board and its clues over the lesson's dim.
  static constexpr int kBoardLiftOrder = 27, kClueLiftOrder = 26;

  // `effectRoot` is where the overlays go, laid over the board in its own space; `dimmedLayer` is the
  // lesson's dim, which a blink lifts the board or the clues over while it is shown.
  NonogramScenarioCommandPlayer(NonogramGameContext& context, eng::Object& effectRoot,
                                eng::Templates& templates, eng::Object* dimmedLayer = nullptr);

  bool CanPlayCommand(const scenario::ScenarioCommand& command) override;
  eng::Task<scenario::CommandControl> PlayCommandAsync(scenario::CommandPtr command,
                                                       wirra::Container& container, CancelToken ct) override;
  void Cleanup() override;

  // What the effect tokens of the script stand for now (for a look from tests).
  bool HasEffect(const std::string& token) const { return _tokenMap.contains(token); }
  std::size_t EffectCount() const { return _tokenMap.size(); }
  static Lane ToLane(scenario::Lane lane) {
    return {lane.axis == scenario::LaneAxis::Horizontal ? LaneAxis::Horizontal : LaneAxis::Vertical,
            lane.index};
  }

 private:
  TutorialEffectPlayer& Effects();
  // Whitelists the waited-for solution cells and ends once all of them are filled.
  eng::Task<> WaitForCellsAsync(std::vector<int> cells, CancelToken ct);
  void Add(const std::string& token, std::function<void()> stop);
  void StopEffect(const std::optional<std::string>& token);
  void Lift(eng::Object& object, int order);
  static void Drop(eng::Object& object);

  NonogramGameContext& _context;
  eng::Ref<NonogramGameContext> _alive;
  eng::Ref<eng::Object> _effectRoot, _dimmedLayer;
  eng::Templates& _templates;
  eng::Ref<BoardView> _boardView;
  eng::Ref<BoardFill> _boardFill;
  eng::Ref<ClueLayer> _clueLayer;
  std::map<std::string, std::function<void()>> _tokenMap;
  std::shared_ptr<eng::Object> _catalogTree;
  std::unique_ptr<TutorialEffectPlayer> _effects;
};

}  // namespace zintra::nonogram
