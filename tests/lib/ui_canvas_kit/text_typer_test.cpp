/*
 * Tests the typewriter effect on two levels. TextTypeUpdater is stepped by hand and only counts
 * how many quads may show and when; TextTyper runs in a loop and applies such a count to a
 * laid-out text. The typer tests start a reveal, run a number of frames, and compare the quads
 * left in the meshes with the state of the returned task. How a reveal ends decides that state:
 * finished, skipped, replaced or cleaned up means done, frozen means pending, and cancelled means
 * failed.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/text/text_system.h"
#include "fonts.h"
#include "lib/ui_canvas_kit/text/text_typer.h"

namespace zintra {
namespace {

// The frame times at which each quad appears, stepping the cursor in frames of `dt`.
std::vector<float> RevealTimes(std::u16string text, float dt, float* doneAt = nullptr) {
  TextTypeUpdater updater(std::move(text), 0.018f, 0.144f, 0);
  std::vector<float> times;
  float now = 0;
  // The frame limit keeps a reveal that never finishes from hanging the test.
  for (int frame = 0; frame < 10000 && !updater.IsDone(); ++frame) {
    now += dt;
    int before = updater.QuadCount();
    updater.Update(dt);
    // Quads that appear in the same step all get that step's time.
    for (int q = before; q < updater.QuadCount(); ++q) times.push_back(now);
  }
  if (doneAt) *doneAt = now;
  return times;
}

TEST(TextTypeUpdater, PausesLongerAfterPunctuationButNotAfterTheLastCharacter) {
  // A millisecond frame, so that the delays show to the millisecond.
  float done = 0;
  auto t = RevealTimes(u"Hi, there.", 0.001f, &done);
  ASSERT_EQ(t.size(), 9u) << "the blank shows nothing";
  // Indices count quads and not characters: the comma is 2 and the t after the blank is 3.
  auto gap = [&](int a, int b) { return t[b] - t[a]; };
  EXPECT_NEAR(gap(0, 1), 0.018f, 0.0015f);           // H -> i
  EXPECT_NEAR(gap(1, 2), 0.018f, 0.0015f);           // i -> ,
  EXPECT_NEAR(gap(2, 3), 0.144f + 0.018f, 0.0025f);  // , then the blank, then t
  EXPECT_NEAR(done - t[8], 0.0f, 0.0015f) << "the full stop ends the reveal in its own frame";
}

TEST(TextTypeUpdater, CountsCharactersAsTheLayoutCountsQuads) {
  struct Case {
    std::u16string text;
    int quads;
    int revealFrames;  // frames that revealed something, at one character a frame
  } cases[] = {
      {u"ab", 2, 2},
      {u"a b\n", 2, 2},               // blanks: time, no quad
      {u"\u200B\u200B", 2, 0},        // zero-width spaces: a quad each, no time, nothing revealed
      {u"\u732B\u3002\uFF01", 3, 3},  // CJK punctuation is a quad each
      {u"\U0001F431!", 2, 2},         // a cat face is one glyph in two units
      {u"a:\tb", 4, 4},               // colons and tabs are ordinary characters
  };
  for (const Case& c : cases) {
    TextTypeUpdater updater(c.text, 0, 0, 0);
    int frames = 0, revealed = 0;
    while (!updater.IsDone() && frames < 100) {
      // Update returns true only when a quad was revealed, so a frame spent on a blank adds
      // nothing here.
      revealed += updater.Update(1.0f / 60) ? 1 : 0;
      ++frames;
    }
    EXPECT_EQ(updater.QuadCount(), c.quads) << c.quads;
    EXPECT_EQ(revealed, c.revealFrames) << c.quads;
  }
}

TEST(TextTypeUpdater, ASlowFrameRevealsOneCharacterOnly) {
  TextTypeUpdater updater(u"abcdef", 0.018f, 0.144f, 0);
  // A whole second would cover all six characters at 0.018 each, but one call reveals at most one.
  EXPECT_TRUE(updater.Update(1.0f));
  EXPECT_EQ(updater.QuadCount(), 1);
  EXPECT_FALSE(updater.Update(0.001f)) << "the overshoot was dropped, the next character waits its delay";
}

class TextTyperTest : public ::testing::Test {
 protected:
  TextTyperTest() : system(eng::test::PackagedData()) {
    system.AddStyle("Interface", {{"Nunito_800ExtraBold.ttf"}, {"NotoSansCJK-Bold.ttc", 2}});
    auto object = eng::Object::Create("Line", true);
    static_cast<eng::RectTransform&>(object->GetTransform()).SetSize({900, 300});
    text = &object->Add<eng::Text>();
    typer = &object->Add<TextTyper>();
    typer->normalTypingDelay = typer->punctuationTypingDelay = 0;  // a character a frame
    loop.CreateScene("Screen").Attach(object);
  }
  int ShownQuads() {
    std::size_t indices = 0;
    // The typer cuts the indices and leaves the layout whole, so what shows is counted from the
    // indices, six a quad.
    for (const auto& mesh : text->Meshes()) indices += mesh.indices.size();
    return static_cast<int>(indices / 6);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop.Frame(1.0 / 60);
  }

  eng::Loop loop;
  eng::TextSystem system;
  // Needs both the loop and the system, so it is declared after them and is also released before
  // them.
  eng::Scope attached = system.Attach(loop, nullptr);
  eng::Text* text = nullptr;
  TextTyper* typer = nullptr;
};

TEST_F(TextTyperTest, CutsTheLaidOutTextAndTagsTakeNoTime) {
  typer->normalTypingDelay = 0.018f;  // longer than a frame at 60 a second: a character every other frame
  auto task = typer->TypeTextAsync("<b>Mochi</b> <color=#F4846F>naps</color>");
  Frames(1);
  EXPECT_EQ(ShownQuads(), 1);
  EXPECT_EQ(text->Layout().quads.size(), 9u) << "the whole text is laid out from the first frame";
  // At 1/60 a second, about 0.0167, one frame falls just short of the 0.018 delay, so the second
  // letter needs two.
  Frames(2);
  EXPECT_EQ(ShownQuads(), 2);
  EXPECT_FALSE(task.Done());
  Frames(60);
  // Five letters and four; the tags and the blank have no quads.
  EXPECT_EQ(ShownQuads(), 9);
  EXPECT_TRUE(task.Done());
  EXPECT_FALSE(typer->IsTyping());
}

TEST_F(TextTyperTest, SkipShowsEverythingAndFreezeHoldsTheCut) {
  auto first = typer->TypeTextAsync("A long line for a cat");
  Frames(3);
  typer->Freeze();
  Frames(10);
  EXPECT_EQ(ShownQuads(), 2) << "A, the blank, l";
  EXPECT_FALSE(typer->IsTyping());
  EXPECT_FALSE(first.Done()) << "a frozen reveal stays pending";

  auto second = typer->TypeTextAsync("Another line");
  EXPECT_TRUE(first.Done()) << "a new reveal ends the earlier one as done";
  EXPECT_FALSE(first.Failed());
  Frames(2);
  typer->Skip();
  Frames(1);
  // All of "Another line" except its blank, although only two frames of it were typed.
  EXPECT_EQ(ShownQuads(), 11);
  EXPECT_TRUE(second.Done());

  auto third = typer->TypeTextAsync("Gone");
  typer->Cleanup();
  Frames(1);
  EXPECT_TRUE(third.Done());
  EXPECT_EQ(text->Value(), "");
}

TEST_F(TextTyperTest, CancellingFreezesTheTextAndFailsTheTask) {
  text->SetValue("Purring loudly");
  CancelSource cancel;
  // Reveals the text that is already set, from its start, instead of setting a new one.
  auto task = typer->InternalTypeTextAsync(0, cancel.Token());
  Frames(4);
  cancel.Cancel();
  Frames(5);
  // Four frames showed four letters, and the five frames after the cancel added none.
  EXPECT_EQ(ShownQuads(), 4);
  ASSERT_TRUE(task.Failed());
  EXPECT_THROW(task.Result(), eng::CancelledError);
}

}  // namespace
}  // namespace zintra
