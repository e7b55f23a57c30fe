// Tweens: a steady frame of running tweens (a move and a fade each), and a burst of tweens made,
// run to their end and pooled again, each beside a tenth as many in the same run.
#include <benchmark/benchmark.h>

#include "alloc/allocation_counter.h"
#include "engine/reflect/type.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace {

using namespace eng;

// A component with an authored colour, as the UI's graphics have.
class Tint final : public Component {
 public:
  static void Describe(TypeBuilder<Tint>& t) { t.Base<Component>().Field<&Tint::color>("color"); }
  Color color;
};

void BM_RunningTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Loop loop;
  Scene& scene = loop.CreateScene("Bench");
  for (int i = 0; i < n; ++i) {
    Object& o = scene.CreateObject("Box");
    Tweens::MoveLocal(o.GetTransform(), {1, 2, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    Tweens::Fade(o.Add<Tint>(), 0, 1.5f).SetLoops(-1, LoopType::Yoyo);
  }
  loop.Frame(1.0 / 60);
  auto before = zintra::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    loop.Frame(1.0 / 60);
    ++frames;
  }
  state.counters["tweens"] = 2 * n;
  state.counters["allocs/frame"] =
      static_cast<double>(zintra::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweenBursts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Loop loop;
  Scene& scene = loop.CreateScene("Bench");
  std::vector<Transform*> boxes;
  for (int i = 0; i < n; ++i) boxes.push_back(&scene.CreateObject("Box").GetTransform());
  for (auto _ : state) {
    for (auto* b : boxes) Tweens::Scale(*b, 1.1f, 0.05f).SetEase(EaseType::OutBack);
    for (int f = 0; f < 4; ++f) loop.Frame(1.0 / 60);
  }
  state.counters["tweens"] = n;
}
BENCHMARK(BM_TweenBursts)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
