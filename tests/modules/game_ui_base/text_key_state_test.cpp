/*
 * Joins a StateMaster, a text element and a label on one object and checks that the state number
 * picks the key from the element's list, through SetState as well as TransitionTo.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modules/game_ui_base/text_key_state.h"

namespace zintra {
namespace {

// A state master turns a label's words: each state shows its own key, with no variables left over.
TEST(StateElementTextTextKey, EachStateShowsItsKeyOnTheText) {
  eng::Loop loop;
  auto root = eng::Object::Create("Button", true);
  auto& label = root->Add<loc::LocalizedText>();
  auto& element = root->Add<StateElementTextTextKey>();
  auto& master = root->Add<StateMaster>();
  master.Add(element);
  // The list is indexed by state: 0 is off and 1 is on, so state 2 has no key.
  const loc::TextKey on = loc::TK(loc::Common::Button_Positive), off = loc::TK(loc::Common::Button_Later);
  *static_cast<eng::Ref<loc::LocalizedText>*>(element.Type().FindField("target")->address(&element)) = &label;
  *static_cast<std::vector<loc::TextKey>*>(element.Type().FindField("values")->address(&element)) = {off, on};
  loop.CreateScene("Screen").Attach(root);
  // The label starts with a variable on the off key, so a switch that changed the key alone would
  // leave Var1Usage set.
  label.SetText(loc::TextFormBuilder(off).Var(3));
  master.SetState(1);
  EXPECT_EQ(label.Form().Base, on);
  EXPECT_EQ(label.Form().Var1Usage, 0u) << "the state's key is shown as it stands";
  master.TransitionTo(0);
  EXPECT_EQ(label.Form().Base, off);
  EXPECT_THROW(master.SetState(2), std::out_of_range) << "a state without a key is the screen's fault";
}

}  // namespace
}  // namespace zintra
