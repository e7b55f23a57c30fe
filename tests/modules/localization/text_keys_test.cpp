/*
 * Checks the identifiers of texts and the containers that hold them, from the number of a set up
 * to a form with variables. A text is found by its set and its key: the key's position in the key
 * array selects the record in the text array. The tests fix the numeric values, the parsing of
 * names and files, and what is shown when a key or a record is missing.
 */
#include <gtest/gtest.h>

#include "modules/localization/text_form.h"
#include "modules/localization/text_key.h"
#include "modules/localization/text_set.h"

namespace zintra::loc {
namespace {

// These numbers are what key files contain, so a change to the hash or to a name would cut the
// link to packs already written.
TEST(TextKeys, IdentifiersAreTheFoldedHashesOfTheirNames) {
  EXPECT_EQ(static_cast<std::uint32_t>(TextSetType::CN), 5862198u);
  EXPECT_EQ(static_cast<std::uint32_t>(TextSetType::TOS), 193471163u);
  EXPECT_EQ(static_cast<std::uint32_t>(TextSetType::Common), 2889805020u);
  EXPECT_EQ(static_cast<std::uint32_t>(TextSetType::TimeUnit), 2577162945u);
  EXPECT_EQ(static_cast<std::uint32_t>(TextSetType::CatRandomThought), 269760709u);
  EXPECT_EQ(static_cast<std::uint32_t>(TOS::Title), 2320977712u);
  // The key fills the upper 32 bits and the set the lower: 145515825 is 08AC6531 and 2889805020 is
  // AC3EECDC.
  EXPECT_EQ(TK(Common::Button_Confirm).Packed(), 0x08AC6531AC3EECDCull);
  EXPECT_EQ(TK(Common::Button_Confirm).ToString(), "Common:145515825");
  EXPECT_EQ(TK(Common::Button_Confirm), TextKey(TextSetType::Common, 145515825));
  EXPECT_FALSE(TextKey().IsValid());
  // Validity depends on the set alone, so key 0 is a valid key.
  EXPECT_TRUE(TextKey(TextSetType::CN, 0).IsValid());
}

TEST(TextKeys, NamesMapBothWaysAndUnknownOnesAreRefused) {
  EXPECT_EQ(ToStringFast(TextSetType::NonogramLevelName_3), "NonogramLevelName_3");
  EXPECT_EQ(ToStringFast(static_cast<TextSetType>(7)), "7");
  EXPECT_EQ(ParseTextKey("Common.Ask_Quit"), TK(Common::Ask_Quit));
  EXPECT_EQ(ParseTextKey("CatName:3"), TextKey(TextSetType::CatName, 3));
  // A dot must be followed by a known fixed name and a colon by decimal digits. A sign, an empty
  // number or a missing separator makes the whole text invalid.
  for (const char* bad : {"Common.Nope", "Nope.Title", "CatName:", "CatName:x", "CatName:-1", "Common", ""})
    EXPECT_FALSE(ParseTextKey(bad)) << bad;
  EXPECT_EQ(FixedKeyName(TextSetType::TitleScene, static_cast<std::uint32_t>(TitleScene::TapToStart)),
            "TapToStart");
  EXPECT_EQ(FixedKeyName(TextSetType::CatName, 3), "");
  // Every fixed key is distinct within its set, or two texts would share a record.
  for (int i = 0; i < kTextSetCount; ++i) {
    std::vector<std::uint32_t> keys;
    // The callback is a plain function pointer, so the lambda cannot capture. The vector travels
    // through the void pointer and is cast back inside.
    ForEachFixedKey(
        AllTextSets()[i],
        [](std::string_view, std::uint32_t k, void* u) {
          static_cast<std::vector<std::uint32_t>*>(u)->push_back(k);
        },
        &keys);
    // Sorting brings equal keys together, and adjacent_find compares neighbours only.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << ToStringFast(AllTextSets()[i]);
  }
}

TEST(TextSets, KeyAndTextFilesParseAsTheyAreWritten) {
  // The length is passed explicitly because the bytes contain zeros. Seven bytes hold one whole
  // key, and the three left over are ignored here.
  EXPECT_EQ(KeyArray::Parse(std::string("\x01\x00\x00\x00\x02\x00\x00", 7)).Length(), 1);
  EXPECT_EQ(KeyArray::Parse("").Length(), 0);
  // Three separators make four records, including the empty one after the last separator. Dropping
  // empty records would shift the later texts to the wrong keys.
  auto lines = TextArray::Parse("a\r\n\r\nb\r\n");
  ASSERT_EQ(lines.Length(), 4);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "b");
  EXPECT_EQ(lines[3], "");
  // The three leading bytes are the UTF-8 byte order mark, which must not become part of the first
  // text.
  EXPECT_EQ(TextArray::Parse("\xEF\xBB\xBFone\ntwo")[0], "one\ntwo")
      << "a lone line feed is part of the text";
  EXPECT_EQ(lines[12], "ERROR:12");
  // The Japanese record takes nine bytes but is three characters long, so abcd wins, and efgh ties
  // with it too late.
  EXPECT_EQ(TextArray::Parse("ab\r\n日本語\r\nabcd\r\nefgh").GetLongest(), "abcd")
      << "in characters, the earliest of equals";
}

TEST(TextSets, AMissingKeyOrAMissingRecordShowsTheKeysNumber) {
  // Three keys meet two records, so key 42 is found at position 2 but has no text there.
  TextSet set(KeyArray({3, 7, 42}), TextArray::Parse("three\r\nseven"));
  EXPECT_EQ(set[3], "three");
  EXPECT_EQ(set[7], "seven");
  EXPECT_EQ(set[5], "5");
  EXPECT_EQ(set[42], "42") << "a short text file never lends a neighbour's text";
  EXPECT_EQ(set.FilterTexts(2, 1), (std::vector<std::string_view>{"three", "seven"}));
  EXPECT_EQ(TextSet::Empty()[1], "1");
}

TEST(TextForms, BuildersFillTwoVariablesAndRefuseAThird) {
  TextForm one = TextFormBuilder(TK(Common::Ask_Quit)).Var(3);
  EXPECT_EQ(one.Var1Usage, GlobalTextUsage::Integer);
  EXPECT_EQ(one.Var2Usage, 0u);
  TextFormBuilder builder(TK(Common::Ask_Quit));
  builder.Var("a").Var("b");
  EXPECT_THROW(builder.Var("c"), std::logic_error);
  // The forms differ only in their text variable, so comparison has to include the strings as well
  // as the numbers.
  TextForm a = TextFormBuilder(TextKey()).Var(1).Var("x"), b = TextFormBuilder(TextKey()).Var(1).Var("y");
  EXPECT_NE(a, b);
  EXPECT_EQ(TextForm(7), TextForm::Build(GlobalTextUsage::Integer, 7));
  EXPECT_EQ(TextForm(TK(Common::Button_Confirm)).ToString(), "(Common:145515825, 0=0, 0=0)");
}

}  // namespace
}  // namespace zintra::loc
