/*
 * Checks the path from score text to samples: what the parser makes of notes, lengths and
 * sections, which line it blames for a mistake, and whether a rendered loop has the right length
 * and a smooth seam. Parse gathers the score, the faults and the verdict in one value, and the
 * rendering test feeds such a score to RenderScore.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bake/audio/note_score.h"
#include "bake/audio/score_renderer.h"

namespace bake::audio {
namespace {

struct Parsed {
  Score score;
  std::vector<std::pair<int, std::string>> faults;
  bool ok;
};

Parsed Parse(const std::string& text, bool loop = true) {
  Parsed p;
  p.ok = ParseScore(text, loop, p.score, [&](int line, std::string m) { p.faults.emplace_back(line, m); });
  return p;
}

TEST(NoteScore, ReadsNotesLengthsChordsAndSections) {
  auto p = Parse(
      "tempo 120\nmeter 3/4\nvoice a piano\nvoice b drums\n"
      "section X\n"
      "a | c4:q. bb3:e f#5+a5:q | r:h e5:e3 e5 e5 |\n"
      "a | g4 g4 g4 r:h |   # the triplet's length carries on to the next line\n"
      "b | kick:h. | r:h. | clap:h. |\n"
      "section Y\n"
      "a | c4:h. |\n"
      "play X Y X\n");
  // The message is evaluated only when the assertion fails, so front() is not called on the empty
  // list of a good parse.
  ASSERT_TRUE(p.ok) << p.faults.front().second;
  ASSERT_GE(p.score.notes.size(), 4u);
  const auto& n = p.score.notes;
  EXPECT_EQ(n[0].keys, std::vector<int>{60});
  EXPECT_DOUBLE_EQ(n[0].beats, 1.5);
  // Looks at voice 0 only, since the drums also start notes on these beats. Comparing doubles
  // exactly works because 1.5 and 2 have exact binary forms.
  auto at = [&](double beat) {
    for (const auto& note : n)
      if (note.beat == beat && note.voice == 0) return note.keys;
    return std::vector<int>{};
  };
  EXPECT_EQ(at(1.5), std::vector<int>{58});
  EXPECT_EQ(at(2), (std::vector<int>{78, 81})) << "a chord";
  // X has three bars of 3 beats and Y has one, so X Y X lasts 9 + 3 + 9 = 21.
  EXPECT_DOUBLE_EQ(p.score.lengthBeats, 9 + 3 + 9);
  int kicks = 0, triplets = 0;
  for (const auto& note : n) {
    kicks += note.keys == std::vector<int>{36};
    triplets += note.keys == std::vector<int>{67} && std::fabs(note.beats - 1.0 / 3) < 1e-9;
  }
  EXPECT_EQ(kicks, 2) << "section X played twice";
  EXPECT_EQ(triplets, 6) << "three triplet g4s in each X";
  for (std::size_t i = 1; i < n.size(); ++i) EXPECT_LE(n[i - 1].beat, n[i].beat);
}

TEST(NoteScore, RefusesWhatWouldSoundWrongOnTheLineThatSaysIt) {
  const struct {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"voice a piano\nsection A\na | c4:w c4:q |\n", 3, "holds 5 beats"},
      {"voice a kazoo\n", 1, "unknown instrument 'kazoo'"},
      {"voice a piano\nsection A\na | h4:w |\n", 3, "'h4' is not a note"},
      {"voice a piano\nsection A\na | c4:x |\n", 3, "not a length"},
      {"voice a piano\nvoice b piano\nsection A\na c4:w\nb c4:h\n", 3, "holds 2 beats and another 4"},
      {"voice a piano\nsection A\na | c4:w |\nplay A B\n", 4, "'B' is played but not written"},
      {"voice a piano\nsection A\na | c4/e4:w |\n", 3, "only noise voices glide"},
      {"meter 5/3\nvoice a piano\n", 1, "not a meter"},
      {"voice a drums\nsection A\na | bell:w |\n", 3, "not a drum"},
      {"voice a piano loud 3\n", 1, "not a setting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto p = Parse(c.text);
    EXPECT_FALSE(p.ok);
    ASSERT_FALSE(p.faults.empty());
    // Only the first fault is compared; a case may raise more after it.
    EXPECT_EQ(p.faults[0].first, c.line);
    EXPECT_NE(p.faults[0].second.find(c.says), std::string::npos) << p.faults[0].second;
  }
  // The same text is refused above as a loop, where voices of 4 and 2 beats in one section would
  // not come round together.
  EXPECT_TRUE(Parse("voice a piano\nvoice b piano\nsection A\na c4:w\nb c4:h\n", false).ok)
      << "an effect's voices may end apart";
}

TEST(ScoreRenderer, ALoopRendersToItsExactLengthJoinsItsEndToItsStartAndRepeatsItself) {
  auto p = Parse(
      "tempo 120\nvoice a marimba\nvoice n noise volume 60\nsection A\n"
      "a | c5:q e5 g5 c6 |\nn | c6:h c7/c5:h |\n");
  ASSERT_TRUE(p.ok);
  const char* font = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
  auto once = RenderScore(p.score, font, true);
  // Samples are interleaved in stereo, two to a frame. Four beats at tempo 120 last 2 seconds,
  // hence 2 * kRate frames.
  ASSERT_EQ(static_cast<long>(once.size()), LoopFrames(p.score) * 2);
  EXPECT_EQ(LoopFrames(p.score), 2 * kRate);
  float peak = 0, step = 0;
  for (std::size_t i = 2; i < once.size(); i += 2) {
    peak = std::max(peak, std::fabs(once[i]));
    step = std::max(step, std::fabs(once[i] - once[i - 2]));
  }
  // Silence would pass the seam check below as 0 <= 0, so the loop must first be heard.
  ASSERT_GT(peak, 0.01f);
  // Compares the first and last samples of the left channel, the one the loop above measured.
  EXPECT_LE(std::fabs(once.front() - once[once.size() - 2]), step) << "the seam is no bigger than any step";
  EXPECT_EQ(once, RenderScore(p.score, font, true)) << "the same notes give the same samples";
}

}  // namespace
}  // namespace bake::audio
