/*
 * Turns a line of text into one command on a running game and answers with one JSON object.
 * Command objects in other files fill a table as the program starts; Execute splits the line,
 * looks up its first word there, checks the argument count and runs the command with a Call built
 * for that line. A command advances the game through Call::Step, in frames of fixed length, which
 * also gathers the figures for `stats`. What must last between lines (figures, finger, logged
 * errors) lives in Impl, and each answer empties the errors.
 */
#include "drive/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "alloc/allocation_counter.h"
#include "drive/command.h"
#include "engine/core/log.h"

namespace zintra::drive {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

// Made on first use, because the registering objects in other files are constructed in no fixed
// order. The keys are views, so a command's name must live as long as the program, as a literal
// does.
std::map<std::string_view, Command>& Commands() {
  static std::map<std::string_view, Command> commands;
  return commands;
}

// The words are views into the line, which must outlive them. Blanks in a row or at the ends give
// no empty words: "tap  10 20" gives three.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && space(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !space(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

// A name already in the table keeps its first command.
RegisterCommand::RegisterCommand(std::string_view name, std::string_view usage, std::size_t minArgs,
                                 std::size_t maxArgs, void (*run)(Call&)) {
  Commands().emplace(name, Command{name, usage, minArgs, maxArgs, run});
}

const Command* FindCommand(std::string_view name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (auto& [name, command] : Commands()) names.push_back(name);
  return names;
}

// The whole word must be a finite number: "12x", "inf" and "+5" are refused. The index is not
// checked, so the command's minArgs or the caller must make sure that the argument exists.
double Call::Number(std::size_t i, const char* what) const {
  double v = 0;
  std::string_view word = args[i];
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
    throw BadArguments(fmt::format("{} is not a number: \"{}\"", what, word));
  return v;
}

// The game sees 1/60 of a second a frame, however long it really took. A quit request ends the run
// early.
void Call::Step(int frames) {
  for (int i = 0; i < frames && !app.QuitRequested(); ++i) {
    auto allocations = AllocationCount();
    app.Step(kFrame);
    // Read before the figures are stored, so the growth of these vectors is not counted as the
    // game's.
    stats.allocations += AllocationCount() - allocations;
    auto end = Clock::now();
    // Both times were set by the driver's hooks during the app.Step above.
    stats.logicMs.push_back(
        std::chrono::duration<double, std::milli>(stats.logicEnd - stats.frameStart).count());
    stats.frameMs.push_back(std::chrono::duration<double, std::milli>(end - stats.frameStart).count());
    stats.mostDrawCalls = std::max(stats.mostDrawCalls, app.GetRenderer().Stats().drawCalls);
    ++stats.frames;
  }
}

struct Driver::Impl {
  // Guards the errors, which the log sink and Execute both write.
  std::mutex mutex;
  std::vector<std::string> errors;  // logged since the last answer
  int sink = 0;
  FrameStats stats;
  glm::vec2 finger{0};
  std::vector<eng::Scope> hooks;
};

Driver::Driver(AppOptions options) : _impl(std::make_unique<Impl>()) {
  // Added before the game is built, so errors logged during its start reach the first answer.
  _impl->sink = eng::AddLogSink([impl = _impl.get()](eng::LogLevel level, std::string_view line) {
    if (level != eng::LogLevel::Error && level != eng::LogLevel::Exception) return;
    std::scoped_lock lock(impl->mutex);
    impl->errors.emplace_back(line);
  });
  try {
    auto platform = std::make_unique<DriverPlatform>();
    // The game takes ownership below; this plain pointer stays for the commands.
    _platform = platform.get();
    _app = std::make_unique<GameApp>(std::move(options), std::move(platform));
  } catch (...) {
    // No destructor runs for a driver that never started: its sink would outlive the driver.
    eng::RemoveLogSink(_impl->sink);
    throw;
  }
  auto& loop = _app->GetLoop();
  loop.SetDrawing(false);  // until `draw on`; `shot` draws the frame it takes
  // Logic is everything before drawing; the frame is all of it.
  auto* stats = &_impl->stats;
  _impl->hooks.push_back(loop.AddHook(eng::Phase::Input, -100000,
                                      [stats](const eng::FrameTime&) { stats->frameStart = Clock::now(); }));
  _impl->hooks.push_back(loop.AddHook(eng::Phase::Layout, 100000,
                                      [stats](const eng::FrameTime&) { stats->logicEnd = Clock::now(); }));
}

Driver::~Driver() {
  // The order matters: the hooks go while their loop still exists, then the game, and the sink
  // last, so errors logged as the game closes still find Impl alive.
  _impl->hooks.clear();
  _app.reset();
  eng::RemoveLogSink(_impl->sink);
}

// A refused or failed command still gets a full answer. An error that was merely logged leaves
// "ok" true and shows only under "errors".
std::string Driver::Execute(std::string_view line) {
  auto answer = eng::Json::Object();
  answer.Set("ok", true);
  auto words = Split(line);
  auto fail = [&](const std::string& message) {
    // Overwrites the earlier true; fields the command had already set stay in the answer.
    answer.Set("ok", false);
    std::scoped_lock lock(_impl->mutex);
    _impl->errors.push_back(message);
  };

  try {
    if (words.empty()) throw BadArguments("empty command");
    const Command* command = FindCommand(words[0]);
    if (!command)
      throw BadArguments(
          fmt::format("unknown command \"{}\" (known: {})", words[0], fmt::join(CommandNames(), ", ")));
    // The command's own name does not count: "tap 1 2" has two arguments.
    std::size_t count = words.size() - 1;
    if (count < command->minArgs || count > command->maxArgs)
      throw BadArguments(fmt::format("usage: {}", command->usage));
    Call call{*_app, *_platform, std::span(words).subspan(1), answer, _impl->stats, _impl->finger};
    command->run(call);
  } catch (const BadArguments& e) {
    fail(e.what());
  } catch (const std::exception& e) {
    fail(fmt::format("{} failed: {}", words.empty() ? "" : words[0], e.what()));
  }

  if (_app->QuitRequested()) {
    _quit = true;
    answer.Set("quit", true);
  }
  auto errors = eng::Json::Array();
  {
    // Copied and cleared under one lock, so a line logged meanwhile waits for the next answer
    // instead of being lost.
    std::scoped_lock lock(_impl->mutex);
    for (auto& e : _impl->errors) errors.Push(e);
    _impl->errors.clear();
  }
  answer.Set("errors", std::move(errors));
  return answer.Dump();
}

}  // namespace zintra::drive
