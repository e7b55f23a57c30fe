// The level pictures: every theme file under content/levels becomes Resources/NonogramLevels/TTT/LL.png
// and, where a level lists crosses, Resources/NonogramHints/TTTLL.bytes. Each level is drawn from its
// source, proven fair by the line solver and refused, with its file and line, when it is not.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/levels/icon_packs.h"
#include "bake/levels/proof.h"
#include "bake/levels/theme_source.h"
#include "bake/stage.h"
#include "modules/game_base/nonogram_keys.h"

namespace bake::levels {

namespace {

constexpr int kMaxCrosses = 6;
// Measured against the levels that pass: with 100 of them, 20 may list crosses and 21 are refused.
constexpr double kMaxCrossedShare = 0.2;
// Starts every cache key, so changing it makes all cached samples miss. It has to change whenever
// the drawing or the layout of the .cells files does.
constexpr const char* kVersion = "levels-1";
// Clues of fewer runs a lane than these, over all levels of a size, make blobs rather than pictures.
constexpr std::pair<int, double> kLeastRuns[] = {{10, 1.5}, {15, 1.9}};

// One level on its way from source to picture. It points into the list of themes, which must
// therefore not grow or move once jobs exist.
struct Job {
  const ThemeSource* theme = nullptr;
  const LevelSource* level = nullptr;
  int number = 0;  // 1-based level within the theme
  std::uint64_t cacheKey = 0;
  std::string svg;
  std::vector<CellSample> samples;
  std::string error;
};

std::string SampleBytes(const std::vector<CellSample>& s) {
  std::string out;
  for (const auto& c : s) {
    auto q = static_cast<std::uint8_t>(std::clamp(c.coverage, 0.0f, 1.0f) * 255.0f + 0.5f);
    out += static_cast<char>(q);
    out += static_cast<char>(c.colour.r), out += static_cast<char>(c.colour.g),
        out += static_cast<char>(c.colour.b);
  }
  return out;
}

// The reverse of SampleBytes, with the coverage only as fine as one byte allows: 128 comes back as
// about 0.502. Bytes after the last full group of four are ignored, and alpha is set to 255.
std::vector<CellSample> ParseSamples(const std::string& bytes) {
  std::vector<CellSample> out(bytes.size() / 4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto b = [&](int k) { return static_cast<std::uint8_t>(bytes[i * 4 + k]); };
    out[i].coverage = b(0) / 255.0f;
    out[i].colour = {b(1), b(2), b(3), 255};
  }
  return out;
}

}  // namespace

class LevelsStage : public Stage {
 public:
  std::string_view Name() const override { return "levels"; }
  void Run(Context& context) override;
};

// Works in passes: read and check the themes, draw the missing samples in threads, then build,
// prove and write on this thread in job order, and last check the totals and clear old files. A
// refusal does not stop the run, so one bake can report many faults.
void LevelsStage::Run(Context& context) {
  const fs::path root = context.content / "levels";
  std::vector<fs::path> files;
  if (fs::exists(root))
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file() && e.path().extension() == ".yaml") files.push_back(e.path());
  // Directory order is unspecified. Sorting decides which of two files with the same theme or
  // solution counts as the first, and keeps the reports in the same order from bake to bake.
  std::sort(files.begin(), files.end());

