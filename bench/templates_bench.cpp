// Making a screen of 200 objects from its packaged template, beside making the same objects in code
// and beside copying a live one: what reading the data in place costs over the objects themselves.
#include <benchmark/benchmark.h>

#include <flatbuffers/flexbuffers.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr int kRows = 20, kPerRow = 9;  // 1 + 20 * (1 + 9) = 201 objects

// What the bake writes for a list of rows of cells, each a rectangle with a canvas group.
std::string PackagedScreen() {
  flexbuffers::Builder b;
  auto cell = [&](const std::string& name, float x) {
    b.Map([&] {
      b.String("name", name);
      b.Map("rect", [&] {
        b.Vector("anchoredPosition", [&] {
          b.Double(x);
          b.Double(0);
        });
        b.Vector("sizeDelta", [&] {
          b.Double(100);
          b.Double(100);
        });
      });
      b.Vector("components", [&] {
        b.Map([&] {
          b.String("type", "CanvasGroup");
          b.Double("alpha", 0.5);
        });
      });
    });
  };
  b.Map([&] {
    b.String("format", "zintra-template");
    b.Int("version", 1);
    b.Map("root", [&] {
      b.String("name", "Screen");
      b.Map("rect", [] {});
      b.Vector("children", [&] {
        for (int r = 0; r < kRows; ++r)
          b.Map([&] {
            b.String("name", "Row" + std::to_string(r));
            b.Vector("children", [&] {
              for (int c = 0; c < kPerRow; ++c) cell("Cell" + std::to_string(c), c * 110.0f);
            });
          });
      });
    });
  });
  b.Finish();
  return std::string(b.GetBuffer().begin(), b.GetBuffer().end());
}

std::shared_ptr<eng::Object> ScreenInCode() {
  auto root = eng::Object::Create("Screen", true);
  for (int r = 0; r < kRows; ++r) {
    auto row = eng::Object::Create("Row" + std::to_string(r), true);
    row->SetParent(root.get());
    for (int c = 0; c < kPerRow; ++c) {
      auto cell = eng::Object::Create("Cell" + std::to_string(c), true);
      cell->SetParent(row.get());
      auto& rect = static_cast<eng::RectTransform&>(cell->GetTransform());
      rect.anchoredPosition = {c * 110.0f, 0};
      rect.sizeDelta = {100, 100};
      cell->Add<eng::CanvasGroup>().alpha = 0.5f;
    }
  }
  return root;
}

// Each iteration places the screen under a live canvas, where it wakes, runs the frame in which it
// starts, and destroys it again.
template <typename Make>
void PlaceAndDestroy(benchmark::State& state, Make make) {
  eng::Loop loop;
  auto& parent = loop.CreateScene("Bench").CreateObject("Canvas", nullptr, true);
  for (auto _ : state) {
    auto& placed = eng::Place(make(), &parent, nullptr, {}, eng::Activation::Active);
    loop.Frame(1.0 / 60);
    loop.DestroyNow(placed);
  }
  state.counters["objects"] = static_cast<double>(1 + kRows * (1 + kPerRow));
}

void BM_ScreenOf200FromCode(benchmark::State& state) {
  PlaceAndDestroy(state, ScreenInCode);
}
BENCHMARK(BM_ScreenOf200FromCode)->Unit(benchmark::kMicrosecond);

void BM_ScreenOf200FromTemplate(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / fmt::format("zintra-templates-bench-{}", ::getpid());
  std::filesystem::create_directories(data / "aa" / "templates" / "bench");
  std::ofstream(data / "aa" / "templates" / "bench" / "screen.flex", std::ios::binary) << PackagedScreen();
  eng::Templates templates(data);
  PlaceAndDestroy(state, [&] { return templates.Build("bench/screen", true); });
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ScreenOf200FromTemplate)->Unit(benchmark::kMicrosecond);

void BM_ScreenOf200CopiedLive(benchmark::State& state) {
  auto original = ScreenInCode();
  PlaceAndDestroy(state, [&] { return eng::CopyTree(*original); });
}
BENCHMARK(BM_ScreenOf200CopiedLive)->Unit(benchmark::kMicrosecond);

}  // namespace
