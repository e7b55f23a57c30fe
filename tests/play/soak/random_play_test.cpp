// Random play of the whole game: taps on what a finger can reach and anywhere else, drags, back keys,
// focus lost and regained, wall-clock jumps and waits, from a seed the failure names. No answer may
// carry an error line, the live objects and tasks may not grow from one quiet point to the next
// beyond what the screens themselves hold, and no command may pass its frame budget (a watchdog
// ends the run on a hang). ZINTRA_SOAK=1 plays for minutes; otherwise one short game.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "play.h"

namespace zintra::play {
namespace {

using Clock = std::chrono::steady_clock;

bool Soaking() {
  const char* soak = std::getenv("ZINTRA_SOAK");
  return soak && std::string(soak) == "1";
}

// Ends the process, naming the command, when one runs past the budget: a hang never ends a test
// by itself, and the frames already run say nothing of it.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds budget) : _budget(budget), _thread([this] { Watch(); }) {}
  ~Watchdog() {
    _done = true;
    _thread.join();
  }
  void Begin(const std::string& command) {
    std::scoped_lock lock(_mutex);
    _command = command;
    _since = Clock::now();
    _busy = true;
  }
  void End() { _busy = false; }

 private:
  void Watch() {
    while (!_done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::scoped_lock lock(_mutex);
      if (_busy && Clock::now() - _since > _budget) {
        std::fprintf(stderr, "hang: \"%s\" ran past %lld s\n", _command.c_str(),
                     static_cast<long long>(_budget.count()));
        std::abort();
      }
    }
  }
  std::chrono::seconds _budget;
  std::mutex _mutex;
  std::string _command;
  Clock::time_point _since;
  std::atomic<bool> _busy{false}, _done{false};
  std::thread _thread;
};

// The live counts at a quiet point, and the screen they were read on: a tower holds many more
// objects than the title, so only counts of one screen are compared.
struct Counts {
  std::string screen;
  std::int64_t objects, tasks;
};

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed)
      : _seed(seed), _random(seed), _watchdog(std::chrono::seconds(60)) {
    Start();
  }

  // One random action; false once the test has failed.
  bool Act() {
    int roll = Pick(0, 99);
    if (roll < 35) return TapTarget();
    if (roll < 50) return Do(fmt::format("tap {} {}", Pick(0, _width - 1), Pick(0, _height - 1)));
    if (roll < 60) return Drag();
    if (roll < 68) return Do("key back");
    if (roll < 73)
      return Do("focus 0") && Do(fmt::format("wait {:.2f}", Pick(0, 300) / 100.0)) && Do("focus 1");
    if (roll < 78) return Do(fmt::format("clock {}", Pick(0, 4) == 0 ? -Pick(1, 7200) : Pick(1, 3 * 86400)));
    // Drawing costs most of a frame on a machine without a GPU: only the long run switches it on.
    if (roll < 81) return Do(Pick(0, 1) && Soaking() ? "draw on" : "draw off");
    return Do(fmt::format("wait {:.2f}", Pick(5, 300) / 100.0));
  }

  // Lets everything settle, then records the live counts and the frame figures since the last one.
  bool Quiet() {
    if (!Do("wait 3")) return false;
    auto stats = _game->Do("stats");
    double p99 = stats.Get("frame_ms").Get("p99").AsDouble();
    if (p99 > kFrameBudgetMs) return Fail(fmt::format("a frame took {:.0f} ms (p99)", p99));
    _quiet.push_back({Screen(), stats.Get("objects").AsInt(), stats.Get("tasks").AsInt()});
    return true;
  }

  // Growth: on each screen, the later half of its quiet points may not hold more than the earlier
  // half did, beyond a margin for a popup or a pool first reached late.
  void CheckGrowth() const {
    std::map<std::string, std::vector<Counts>> byScreen;
    for (const auto& q : _quiet) byScreen[q.screen].push_back(q);
    for (const auto& [screen, points] : byScreen) {
      if (points.size() < 4) continue;
      auto most = [&](std::size_t from, std::size_t to, auto field) {
        std::int64_t m = 0;
        for (std::size_t i = from; i < to; ++i) m = std::max(m, points[i].*field);
        return m;
      };
      std::size_t half = points.size() / 2;
      for (auto [field, name] :
           {std::pair{&Counts::objects, "objects"}, std::pair{&Counts::tasks, "tasks"}}) {
        auto before = most(0, half, field), after = most(half, points.size(), field);
        EXPECT_LE(after, before + before / 4 + 10)
            << name << " grew from " << before << " to " << after << " between quiet points on the " << screen
            << " (seed " << _seed << ")\n"
            << History();
      }
    }
  }

  bool Failed() const { return _failed; }
  std::string Summary() const {
    std::string counts;
    for (auto& q : _quiet) counts += fmt::format(" {} {}/{}", q.screen, q.objects, q.tasks);
    return fmt::format("{} starts, {}x{}, objects/tasks at quiet points:{}", _starts, _width, _height,
                       counts);
  }

 private:
  static constexpr double kFrameBudgetMs = 1000;

  void Start() {
    // Windows of other shapes too: the portrait picture is letterboxed, and taps must still land.
    constexpr std::pair<int, int> kSizes[] = {{540, 960}, {720, 1280}, {600, 800}, {480, 1040}};
    std::tie(_width, _height) = kSizes[Pick(0, 3)];
    AppOptions options;
    options.seed = _seed;
    options.width = _width;
    options.height = _height;
    _game.reset();  // one game at a time: the one that quit ends first
    _game = std::make_unique<Game>(options);
    // The quit prompt pools its popup and a touch block on first use, for the rest of the run: reach
    // it once before anything is counted, so that a pool made late is not taken for growth.
    for (const char* warm : {"wait 1", "key back", "wait 0.5", "key back", "wait 0.5"}) _game->Do(warm);
    ++_starts;
  }

  // Which screen the player is on: a board, the tower, or the title. Read right after the stats,
  // with no frame run between, so no error line can slip past the answers' check.
  std::string Screen() {
    if (!_game->Do("board").Get("board").IsNull()) return "level";
    auto texts = _game->Do("texts").Get("texts");
    for (std::size_t i = 0; i < texts.Size(); ++i)
      if (const auto path = texts.At(i).Get("path").AsString();
          path.starts_with("TowerScene") || path.starts_with("TowerHudCanvas"))
        return "tower";
    return "title";
  }

  int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

  bool TapTarget() {
    auto answer = _game->Do("targets");
    auto targets = answer.Get("targets");
    if (targets.Size() == 0) return Do("wait 0.5");
    auto target = targets.At(static_cast<std::size_t>(Pick(0, static_cast<int>(targets.Size()) - 1)));
    _history.push_back("  (" + target.Get("path").AsString() + ")");
    return Do(fmt::format("tap {:.0f} {:.0f}", target.Get("x").AsDouble(), target.Get("y").AsDouble()));
  }

  bool Drag() {
    int x = Pick(0, _width - 1), y = Pick(0, _height - 1);
    if (!Do(fmt::format("down {} {}", x, y))) return false;
    for (int i = Pick(1, 8); i > 0; --i) {
      x = std::clamp(x + Pick(-120, 120), 0, _width - 1);
      y = std::clamp(y + Pick(-120, 120), 0, _height - 1);
      if (!Do(fmt::format("move {} {}", x, y))) return false;
    }
    return Do("up");
  }

  bool Do(const std::string& command) {
    _history.push_back(command);
    if (_history.size() > 40) _history.pop_front();
    _watchdog.Begin(command);
    auto answer = _game->Do(command);
    _watchdog.End();
    if (!answer.Get("ok").AsBool() || answer.Get("errors").Size() > 0)
      return Fail(fmt::format("\"{}\" answered {}", command, answer.Dump()));
    // The back key on the first screen may end the game: play on in a new one.
    if (answer.Has("quit")) Start();
    return true;
  }

  bool Fail(const std::string& what) {
    ADD_FAILURE() << what << " (seed " << _seed << ")\n" << History();
    _failed = true;
    return false;
  }

  std::string History() const {
    std::string text = "last commands:\n";
    for (const auto& line : _history) text += "  " + line + "\n";
    return text;
  }

  std::uint64_t _seed;
  std::mt19937_64 _random;
  int _width = 540, _height = 960;
  Watchdog _watchdog;
  std::unique_ptr<Game> _game;
  std::deque<std::string> _history;
  std::vector<Counts> _quiet;
  int _starts = 0;
  bool _failed = false;
};

TEST(RandomPlay, NoErrorsNoGrowthNoHang) {
  // The short run of every test pass plays fixed seeds, so that a change is judged on the same games;
  // the long run draws new ones.
  std::uint64_t first = Soaking() ? std::random_device{}() : 1;
  if (const char* seed = std::getenv("ZINTRA_SEED")) first = std::strtoull(seed, nullptr, 10);
  const auto budget = Soaking() ? std::chrono::minutes(5) : std::chrono::minutes(0);
  const int actions = Soaking() ? 400 : 60;
  const auto until = Clock::now() + budget;
  int games = 0;
  for (std::uint64_t seed = first;; ++seed) {
    RandomPlayer player(seed);
    std::printf("random play, seed %llu\n", static_cast<unsigned long long>(seed));
    for (int i = 0; i < actions && !player.Failed(); ++i) {
      if (!player.Act()) break;
      if (i % 15 == 14 && !player.Quiet()) break;
    }
    if (player.Failed()) break;
    player.CheckGrowth();
    std::printf("  %s\n", player.Summary().c_str());
    ++games;
    if (Clock::now() >= until) break;
  }
  std::printf("random play: %d games\n", games);
}

}  // namespace
}  // namespace zintra::play
