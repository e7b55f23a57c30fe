// Kills: the real game, through the driver's own interface, records a new play day each time the
// wall clock moves a day on and the game regains focus, and writes its save in that frame. It is
// killed (SIGKILL) at random moments, most of them inside those saves. After every kill the save
// on disk, read back as the next start reads it, still holds the same player and at least every
// day the game had confirmed before the kill. ZINTRA_SOAK=1 makes the run long.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "modules/game_services/save_files.h"

namespace zintra {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kStart = 1767225600 + 12 * 3600;  // noon of a day, so a day on is a new date

bool Soaking() {
  const char* soak = std::getenv("ZINTRA_SOAK");
  return soak && std::string(soak) == "1";
}

class DrivenGame {
 public:
  DrivenGame(const fs::path& home, std::int64_t now) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("no pipes");
    _pid = ::fork();
    if (_pid == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      ::close(in[1]);
      ::close(out[0]);
      const char* data = std::getenv("ZINTRA_DATA");
      const std::string homeArg = home.string(), nowArg = std::to_string(now);
      ::execl(ZINTRA_DRIVE, ZINTRA_DRIVE, "--home", homeArg.c_str(), "--data", data ? data : "build/data",
              "--now", nowArg.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    _in = in[1];
    _out = out[0];
  }
  ~DrivenGame() {
    Kill();
    ::close(_in);
    ::close(_out);
  }
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(_in, text.data(), text.size()) != ssize_t(text.size()))
      throw std::runtime_error("the game is gone");
  }
  // The next answer line; empty when none came in time.
  std::string Answer(int timeoutMs = 20000) {
    for (;;) {
      if (const auto end = _buffer.find('\n'); end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
      }
      pollfd p{_out, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) return {};
      char chunk[4096];
      const ssize_t n = ::read(_out, chunk, sizeof chunk);
      if (n <= 0) return {};
      _buffer.append(chunk, std::size_t(n));
    }
  }
  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
  }

 private:
  pid_t _pid = -1;
  int _in = -1, _out = -1;
  std::string _buffer;
};

struct Progress {
  SaveId id = 0;
  GameDate lastPlayDate;
  int playDays = 0;
};

// What the next start reads: recovery included, exactly as the game does it.
Progress ReadBack(const fs::path& home) {
  SaveFiles files(home / "data", home / "cache");
  const auto data = files.TryLoad();
  if (!data) return {};
  return {data->SaveId, data->Statistics.LastPlayDate, data->Statistics.ConsecutivePlayDays};
}

// A write of the save has begun and not ended: its temporary file or the backup is there.
bool SaveUnderWay(const fs::path& home) {
  std::error_code ec;
  if (fs::exists(home / "data" / "UserData.bin.b", ec)) return true;
  for (const auto& entry : fs::directory_iterator(home / "cache" / "Zintra_Temp", ec)) {
    (void)entry;
    return true;
  }
  return false;
}

GameDate LocalDateOf(std::int64_t unix) {
  return GameDate::FromTime(StandardTime::FromUnixSeconds(unix));
}

TEST(SaveKills, ProgressNeverFallsBelowTheLastCompletedSave) {
  const fs::path home = fs::temp_directory_path() / ("zintra-save-kills-" + std::to_string(::getpid()));
  fs::remove_all(home);
  ::setenv("TZ", "UTC", 1);
  std::mt19937 random(std::random_device{}());
  const int rounds = Soaking() ? 1000 : 40;
  std::int64_t now = kStart;  // the wall clock of the last day sent to the game
  Progress confirmed;
  int killedInSaves = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DrivenGame game(home, now + 60);
    // The first second passes: the play date of the start is recorded and saved.
    game.Send("wait 1.5");
    ASSERT_FALSE(game.Answer().empty()) << "the game did not start";
    const Progress started = ReadBack(home);
    ASSERT_NE(started.id, 0u);
    if (confirmed.id) ASSERT_EQ(started.id, confirmed.id) << "the player was lost";
    confirmed = started;
    // Days go by, each saved in the frame that records it; the kill comes at a random moment.
    const int days = std::uniform_int_distribution(1, 6)(random);
    for (int d = 0; d < days; ++d) {
      now += kDay;
      game.Send("clock 86400");
      game.Send("focus 0");
      game.Send("focus 1");
      game.Send("wait 0.05");
    }
    const int confirmedDays = std::uniform_int_distribution(0, days - 1)(random);
    int answers = 0;
    for (; answers < confirmedDays * 4; ++answers) ASSERT_FALSE(game.Answer().empty());
    // Half the kills wait for a save to be under way (its temporary file or the backup on disk); the
    // others come after a random pause.
    bool inSave = false;
    if (round % 2 == 0) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
      while (!inSave && std::chrono::steady_clock::now() < until) inSave = SaveUnderWay(home);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 4000)(random)));
    }
    game.Kill();
    killedInSaves += inSave || SaveUnderWay(home);
    const Progress after = ReadBack(home);
    // What the killed write left in the temporary folder goes, as it does at the next run's first save.
    fs::remove_all(home / "cache" / "Zintra_Temp");
    ASSERT_EQ(after.id, confirmed.id) << "the player was lost";
    const GameDate least = LocalDateOf(now - std::int64_t(days - confirmedDays) * kDay + 60);
    ASSERT_FALSE(after.lastPlayDate < least) << after.lastPlayDate.ToString() << " < " << least.ToString();
    ASSERT_GE(after.playDays, confirmed.playDays + confirmedDays);
    ASSERT_FALSE(fs::exists(home / "data" / "UserData.bin.b")) << "the read back left the backup";
    confirmed = after;
    if (after.lastPlayDate < LocalDateOf(now + 60))
      now = (after.lastPlayDate.DaysSinceUnixEpoch() * kDay) + 12 * 3600;
  }
  RecordProperty("kills", rounds);
  RecordProperty("killedInSaves", killedInSaves);
  std::printf("%d kills, %d of them while a save was being written\n", rounds, killedInSaves);
  EXPECT_GT(confirmed.playDays, rounds / 2);
  fs::remove_all(home);
}

}  // namespace
}  // namespace zintra
