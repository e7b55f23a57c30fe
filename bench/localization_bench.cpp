// Words: resolving 10,000 text keys of the baked pack in the current language, beside copying
// the same strings out of a plain map; and switching the language with 200 localized texts on
// screen (each resolved, restyled and laid out again in the next frame), beside 20; and the keys,
// records and characters of each language.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "alloc/allocation_counter.h"
#include "engine/io/pref_store.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "modules/localization/lang_pack.h"
#include "modules/localization/localization.h"
#include "modules/localization/localized_text.h"
#include "shared_text.h"

namespace {

using namespace zintra;

std::filesystem::path Data() {
  const char* data = std::getenv("ZINTRA_DATA");
  return data ? data : "build/data";
}

struct Words {
  Words()
      : prefs(eng::MakeMemoryPrefStore()),
        languages(*prefs, "en"),
        words(loc::LocalizationSetup{Data() / "Resources/LangPack", Data() / "aa/fonts", prefs.get(),
                                     &languages}),
        current(words.MakeCurrent()) {}
  // Every key of the sets a tower screen reads, 10,000 of them round-robin.
  std::vector<loc::TextKey> Keys(std::size_t count) {
    std::vector<loc::TextKey> all;
    for (auto set :
         {loc::TextSetType::Common, loc::TextSetType::CatSpeechBubble, loc::TextSetType::CatDiaryTag,
          loc::TextSetType::NonogramLevelName_1, loc::TextSetType::NonogramThemeName_1})
      for (auto key : words.DB().Get(set).Keys().Keys()) all.emplace_back(set, key);
    std::vector<loc::TextKey> keys;
    for (std::size_t i = 0; i < count; ++i) keys.push_back(all[(i * 7919) % all.size()]);
    return keys;
  }
  std::unique_ptr<eng::PrefStore> prefs;
  LanguageProvider languages;
  loc::Localization words;
  eng::Scope current;
};

void BM_ResolveTextKeys(benchmark::State& state) {
  Words w;
  auto keys = w.Keys(10000);
  std::size_t chars = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    auto before = AllocationCount();
    for (const auto& key : keys) chars += w.words.Resolve(key).size();
    allocations = AllocationCount() - before;
  }
  state.counters["keys"] = static_cast<double>(keys.size());
  state.counters["allocations"] = static_cast<double>(allocations);
  benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_ResolveTextKeys)->Unit(benchmark::kMillisecond);

// The baseline: the same strings copied out of one hash map keyed by the packed text key.
void BM_ResolveTextKeys_MapBaseline(benchmark::State& state) {
  Words w;
  auto keys = w.Keys(10000);
  std::unordered_map<std::uint64_t, std::string> map;
  for (const auto& key : keys) map.emplace(key.Packed(), w.words.Get(key));
  std::size_t chars = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    auto before = AllocationCount();
    for (const auto& key : keys) chars += std::string(map.find(key.Packed())->second).size();
    allocations = AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_ResolveTextKeys_MapBaseline)->Unit(benchmark::kMillisecond);

// n localized texts on a canvas; each iteration switches between English and Chinese and runs the
// frame that lays every text out again.
void BM_SwitchLanguage(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Words w;
  auto& system = bench::SharedTextSystem();
  eng::Loop loop;
  auto attached = system.Attach(loop, nullptr);
  auto& scene = loop.CreateScene("Words");
  auto canvas = eng::Object::Create("Canvas");
  auto keys = w.Keys(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto object = eng::Object::Create("Text" + std::to_string(i), true);
    auto& rect = static_cast<eng::RectTransform&>(object->GetTransform());
    rect.SetSize({500, 120});
    auto& text = object->Add<loc::LocalizedText>();
    object->SetParent(canvas.get());
    text.SetText(keys[static_cast<std::size_t>(i)]);
  }
  scene.Attach(canvas);
  loop.Frame(1.0 / 60);
  bool chinese = false;
  for (auto _ : state) {
    chinese = !chinese;
    w.words.ChangeLanguage(chinese ? GameLanguage::ChineseSimplified : GameLanguage::English);
    loop.Frame(1.0 / 60);
  }
  state.counters["texts"] = n;
}
BENCHMARK(BM_SwitchLanguage)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// The size of the words, per language (no timing: the counters are the figures): the keys of all
// sets, each language's records (one a key) and its characters (code points).
void BM_PackFigures(benchmark::State& state) {
  const auto root = Data() / "Resources/LangPack";
  for (auto _ : state) {
    double keys = 0;
    for (int i = 0; i < loc::kTextSetCount; ++i) {
      const auto name = loc::ToStringFast(loc::AllTextSets()[i]);
      keys += loc::LangPackReader(root, GameLanguage::English).ReadKeyArray(name).Length();
    }
    state.counters["keys"] = keys;
    for (auto language : GameLanguageUtils::All) {
      loc::LangPackReader reader(root, language);
      double records = 0, chars = 0;
      for (int i = 0; i < loc::kTextSetCount; ++i) {
        const loc::TextArray texts = reader.ReadTextArray(loc::ToStringFast(loc::AllTextSets()[i]));
        records += texts.Length();
        for (int r = 0; r < texts.Length(); ++r)
          for (unsigned char c : *texts.TryAt(r)) chars += (c & 0xC0) != 0x80;
      }
      const std::string tag(GameLanguageUtils::ToTag(language));
      state.counters[tag + "_records"] = records;
      state.counters[tag + "_chars"] = chars;
    }
  }
}
BENCHMARK(BM_PackFigures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
