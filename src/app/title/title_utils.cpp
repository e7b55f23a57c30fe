#include "app/title/title_utils.h"

#include <algorithm>

#include "engine/device/random.h"
#include "modules/framework/camera_ortho_size.h"

namespace zintra {

void TitleUtils::ResetCameraProperties(eng::Camera& camera, float roofY) {
  const float size = CameraOrthoSizeCalculator::Calculate();
  camera.position.y = size + roofY + 0.3f;
  camera.halfHeight = size;
}

CatMask TitleUtils::SampleCatsOnRoof(CatMask owned, eng::Random& random) {
  const int count = owned.Count();
  if (count <= 1) return owned;
  // With two cats the draw is 0 or 1, so a single cat; with three, two cats one time in three.
  const int n = std::max(std::min(random.Range(0, count), 3), 1);
  std::vector<CatType> cats;
  owned.ForEach([&](CatType cat) { cats.push_back(cat); });
  CatMask picked;
  while (picked.Count() < n) picked.Set(cats[random.Range(0, count)]);
  return picked;
}

std::vector<RoofCatPlan> TitleUtils::PlanCatsOnRoof(CatMask cats, eng::Random& random) {
  std::vector<RoofCatPlan> plan;
  cats.ForEach([&](CatType cat) { plan.push_back({cat, 0, 0}); });
  if (plan.size() > 3) plan.resize(3);  // three anchors; sampling never asks for more
  std::array<int, 3> order{0, 1, 2};
  if (plan.size() > 1) {
    for (int i = 2; i > 0; --i) std::swap(order[i], order[random.Range(0, i + 1)]);
  }
  for (std::size_t i = 0; i < plan.size(); ++i) {
    plan[i].anchor = order[i];
    plan[i].delay = plan.size() == 1 ? 0.2f : random.Range(0.2f, 1.0f);
  }
  return plan;
}

}  // namespace zintra
