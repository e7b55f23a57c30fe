// The player's config folder: settings.json and the preference file may be edited by hand, torn by a
// crash or written by another version. Each must open (the defaults at worst), and a store opened
// from any file must save and read back what it was given.
#include <cstdlib>

#include "engine/io/pref_store.h"
#include "engine/io/settings.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {R"({"sdk": {"reward": "earned", "delay": 0.5}, "feedback": {"url": ""}, "flag": true})",
          "{\n\t\"Lang\": \"en\",\n\t\"MusicOn\": 1,\n\t\"Best\": -2147483648\n}", R"({"k": 2147483648})",
          R"({"k": [1]})", "{\"Lang\": \"e"};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra::fuzz;
  auto text = Bytes(data, size);
  auto settings = eng::Settings::FromJson(text, "settings.json");
  (void)settings.Number("sdk.delay", 0);
  (void)settings.Bool("flag", false);

  auto file = Scratch() / "config" / "preferences.json";
  std::filesystem::remove(file.string() + ".corrupt");
  WriteScratch(file, text);
  {
    auto store = eng::OpenFilePrefStore(file);
    (void)store->GetString("Lang");
    (void)store->GetInt("MusicOn");
    store->SetString("Fuzz", "kept");
    store->SetInt("FuzzCount", 7);
  }
  auto reopened = eng::OpenFilePrefStore(file);
  if (reopened->GetString("Fuzz") != "kept" || reopened->GetInt("FuzzCount") != 7) std::abort();
  return 0;
}
