#include <gtest/gtest.h>

#include "engine/reflect/type.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// "rotation" is what templates and animations write: degrees about the screen's normal. It must turn
// the object, and stay what code last set, so that copying a turned object keeps its turn.
TEST(Transform, AuthoredRotationAndCodeAgree) {
  Loop loop;
  auto& object = loop.CreateScene("Test").CreateObject("Leaf");
  auto& transform = object.GetTransform();
  const FieldDesc* field = TypeOf<Transform>().FindField("rotation");
  ASSERT_NE(field, nullptr);

  *static_cast<float*>(field->address(&transform)) = 90;
  field->changed(&transform);
  EXPECT_NEAR(transform.LocalEulerZ(), 90, 1e-3);
  EXPECT_NEAR(transform.LocalToWorld()[0][1], 1, 1e-5) << "x turns onto y";

  transform.SetLocalEulerZ(-30);
  EXPECT_FLOAT_EQ(*static_cast<float*>(field->address(&transform)), -30);
  transform.SetLocalRotation(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 0, 1)));
  EXPECT_NEAR(*static_cast<float*>(field->address(&transform)), 45, 1e-3);
}

}  // namespace
}  // namespace eng
