// A bake stage turns one kind of content into packaged data. Stages register themselves and run in
// order; each reports faults with the file and line that caused them and keeps its own cache.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

struct Fault {
  std::string file;
  int line = 0;
  std::string message;
};

class Context {
 public:
  Context(fs::path content, fs::path out, fs::path cache, fs::path packs)
      : content(std::move(content)), out(std::move(out)), cache(std::move(cache)), packs(std::move(packs)) {}

  const fs::path content;  // the designer's sources
  const fs::path out;      // build/data: aa/ and Resources/
  const fs::path cache;    // outside the checkout, keyed by content hashes
  const fs::path packs;    // installed fonts and picture packs (node_modules)

  // A fault refuses the bake; file is relative to content/ where it can be.
  void Refuse(const fs::path& file, int line, std::string message);
  const std::vector<Fault>& Faults() const { return _faults; }

  // Writes only when the bytes differ, so that the bake is incremental and byte-for-byte repeatable.
  void Write(const fs::path& relativeToOut, std::string_view bytes);

  // The addresses of what the stages that ran so far made: every file written below aa/<kind>/, by
  // its path there without the extension (aa/audio/music/title.ogg is music/title), and every sprite
  // of the atlas table. When no stage wrote anything (a bake of one stage), what build/data holds.
  std::set<std::string> Addresses() const;
  // The sprites of the atlas table alone.
  std::set<std::string> Sprites() const;

 private:
  std::vector<Fault> _faults;
  std::set<fs::path> _written;  // relative to out, this bake
};

class Stage {
 public:
  virtual ~Stage() = default;
  virtual std::string_view Name() const = 0;
  // Lower runs first: sources that others read (texts, tables) before what checks against them.
  virtual int Order() const { return 100; }
  virtual void Run(Context& context) = 0;
};

using StageFactory = std::unique_ptr<Stage> (*)();
std::vector<StageFactory>& Stages();

template <typename T>
struct RegisterStage {
  RegisterStage() {
    Stages().push_back([]() -> std::unique_ptr<Stage> { return std::make_unique<T>(); });
  }
};

// Content hashing for the caches: stable across runs and machines.
std::uint64_t Hash(std::string_view bytes, std::uint64_t seed = 1469598103934665603ull);
std::string ReadFile(const fs::path& path);
// The asset at `address` in the bundles an earlier bake packed into `out`; empty when none.
std::string PackedAsset(const fs::path& out, std::string_view address);

}  // namespace bake
