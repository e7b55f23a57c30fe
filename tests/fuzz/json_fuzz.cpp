// JSON: the driver's commands, the native side's messages and remote configuration all arrive as text.
#include <cstdlib>

#include "engine/formats/json.h"
#include "fuzz.h"

namespace zintra::fuzz {

std::vector<std::string> Seeds() {
  return {R"({"ok": true, "errors": ["a"], "n": -1.5e3, "x": null, "list": [1, [2, {"k": "v"}]]})",
          R"("\u00e9\ud83d\ude00")",
          "[]",
          "{}",
          "12",
          "[1,2,3",
          R"({"a":})"};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = zintra::fuzz::Bytes(data, size);
  auto tried = eng::Json::TryParse(text);
  try {
    auto parsed = eng::Json::Parse(text);
    if (!tried) std::abort();  // the two must agree on what is JSON
    // Every value can be written back and read again as the same kind.
    auto again = eng::Json::Parse(parsed.Dump());
    if (again.Type() != parsed.Type()) std::abort();
    if (parsed.IsObject())
      for (const auto& key : parsed.Keys()) (void)parsed.Get(key).Text();
    if (parsed.IsArray() && parsed.Size() > 0) (void)parsed.At(parsed.Size() - 1).Text();
  } catch (const eng::JsonError&) {
    if (tried) std::abort();
  }
  return 0;
}
