// Sound: tunes and effects written as notes under content/audio/ are rendered with a SoundFont, made
// level, encoded as Ogg Vorbis and packaged under aa/audio/ by address, with the mixer's layout. Each
// rendering is cached under the hash of its source, so an unchanged tune is never rendered again.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "bake/audio/note_score.h"
#include "bake/audio/score_renderer.h"
#include "bake/audio/vorbis_encoder.h"
#include "bake/stage.h"
#include "engine/audio/mixer_layout.h"

namespace bake::audio {
namespace {

// Raise when rendering, levelling or encoding changes, so that every cached rendering is redone.
constexpr int kRendererVersion = 2;
constexpr double kMusicRmsDb = -20, kEffectRmsDb = -16, kPeakCeilingDb = -3;

fs::path SoundFont() {
  if (const char* chosen = std::getenv("ZINTRA_SOUNDFONT")) return chosen;
  return "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";  // Debian's musescore-general-soundfont-small
}

double Db(double gain) {
  return 20 * std::log10(std::max(gain, 1e-9));
}

double Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// The loudest 100 ms: how loud an effect sounds, whatever its length.
double LoudestRms(const std::vector<float>& s, bool whole) {
  const std::size_t window = whole ? s.size() : static_cast<std::size_t>(kRate / 10) * 2;
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  return std::sqrt(best / static_cast<double>(std::min(window, std::max<std::size_t>(s.size(), 1))));
}

void Level(std::vector<float>& s, bool music, double change) {
  double rms = LoudestRms(s, music), peak = Peak(s);
  if (peak <= 0) return;
  double target = (music ? kMusicRmsDb : kEffectRmsDb) + change;
  double gainDb = std::min(target - Db(rms), kPeakCeilingDb - Db(peak));
  auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
  for (float& v : s) v *= gain;
}

// An effect ends where it falls 60 dB below full scale. What still sounds there (a sustained
// noise, a crowd) is faded out over its last 120 ms, or its last quarter when shorter, so that it
// ends softly instead of being cut.
void Trim(std::vector<float>& s) {
  const float floor = 0.001f;
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::fabs(s[i]) > floor) last = i;
  std::size_t frames = last / 2 + 1;
  s.resize(frames * 2);
  std::size_t fade = std::min<std::size_t>(frames / 4, kRate * 12 / 100);
  for (std::size_t i = 0; i < fade; ++i) {
    float x = static_cast<float>(i) / static_cast<float>(fade);
    float g = x * x;
    s[(frames - 1 - i) * 2] *= g;
    s[(frames - 1 - i) * 2 + 1] *= g;
  }
}

struct Decoded {
  long frames = 0;
  double peak = 0;
  bool ok = false;
};

// Reads the encoded bytes back: a clip must decode, keep its length and never reach full scale.
Decoded Check(const std::string& bytes) {
  struct Reader {
    const std::string* bytes;
    std::size_t at = 0;
  } reader{&bytes};
  ov_callbacks callbacks{[](void* out, std::size_t size, std::size_t count, void* r) -> std::size_t {
                           auto* s = static_cast<Reader*>(r);
                           std::size_t n = std::min(size * count, s->bytes->size() - s->at);
                           std::copy_n(s->bytes->data() + s->at, n, static_cast<char*>(out));
                           s->at += n;
                           return size ? n / size : 0;
                         },
                         nullptr, nullptr, nullptr};
  OggVorbis_File file;
  Decoded d;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return d;
  float** pcm = nullptr;
  int section = 0;
  for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) != 0;) {
    if (n < 0) {
      ov_clear(&file);
      return d;
    }
    for (int c = 0; c < ov_info(&file, -1)->channels; ++c)
      for (long i = 0; i < n; ++i) d.peak = std::max<double>(d.peak, std::fabs(pcm[c][i]));
    d.frames += n;
  }
  ov_clear(&file);
  d.ok = true;
  return d;
}

struct Job {
  fs::path file;
  std::string address;
  bool music;
  std::string text;
  fs::path cached;
};

struct Result {
  std::string bytes;
  std::vector<Fault> faults;
};

