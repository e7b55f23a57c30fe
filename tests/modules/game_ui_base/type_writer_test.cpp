#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "modules/game_ui_base/type_writer.h"

namespace zintra {
namespace {

// A dialog's line without fonts: a plain text, its typer, the writer and its two marks.
class TypeWriterTest : public ::testing::Test {
 protected:
  TypeWriterTest() {
    auto root = eng::Object::Create("Dialog", true);
    auto line = eng::Object::Create("Line", true);
    line->Add<eng::Text>();
    typer = &line->Add<TextTyper>();
    line->SetParent(root.get());
    arrow = eng::Object::Create("Arrow", true);
    arrow->SetParent(root.get());
    button = eng::Object::Create("Continue", true);
    button->SetParent(root.get());
    writer = &root->Add<TypeWriter>();
    auto& type = writer->Type();
    *static_cast<eng::Ref<TextTyper>*>(type.FindField("textTyper")->address(writer)) = *typer;
    *static_cast<eng::Ref<eng::Object>*>(type.FindField("completeArrow")->address(writer)) = arrow.get();
    *static_cast<eng::Ref<eng::Object>*>(type.FindField("continueButton")->address(writer)) = button.get();
    loop.CreateScene("Screen").Attach(root);
    dialog = root;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
  }
  bool Arrow() const { return arrow->ActiveSelf(); }
  bool Button() const { return button->ActiveSelf(); }

  eng::Loop loop;
  std::shared_ptr<eng::Object> dialog, arrow, button;
  TextTyper* typer = nullptr;
  TypeWriter* writer = nullptr;
};

TEST_F(TypeWriterTest, TheFirstTapShowsTheLineTheSecondGoesOn) {
  EXPECT_FALSE(Button()) << "hidden until a line is in play";
  auto line = writer->TypeTextAsync(std::string("Thank you for the cushion!"));
  EXPECT_TRUE(Button());
  EXPECT_FALSE(Arrow());
  Frames(3);
  writer->Proceed();  // first tap: the rest at once
  EXPECT_FALSE(typer->IsTyping());
  writer->Proceed();  // a tap in the short pause does nothing
  Frames(2);
  EXPECT_FALSE(Arrow()) << "the arrow comes 0.06 s after the line is whole";
  Frames(4);
  EXPECT_TRUE(Arrow());
  EXPECT_FALSE(line.Done());
  writer->Proceed();  // second tap
  EXPECT_TRUE(line.Done());
  EXPECT_FALSE(line.Failed());
  EXPECT_FALSE(Arrow());
  EXPECT_FALSE(Button());
}

TEST_F(TypeWriterTest, AutoFinishEndsWhenTheTextIsWhole) {
  auto line = writer->TypeTextAsync(std::string("Mrrp."), true);
  Frames(60);
  EXPECT_TRUE(line.Done());
  EXPECT_FALSE(Arrow());
  EXPECT_FALSE(Button());
}

TEST_F(TypeWriterTest, ANewLineDuringTheWaitForThePlayerCancelsTheEarlierCaller) {
  auto first = writer->TypeTextAsync(std::string("One."));
  Frames(60);
  ASSERT_TRUE(writer->WaitsForPlayer());
  auto second = writer->TypeTextAsync(std::string("Two."));
  ASSERT_TRUE(first.Done()) << "the earlier caller is not left waiting";
  EXPECT_THROW(first.Result(), eng::CancelledError);
  EXPECT_TRUE(Button()) << "the marks belong to the new line";
  Frames(60);
  EXPECT_TRUE(Arrow());
  writer->Proceed();
  EXPECT_TRUE(second.Done());
  EXPECT_FALSE(second.Failed());
}

TEST_F(TypeWriterTest, CleanupAndCancellationEndTheLine) {
  // During the typing a clean-up ends the line normally, without waiting for the player.
  auto typing = writer->TypeTextAsync(std::string("A long story about a box"));
  Frames(2);
  writer->Cleanup();
  EXPECT_TRUE(typing.Done());
  EXPECT_FALSE(typing.Failed());
  EXPECT_EQ(typer->TextComponent().Value(), "");
  EXPECT_FALSE(Button());

  // During the wait for the player it ends the line cancelled.
  auto waiting = writer->TypeTextAsync(std::string("Hi."));
  Frames(60);
  writer->Cleanup();
  EXPECT_THROW(waiting.Result(), eng::CancelledError);
  EXPECT_FALSE(Arrow());

  // The caller's token freezes the typing where it is.
  CancelSource cancel;
  auto cancelled = writer->TypeTextAsync(std::string("Purring"), false, cancel.Token());
  Frames(3);
  cancel.Cancel();
  EXPECT_THROW(cancelled.Result(), eng::CancelledError);
  EXPECT_FALSE(typer->IsTyping());
  EXPECT_FALSE(Button());
  writer->Proceed();  // nothing is typing and nothing waits
  EXPECT_FALSE(writer->WaitsForPlayer());

  // Destruction during the wait for the player cancels it too.
  auto last = writer->TypeTextAsync(std::string("Bye."));
  Frames(60);
  dialog->Destroy();
  Frames(1);
  EXPECT_THROW(last.Result(), eng::CancelledError);
}

}  // namespace
}  // namespace zintra
