#include "drive/driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "drive/allocation_counter.h"
#include "drive/show_template.h"
#include "engine/core/log.h"
#include "engine/formats/json.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/tasks/task.h"

namespace zintra::drive {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

struct BadArguments : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

double Number(std::string_view word, const char* what) {
  double v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size())
    throw BadArguments(fmt::format("{} is not a number: \"{}\"", what, word));
  return v;
}

struct Percentiles {
  double median = 0, p99 = 0;
};
Percentiles Summarise(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
  };
  return {at(0.5), at(0.99)};
}

eng::Json ToJson(const Percentiles& p) {
  auto j = eng::Json::Object();
  j.Set("median", p.median);
  j.Set("p99", p.p99);
  return j;
}

}  // namespace

struct Driver::Impl {
  std::mutex mutex;
  std::vector<std::string> errors;  // logged since the last answer
  int sink = 0;
  // Since the last `stats`.
  std::vector<double> logicMs, frameMs;
  int mostDrawCalls = 0;
  std::uint64_t frames = 0, allocationsAtStats = 0;
  Clock::time_point frameStart, logicEnd;
  glm::vec2 lastPixel{0};  // where `up` lifts the finger
  std::vector<eng::Scope> hooks;
};

Driver::Driver(AppOptions options) : _impl(std::make_unique<Impl>()) {
  _impl->sink = eng::AddLogSink([impl = _impl.get()](eng::LogLevel level, std::string_view line) {
    if (level != eng::LogLevel::Error && level != eng::LogLevel::Exception) return;
    std::scoped_lock lock(impl->mutex);
    impl->errors.emplace_back(line);
  });
  options.driven = true;
  _app = std::make_unique<GameApp>(std::move(options));
  auto& loop = _app->GetLoop();
  // Logic is everything before drawing; the frame is all of it.
  _impl->hooks.push_back(
      loop.AddHook(eng::Phase::Input, -100000,
                   [impl = _impl.get()](const eng::FrameTime&) { impl->frameStart = Clock::now(); }));
  _impl->hooks.push_back(loop.AddHook(eng::Phase::Draw, -100000, [impl = _impl.get()](const eng::FrameTime&) {
    impl->logicEnd = Clock::now();
  }));
  _impl->allocationsAtStats = AllocationCount();
}

Driver::~Driver() {
  _impl->hooks.clear();
  _app.reset();
  eng::RemoveLogSink(_impl->sink);
}

std::string Driver::Execute(std::string_view line) {
  auto answer = eng::Json::Object();
  answer.Set("ok", true);
  auto words = Split(line);
  auto fail = [&](const std::string& message) {
    answer.Set("ok", false);
    std::scoped_lock lock(_impl->mutex);
    _impl->errors.push_back(message);
  };
  auto step = [&](int frames) {
    for (int i = 0; i < frames && !_app->QuitRequested(); ++i) {
      _app->Step(kFrame);
      auto end = Clock::now();
      _impl->logicMs.push_back(
          std::chrono::duration<double, std::milli>(_impl->logicEnd - _impl->frameStart).count());
      _impl->frameMs.push_back(std::chrono::duration<double, std::milli>(end - _impl->frameStart).count());
      _impl->mostDrawCalls = std::max(_impl->mostDrawCalls, _app->GetRenderer().Stats().drawCalls);
      ++_impl->frames;
    }
  };
  auto need = [&](std::size_t n, const char* usage) {
    if (words.size() != n + 1) throw BadArguments(fmt::format("usage: {}", usage));
  };

  try {
    if (words.empty()) throw BadArguments("empty command");
    std::string_view cmd = words[0];
    if (cmd == "wait") {
      need(1, "wait SECONDS");
      double seconds = Number(words[1], "SECONDS");
      if (seconds < 0 || seconds > 3600) throw BadArguments("wait takes 0 to 3600 seconds");
      step(static_cast<int>(seconds * 60 + 0.5));
    } else if (cmd == "tap" || cmd == "down" || cmd == "move") {
      need(2, "tap|down|move X Y");
      glm::vec2 at{Number(words[1], "X"), Number(words[2], "Y")};
      auto& input = _app->GetInput();
      _impl->lastPixel = at;
      if (cmd == "move") {
        input.Move(at);
      } else {
        input.Down(at);
      }
      step(1);
      if (cmd == "tap") {
        input.Up(at);
        step(1);
      }
    } else if (cmd == "up") {
      need(0, "up");
      _app->GetInput().Up(_impl->lastPixel);
      step(1);
    } else if (cmd == "key") {
      need(1, "key NAME");
      if (words[1] != "back") throw BadArguments(fmt::format("unknown key \"{}\" (known: back)", words[1]));
      _app->GetInput().PressKey(eng::Key::Back);
      step(1);
    } else if (cmd == "shot") {
      need(1, "shot FILE");
      // Read inside the frame, before it is shown: a shown frame's buffer holds no sure picture.
      auto picture = std::make_shared<eng::Image>();
      _app->GetDrawPass().CaptureNextFrame([picture](const eng::Image& i) { *picture = i; });
      step(1);
      if (picture->width == 0) throw std::runtime_error("no frame was drawn");
      eng::SavePng(*picture, std::string(words[1]));
    } else if (cmd == "show") {
      need(1, "show ADDRESS");
      ShowTemplate(*_app, words[1]);
      step(1);
    } else if (cmd == "stats") {
      need(0, "stats");
      answer.Set("frames", static_cast<std::int64_t>(_impl->frames));
      answer.Set("logic_ms", ToJson(Summarise(_impl->logicMs)));
      answer.Set("frame_ms", ToJson(Summarise(_impl->frameMs)));
      answer.Set("draw_calls", _impl->mostDrawCalls);
      auto allocations = AllocationCount();
      answer.Set("allocations", static_cast<std::int64_t>(allocations - _impl->allocationsAtStats));
      answer.Set("objects", static_cast<std::int64_t>(_app->GetLoop().ObjectCount()));
      answer.Set("tasks", static_cast<std::int64_t>(eng::LiveTaskCount()));
      answer.Set("locks", eng::Json::Array());
      _impl->logicMs.clear();
      _impl->frameMs.clear();
      _impl->mostDrawCalls = 0;
      _impl->frames = 0;
      _impl->allocationsAtStats = AllocationCount();
    } else if (cmd == "sound") {
      need(0, "sound");
      auto report = _app->GetSound().Mixer().TakeReport();
      auto sound = eng::Json::Object();
      sound.Set("music", report.music ? eng::Json(*report.music) : eng::Json());
      auto effects = eng::Json::Array();
      for (auto& address : report.effects) effects.Push(address);
      sound.Set("effects", std::move(effects));
      sound.Set("peak_dbfs", report.peakDbfs ? eng::Json(*report.peakDbfs) : eng::Json());
      answer.Set("sound", std::move(sound));
    } else if (cmd == "quit") {
      need(0, "quit");
      _app->RequestQuit();
    } else {
      throw BadArguments(fmt::format("unknown command \"{}\"", cmd));
    }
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
    std::scoped_lock lock(_impl->mutex);
    for (auto& e : _impl->errors) errors.Push(e);
    _impl->errors.clear();
  }
  answer.Set("errors", std::move(errors));
  return answer.Dump();
}

}  // namespace zintra::drive
