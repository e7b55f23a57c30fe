#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace zintra {
namespace {

TEST(SyncProgressButton, HidesItsTargetAndRemovesItselfWhenItWakes) {
  eng::Loop loop;
  auto* type = eng::TypeDesc::Find("SyncProgressButton");
  ASSERT_NE(type, nullptr) << "the component registers its description";
  auto* target = type->FindField("target");
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->flags & eng::Required);

  // Built as the template loader builds it: the tree outside any scene, fields set from data,
  // then brought into a scene, where it wakes.
  auto root = eng::Object::Create("SyncProgressButton", true);
  auto child = eng::Object::Create("Button", true);
  child->SetParent(root.get());
  auto& component = root->Add(*type);
  *static_cast<eng::Ref<eng::Object>*>(target->address(&component)) = eng::Ref<eng::Object>(*child);
  EXPECT_TRUE(child->ActiveSelf()) << "nothing happens before it wakes";

  loop.CreateScene("Title").Attach(root);
  EXPECT_FALSE(child->ActiveSelf());
  loop.Frame(1.0 / 60);
  EXPECT_EQ(root->Components().size(), 1u) << "only the transform is left";
}

}  // namespace
}  // namespace zintra