  std::vector<ThemeSource> themes;
  std::map<int, fs::path> seenKeys;
  for (const auto& file : files) {
    std::vector<SourceFault> faults;
    ThemeSource theme = ReadTheme(file, faults);
    for (auto& f : faults) context.Refuse(file, f.line, f.message);
    if (!faults.empty()) continue;
    auto member =
        zintra::NonogramThemeCollection::MemberName(static_cast<zintra::NonogramThemeKey>(theme.key));
    if (theme.key <= 0 || theme.key > 393 || member.empty()) {
      context.Refuse(file, theme.line, fmt::format("{} is no theme key", theme.key));
      continue;
    }
    // A wrong member name is refused, but the theme goes on, so its levels are still checked in
    // the same bake.
    if (!theme.member.empty() && theme.member != member)
      context.Refuse(file, theme.line,
                     fmt::format("theme {} is {}, not {}", theme.key, member, theme.member));
    if (auto [it, fresh] = seenKeys.emplace(theme.key, file); !fresh) {
      context.Refuse(file, theme.line, fmt::format("theme {} is also in {}", theme.key, it->second.string()));
      continue;
    }
    int want = zintra::NonogramThemeKeyUtils::LevelCount(static_cast<zintra::NonogramThemeKey>(theme.key));
    if (static_cast<int>(theme.levels.size()) != want) {
      context.Refuse(file, theme.line,
                     fmt::format("{} has {} levels; a {} theme has {}", member, theme.levels.size(),
                                 want == 12 ? "Normal" : "Hard", want));
      continue;
    }
    themes.push_back(std::move(theme));
  }