Result Bake(const Job& job, const fs::path& soundFont) {
  Result result;
  auto fault = [&](int line, std::string message) {
    result.faults.push_back({job.file.string(), line, message});
  };
  Score score;
  if (!ParseScore(job.text, job.music, score, fault)) return result;
  if (fs::exists(job.cached)) {
    result.bytes = ReadFile(job.cached);
    return result;
  }
  auto samples = RenderScore(score, soundFont, job.music);
  if (!job.music) Trim(samples);
  Level(samples, job.music, score.level);
  std::string bytes = EncodeVorbis(samples, 2, kRate, job.music ? 0.4f : 0.5f);
  Decoded back = Check(bytes);
  if (!back.ok) {
    fault(0, "the encoded sound does not decode");
  } else if (back.peak >= 0.98) {
    fault(0, fmt::format("the sound reaches {:.1f} dBFS after encoding and would clip", Db(back.peak)));
  } else if (job.music && back.frames != LoopFrames(score)) {
    fault(0, fmt::format("the loop decodes to {} frames, not {}: it would not join", back.frames,
                         LoopFrames(score)));
  }
  if (!result.faults.empty()) return result;
  fs::create_directories(job.cached.parent_path());
  fs::path temp = job.cached;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::rename(temp, job.cached);
  result.bytes = std::move(bytes);
  return result;
}

// The mixer's layout is read by the engine at start; here it is only checked, by the same reader.
void CheckLayout(Context& context, const fs::path& file, const std::string& text) {
  eng::ReadMixerLayout(text, [&](int line, const std::string& why) { context.Refuse(file, line, why); });
}

class AudioStage final : public Stage {
 public:
  std::string_view Name() const override { return "audio"; }
  // Before the templates, which check the clip addresses they name against what is written here.
  int Order() const override { return 50; }

  void Run(Context& context) override {
    const fs::path root = context.content / "audio";
    if (!fs::exists(root)) return;
    const fs::path soundFont = SoundFont();
    std::error_code ec;
    const auto fontSize = fs::file_size(soundFont, ec);
    if (ec)
      return context.Refuse(root, 0, fmt::format("the SoundFont {} is not installed", soundFont.string()));

    std::vector<Job> jobs;
    for (const char* kind : {"music", "sfx"}) {
      if (!fs::exists(root / kind)) continue;
      std::vector<fs::path> files;
      for (auto& entry : fs::directory_iterator(root / kind))
        if (entry.path().extension() == ".notes") files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (auto& file : files) {
        Job job{file, file.stem().string(), std::string_view(kind) == "music", ReadFile(file), {}};
        auto key = Hash(job.text, Hash(fmt::format("{} {} {}", kind, kRendererVersion, fontSize)));
        job.cached = context.cache / "audio" / fmt::format("{:016x}.ogg", key);
        jobs.push_back(std::move(job));
      }
    }

    // Renderings are independent; run a few at once.
    std::vector<Result> results(jobs.size());
    std::size_t next = 0;
    std::mutex mutex;
    auto worker = [&] {
      for (;;) {
        std::size_t i;
        {
          std::scoped_lock lock(mutex);
          if (next == jobs.size()) return;
          i = next++;
        }
        try {
          results[i] = Bake(jobs[i], soundFont);
        } catch (const std::exception& e) {
          results[i].faults.push_back({jobs[i].file.string(), 0, e.what()});
        }
      }
    };
    std::vector<std::thread> threads;
    unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u);
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();

    std::set<std::string> written;
    std::string index;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      for (auto& f : results[i].faults) context.Refuse(f.file, f.line, f.message);
      if (!results[i].faults.empty()) continue;
      if (!written.insert(jobs[i].address).second) {
        context.Refuse(jobs[i].file, 0, fmt::format("the address {} is used twice", jobs[i].address));
        continue;
      }
      context.Write(fs::path("aa/audio") / (jobs[i].address + ".ogg"), results[i].bytes);
      index += fmt::format("{} {}\n", jobs[i].address, jobs[i].music ? "stream" : "decompress");
    }
    context.Write("aa/audio/index.txt", index);

    const fs::path layout = root / "AudioMaster.mixer";
    if (fs::exists(layout)) {
      std::string text = ReadFile(layout);
      CheckLayout(context, layout, text);
      context.Write("aa/audio/AudioMaster.mixer", text);
    }
    // Clips whose notes were removed go too, so the package holds exactly what content/ says.
    if (fs::exists(context.out / "aa/audio")) {
      for (auto& entry : fs::directory_iterator(context.out / "aa/audio"))
        if (entry.path().extension() == ".ogg" && !written.contains(entry.path().stem().string()))
          fs::remove(entry.path());
    }
  }
};

RegisterStage<AudioStage> registered;

}  // namespace
}  // namespace bake::audio
