// The container's costs: resolving a service bound in the project's container from an object's
// container two levels below it, beside resolving from the container that bound it and beside a
// plain call; and copying a 200-object template whose every object is injected, beside the same
// copy without injection.
#include <benchmark/benchmark.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "lib/container/container.h"

namespace {

struct Clock {
  double now = 0;
};
struct Wallet {
  int gold = 0;
};

// The baseline: a holder handing out its service.
struct Holder {
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  [[gnu::noinline]] std::shared_ptr<Clock> Get() const { return clock; }
};

void DirectCall(benchmark::State& state) {
  Holder holder;
  for (auto _ : state) benchmark::DoNotOptimize(holder.Get());
}
BENCHMARK(DirectCall);

void ResolveInOwnContainer(benchmark::State& state) {
  wirra::Container project(nullptr, 64);
  project.Bind(std::make_shared<Clock>());
  for (auto _ : state) benchmark::DoNotOptimize(project.Resolve<Clock>());
}
BENCHMARK(ResolveInOwnContainer);

void ResolveThroughThreeContainers(benchmark::State& state) {
  wirra::Container project(nullptr, 64);
  wirra::Container scene(&project, 128);
  wirra::Container object(&scene, 32);
  project.Bind(std::make_shared<Clock>());
  scene.Bind(std::make_shared<Wallet>());  // the nearer containers hold other bindings
  object.Bind(std::make_shared<Wallet>());
  for (auto _ : state) benchmark::DoNotOptimize(object.Resolve<Clock>());
}
BENCHMARK(ResolveThroughThreeContainers);

// A cell of a screen with two services injected.
class Cell final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<Cell>& t) {
    t.Base<eng::Component>().Inject<&Cell::_clock>("clock").Inject<&Cell::_wallet>("wallet");
  }
  std::shared_ptr<Clock> _clock;
  std::shared_ptr<Wallet> _wallet;
};
const eng::RegisterType<Cell> registered;

constexpr int kRows = 20, kPerRow = 9;  // 1 + 20 * (1 + 9) = 201 objects, each with a Cell

std::shared_ptr<eng::Object> Screen() {
  auto root = eng::Object::Create("Screen");
  root->Add<Cell>();
  for (int r = 0; r < kRows; ++r) {
    auto row = eng::Object::Create("Row");
    row->Add<Cell>();
    row->SetParent(root.get());
    for (int c = 0; c < kPerRow; ++c) {
      auto cell = eng::Object::Create("Cell");
      cell->Add<Cell>();
      cell->SetParent(row.get());
    }
  }
  return root;
}

void CopyTemplate(benchmark::State& state, bool inject) {
  eng::Loop loop;
  auto& scene = loop.CreateScene("Bench");
  auto& parent = scene.CreateObject("Parent");
  auto original = Screen();
  wirra::Container project(nullptr, 64);
  wirra::Container container(&project, 128);
  project.Bind(std::make_shared<Clock>());
  container.Bind(std::make_shared<Wallet>());
  for (auto _ : state) {
    eng::Object& copy = inject ? container.InstantiateTemplate(*original, parent)
                               : eng::Copy(*original, parent, {}, eng::Activation::Active);
    state.PauseTiming();
    loop.DestroyNow(copy);
    state.ResumeTiming();
  }
  state.counters["objects"] = 1 + kRows * (1 + kPerRow);
}
void CopyTemplateWithoutInjection(benchmark::State& state) {
  CopyTemplate(state, false);
}
void InjectTemplate200Objects(benchmark::State& state) {
  CopyTemplate(state, true);
}
BENCHMARK(CopyTemplateWithoutInjection)->Unit(benchmark::kMicrosecond);
BENCHMARK(InjectTemplate200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