  // Draw every level whose samples are not cached yet, on all cores.
  IconPacks packs(context.packs);
  // Filled only after the last theme is in place, because the jobs keep pointers to the themes and
  // their levels.
  std::vector<Job> jobs;
  for (const auto& theme : themes)
    for (std::size_t i = 0; i < theme.levels.size(); ++i) {
      Job job;
      job.theme = &theme, job.level = &theme.levels[i], job.number = static_cast<int>(i + 1);
      jobs.push_back(std::move(job));
    }
  // Points into jobs, which is complete by now and does not grow again.
  std::vector<Job*> todo;
  const fs::path cacheDir = context.cache / "levels";
  fs::create_directories(cacheDir);
  for (auto& job : jobs) {
    const auto& ch = job.level->choices;
    // Pixel art needs no drawing: BuildPicture reads its rows and ignores the samples.
    if (!ch.pixels.empty()) continue;
    std::uint64_t h = Hash(kVersion);
    if (!ch.icon.empty()) {
      auto pack = ch.icon.substr(0, ch.icon.find(':'));
      auto packHash = packs.PackHash(pack);
      if (!packHash) {
        context.Refuse(job.theme->file, job.level->line,
                       fmt::format("the picture pack '{}' is not installed", pack));
        continue;
      }
      // Each hash seeds the next, so a change of version, pack or icon gives another key.
      h = Hash(ch.icon, Hash(std::to_string(*packHash), h));
    } else {
      auto path = job.theme->file.parent_path() / ch.svg;
      if (!fs::exists(path)) {
        context.Refuse(job.theme->file, job.level->line, fmt::format("{} does not exist", ch.svg));
        continue;
      }
      job.svg = ReadFile(path);
      // The text of the drawing is hashed, not its path: an edit causes a new drawing, a rename
      // does not.
      h = Hash(job.svg, h);
    }
    // Only size and margin join the key because only they reach Rasterize. Threshold, palette,
    // seams and the like are applied later by BuildPicture, so tuning them reuses the cached
    // samples.
    job.cacheKey = Hash(fmt::format("{}|{}", ch.size, ch.margin), h);
    auto cached = cacheDir / fmt::format("{:016x}.cells", job.cacheKey);
    if (fs::exists(cached)) job.samples = ParseSamples(ReadFile(cached));
    // Also catches a missing or cut-off cache file: a level of size 15 needs 225 samples, or 900
    // bytes, and any other count is drawn again.
    if (static_cast<int>(job.samples.size()) != ch.size * ch.size) todo.push_back(&job);
  }
  // Each increment hands one index to one worker, so no two threads touch the same job and its
  // samples and error need no lock. The packs are shared and lock themselves.
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i; (i = next++) < todo.size();) {
      Job& job = *todo[i];
      const auto& ch = job.level->choices;
      std::string svg = job.svg;
      if (!ch.icon.empty()) {
        auto found = packs.Svg(ch.icon);
        if (!found) {
          job.error = fmt::format("there is no icon '{}'", ch.icon);
          continue;
        }
        svg = *found;
      }
      job.samples = Rasterize(svg, ch.size, ch.margin, job.error);
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread;
  // the ceiling is 16.
  unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < cores; ++t) threads.emplace_back(worker);
  // The samples and errors may be read only after every worker has finished.
  for (auto& t : threads) t.join();
  for (Job* job : todo)
    if (job->error.empty()) {
      // Only drawings without an error reach the cache, so a failed one is tried again at the next
      // bake.
      std::string bytes = SampleBytes(job->samples);
      job->samples = ParseSamples(bytes);  // what a warm bake reads, so both bakes give the same bytes
      std::ofstream(cacheDir / fmt::format("{:016x}.cells", job->cacheKey), std::ios::binary) << bytes;
    }

  // Build, prove and write every level.
  std::map<std::string, std::string> solutions;  // solution key -> where it was first seen
  // Paths relative to the output folder, in the same form the clean-up at the end compares. A file
  // missing from this set is deleted there, including the earlier output of a level refused in
  // this bake.
  std::set<std::string> written;
  int total = 0, crossed = 0, easier = 0;
  std::map<int, std::pair<double, int>> runs;  // size -> (runs per lane summed, levels)
  struct Sparsest {
    // Larger than any real count, so the first level of a size always takes the place.
    double runs = 1e9;
    const Job* job = nullptr;
  };
  std::map<int, Sparsest> sparsest;
  for (auto& job : jobs) {
    const auto& ch = job.level->choices;
    auto ttt =
        zintra::NonogramThemeKeyUtils::ToThreeDigits(static_cast<zintra::NonogramThemeKey>(job.theme->key));
    auto ll = zintra::NonogramThemeLevelUtils::ToTwoDigits(job.number);
    if (!job.error.empty()) {
      context.Refuse(job.theme->file, job.level->line, fmt::format("level {}: {}", job.number, job.error));
      continue;
    }
    // Draws one variant of the level and proves it; nothing is written for a variant at fault.
    auto draw = [&](const LevelChoices& v, int line, const char* variant, Picture& pic) {
      auto fault = [&](const std::string& m) {
        context.Refuse(job.theme->file, line, fmt::format("level {}{}: {}", job.number, variant, m));
      };
      std::string error;
      // The easier variant uses the same samples as the main one, drawn at the main size and
      // margin. If it is not pixel art it must have the same size, or BuildPicture refuses it for
      // a wrong sample count.
      pic = BuildPicture(v, job.samples, error);
      if (!error.empty()) {
        fault(error);
        return false;
      }
      if (pic.Blank()) {
        fault("no cell of the picture is filled (was all of it carved away?)");
        return false;
      }
      if (static_cast<int>(v.crosses.size()) > kMaxCrosses) {
        fault(fmt::format("{} crosses are listed; at most {} may be", v.crosses.size(), kMaxCrosses));
        return false;
      }
      // Every bad cross is reported before the variant is given up. The range tests come before
      // Filled, so the index is on the board: (3, 2) at size 10 is cell 2 * 10 + 3 = 23.
      bool badCross = false;
      for (auto [x, y] : v.crosses)
        if (x < 0 || y < 0 || x >= v.size || y >= v.size || pic.Filled(y * v.size + x)) {
          fault(fmt::format("the cross at ({}, {}) is off the board or on a filled cell", x, y));
          badCross = true;
        }
      if (badCross) return false;
      // The listed crosses are given to the solver as well, so a level may depend on them to be
      // fair.
      Proof proof = Prove(pic, v.crosses);
      if (!proof.fair) {
        fault(fmt::format("'{}' is not fair: line logic leaves {} cells to guess", job.level->nameEn,
                          proof.unknown));
        return false;
      }
      return true;
    };
    // A hint file is a plain run of x, y byte pairs: crosses (3, 2) and (0, 9) give the bytes 3,
    // 2, 0, 9. Without crosses no hint file is written, and an old one goes in the clean-up.
    auto write = [&](const Picture& pic, const std::vector<Cell>& crosses, const std::string& suffix) {
      auto picturePath = fmt::format("Resources/NonogramLevels/{}/{}{}.png", ttt, ll, suffix);
      context.Write(picturePath, EncodePng(pic));
      written.insert(picturePath);
      if (crosses.empty()) return;
      std::string bytes;
      for (auto [x, y] : crosses) bytes += static_cast<char>(x), bytes += static_cast<char>(y);
      auto hintPath = fmt::format("Resources/NonogramHints/{}{}{}.bytes", ttt, ll, suffix);
      context.Write(hintPath, bytes);
      written.insert(hintPath);
    };
    Picture pic, easy;
    // The easier variant is written before the main one is drawn, and stays out of the duplicate
    // check, the share of crosses and the run averages. A fault in it does not hold back the main
    // level.
    if (job.level->hasEasy && draw(job.level->easy, job.level->easyLine, " (easier)", easy)) {
      write(easy, job.level->easy.crosses, "_Easy");
      ++easier;
    }
    if (!draw(ch, job.level->line, "", pic)) continue;
    auto key = SolutionKey(pic);
    std::string here = fmt::format("{}:{}", job.theme->file.filename().string(), job.level->line);
    // emplace keeps the earlier entry, so the later level is the one refused and the message names
    // the first.
    if (auto [it, fresh] = solutions.emplace(key, here); !fresh) {
      context.Refuse(job.theme->file, job.level->line,
                     fmt::format("level {}: '{}' has the same solution as {} (or its mirror image)",
                                 job.number, job.level->nameEn, it->second));
      continue;
    }
    // Only levels that were proven and are not duplicates get here, so refused ones do not sway
    // the totals.
    ++total;
    crossed += !ch.crosses.empty();
    const double lane = RunsPerLane(pic);
    runs[ch.size].first += lane;
    ++runs[ch.size].second;
    // The strict comparison keeps the earlier level when two are equally sparse.
    if (lane < sparsest[ch.size].runs) sparsest[ch.size] = {lane, &job};
    write(pic, ch.crosses, "");
  }
  if (total > 0 && crossed > kMaxCrossedShare * total)
    context.Refuse(root, 0, fmt::format("{} of {} levels list crosses; at most a fifth may", crossed, total));
  // Judges the mean of a size, not single levels: two 10x10 levels with 1.4 and 1.8 runs average
  // 1.6 and pass the 1.5. Sizes not in the table have no minimum.
  for (auto [size, least] : kLeastRuns) {
    auto it = runs.find(size);
    if (it == runs.end()) continue;
    double mean = it->second.first / it->second.second;
    if (mean >= least) continue;
    // Set for certain, since each level added to runs also went through the sparsest check.
    const Job& job = *sparsest[size].job;
    context.Refuse(
        job.theme->file, job.level->line,
        fmt::format("the {0}x{0} levels average {1:.2f} runs a lane, fewer than {2}; '{3}' has the "
                    "fewest ({4:.2f})",
                    size, mean, least, job.level->nameEn, sparsest[size].runs));
  }

  // A level that lost its crosses or its file must not leave an old one behind.
  for (const char* dir : {"Resources/NonogramLevels", "Resources/NonogramHints"}) {
    // A folder may not exist yet, for instance when no level has ever listed a cross, and
    // iterating over it would throw.
    if (!fs::exists(context.out / dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(context.out / dir))
      if (e.is_regular_file() && !written.count(fs::relative(e.path(), context.out).string()))
        fs::remove(e.path());
  }
  std::string figures;
  for (auto& [size, r] : runs)
    figures += fmt::format(", {0}x{0} {1:.2f} runs a lane", size, r.first / r.second);
  fmt::print("  levels: {} of 392 themes, {} levels, {} with crosses, {} easier, {} drawn{}\n", themes.size(),
             total, crossed, easier, todo.size(), figures);
}

static RegisterStage<LevelsStage> registerLevels;

}  // namespace bake::levels
