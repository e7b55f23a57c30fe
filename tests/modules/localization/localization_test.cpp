/*
 * Tests Localization as the rest of the program uses it: a text form goes in and the text for the
 * current language comes out. The fixture writes a small pack with two sets in English and
 * Japanese and starts in English. From there the tests resolve forms, format time spans, switch
 * the language and plug in providers for game-specific usages. The last test stands apart and
 * checks how LanguageProvider chooses between the stored language and the device's tag.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/pref_store.h"
#include "modules/localization/localization.h"
#include "temp_dir.h"

namespace zintra::loc {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The English texts come with their keys and are sorted here, but the Japanese ones are matched by
// position after that sort. Callers must list ja in ascending key order and give at least as many
// entries as en.
void WriteSet(const fs::path& root, TextSetType set, std::vector<std::pair<std::uint32_t, std::string>> en,
              std::vector<std::string> ja) {
  std::sort(en.begin(), en.end());
  std::string keys, english, japanese;
  for (std::size_t i = 0; i < en.size(); ++i) {
    for (int b = 0; b < 4; ++b) keys += static_cast<char>((en[i].first >> (8 * b)) & 0xFF);
    // The separator depends on the index and not on the text so far, so an empty first text still
    // counts as a record.
    english += (i ? "\r\n" : "") + en[i].second;
    japanese += (i ? "\r\n" : "") + ja[i];
  }
  auto name = std::string(ToStringFast(set));
  WriteFile(root / "_TextSets" / (name + ".bin"), keys);
  WriteFile(root / "English" / (name + ".txt"), english);
  WriteFile(root / "Japanese" / (name + ".txt"), japanese);
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = eng::testing::FreshTempDir("localization");
    auto k = [](auto key) { return static_cast<std::uint32_t>(key); };
    WriteSet(dir, TextSetType::Common,
             {{k(Common::Button_Confirm), "OK {0}"}, {k(Common::Ask_Quit), "Leave {0}, {1}?"}},
             {"OK {0}", "{0}、{1}？"});
    WriteSet(dir, TextSetType::TimeUnit, {{0, "d"}, {1, "h"}, {2, "m"}, {3, "s"}},
             {"日", "時間", "分", "秒"});
    prefs = eng::MakeMemoryPrefStore();
    languages = std::make_unique<LanguageProvider>(*prefs, "en");
    words = std::make_unique<Localization>(LocalizationSetup{dir, dir, prefs.get(), languages.get()});
  }
  // Destruction runs from the bottom up, so Localization goes before the language provider and the
  // preferences whose pointers it was given.
  fs::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<LanguageProvider> languages;
  std::unique_ptr<Localization> words;
};

TEST_F(LocalizationTest, FormsResolveByTheirShape) {
  const TextKey quit = TK(Common::Ask_Quit), ok = TK(Common::Button_Confirm);
  // The braces stay in the text, since a bare key skips the formatter.
  EXPECT_EQ(words->Resolve(ok), "OK {0}") << "a text without variables is never formatted";
  EXPECT_EQ(words->Resolve(TextFormBuilder(quit).Var("now").Var(3)), "Leave now, 3?");
  EXPECT_EQ(words->Resolve(TextForm(7)), "7");
  EXPECT_EQ(words->Resolve(TextForm(std::string("abc"))), "abc");
  EXPECT_EQ(words->Resolve(TextForm()), "");
  TextForm malformed;
  // Only the second variable has a usage, with no key and no first variable. That shape matches no
  // known form and gives an empty text.
  malformed.Var2Usage = GlobalTextUsage::Integer;
  EXPECT_EQ(words->Resolve(malformed), "");
  EXPECT_EQ(words->Resolve(TextKey(TextSetType::Common, 42)), "42");
  // 125 seconds are 2 minutes and 5 seconds, and the smaller unit is padded to two digits.
  EXPECT_EQ(words->Resolve(TextForm::Build(GlobalTextUsage::ShortTimeSpan, 125)), "2m 05s");
}

// At most two units are shown. Seconds vanish from one hour on and minutes from ten hours on. Days
// begin at 25 hours, so 89999 seconds are still 24h while 90000 are 1d 1h. The flag matters from
// two days on: 180000 seconds are 50 hours, shown as 2d when small units are dropped and as 2d 2h
// when kept.
TEST_F(LocalizationTest, TimeSpansInBlankAndBlanklessLanguages) {
  struct Case {
    int seconds;
    const char* drop;
    const char* keep;
  } cases[] = {{0, "0s", "0s"},
               {45, "45s", "45s"},
               {60, "1m 00s", "1m 00s"},
               {125, "2m 05s", "2m 05s"},
               {3599, "59m 59s", "59m 59s"},
               {3600, "1h", "1h"},
               {3660, "1h 01m", "1h 01m"},
               {35999, "9h 59m", "9h 59m"},
               {36000, "10h", "10h"},
               {86399, "23h", "23h"},
               {89999, "24h", "24h"},
               {90000, "1d 1h", "1d 1h"},
               {172799, "1d 23h", "1d 23h"},
               {180000, "2d", "2d 2h"}};
  for (const auto& c : cases) {
    EXPECT_EQ(words->FormatTimeSpan(c.seconds, true), c.drop) << c.seconds;
    EXPECT_EQ(words->FormatTimeSpan(c.seconds, false), c.keep) << c.seconds;
  }
  words->ChangeLanguage(GameLanguage::Japanese);
  // Japanese puts no blank between the units, but the minutes are still padded.
  EXPECT_EQ(words->FormatTimeSpan(3660, true), "1時間01分");
  EXPECT_EQ(words->FormatTimeSpan(180000, false), "2日2時間");
}

TEST_F(LocalizationTest, ASwitchTellsEveryListenerAndStoresTheChoice) {
  int told = 0;
  auto listening = words->LanguageChanged().Connect([&] { ++told; });
  // Choosing the current language again returns false and tells no listener.
  EXPECT_FALSE(words->ChangeLanguage(GameLanguage::English));
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(words->ChangeLanguage(GameLanguage::Japanese));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(words->Resolve(TextFormBuilder(TK(Common::Ask_Quit)).Var("a").Var("b")), "a、b？");
  // The choice is stored as the language's number, which is 5 for Japanese, so renumbering the
  // languages would change what stored choices mean.
  EXPECT_EQ(prefs->GetInt(LanguageProvider::kPrefKey), 5);
}

TEST_F(LocalizationTest, GameUsagesComeFromTheFactoryAndAreMadeAgainAfterASwitch) {
  struct Doubler : ITextProvider {
    FormatArg Provide(std::int32_t a) override { return a * 2; }
  };
  int made = 0;
  words->SetProviderFactory([&](std::uint32_t usage, Localization&) -> std::unique_ptr<ITextProvider> {
    // Returning null tells Localization that the usage is unknown, and the bare number is shown
    // instead.
    if (usage != 77) return nullptr;
    ++made;
    return std::make_unique<Doubler>();
  });
  EXPECT_EQ(words->Resolve(TextForm::Build(77, 21)), "42");
  EXPECT_EQ(words->Resolve(TextForm::Build(77, 1)), "2");
  // The provider is kept after the first use, so two forms with usage 77 call the factory once.
  // The language switch drops it, which allows a provider to hold texts of one language.
  EXPECT_EQ(made, 1);
  words->ChangeLanguage(GameLanguage::Japanese);
  words->Resolve(TextForm::Build(77, 1));
  EXPECT_EQ(made, 2);
  EXPECT_EQ(words->Resolve(TextForm::Build(78, 5)), "5") << "an unknown usage shows its number";
}

TEST(LanguageProviderTest, TheStoredChoiceWinsAndABadOneIsDropped) {
  auto prefs = eng::MakeMemoryPrefStore();
  // The region is ignored when the language alone is enough, so pt-BR gives Portuguese. For
  // Chinese the script decides, and plain zh means Simplified.
  EXPECT_EQ(LanguageProvider(*prefs, "pt-BR").Get(), GameLanguage::Portuguese);
  EXPECT_FALSE(prefs->HasKey(LanguageProvider::kPrefKey)) << "the device's language is not stored";
  EXPECT_EQ(LanguageProvider(*prefs, "nl").Get(), GameLanguage::English);
  EXPECT_EQ(LanguageProvider(*prefs, "zh").Get(), GameLanguage::ChineseSimplified);
  EXPECT_EQ(LanguageProvider(*prefs, "zh-Hant").Get(), GameLanguage::ChineseTraditional);
  prefs->SetInt(LanguageProvider::kPrefKey, 268);
  EXPECT_EQ(LanguageProvider(*prefs, "en").Get(), GameLanguage::ChineseTraditional);
  // No language has the number 13, so the device's tag is used and the bad value is erased from
  // the store.
  prefs->SetInt(LanguageProvider::kPrefKey, 13);
  EXPECT_EQ(LanguageProvider(*prefs, "ko").Get(), GameLanguage::Korean);
  EXPECT_FALSE(prefs->HasKey(LanguageProvider::kPrefKey));
  // Each language must survive the round trip through its tag, so no two languages may share one.
  for (auto l : GameLanguageUtils::All) EXPECT_EQ(GameLanguageUtils::FromTag(GameLanguageUtils::ToTag(l)), l);
  EXPECT_THROW(GameLanguageUtils::ToStringFast(GameLanguage::Invalid), std::out_of_range);
  // Japanese is written without blanks, so its whitespace is the zero-width space, which allows a
  // break without a visible gap.
  EXPECT_EQ(GameLanguageUtils::DefaultWhitespace(GameLanguage::Japanese), U'\u200B');
  EXPECT_EQ(GameLanguageUtils::DefaultWhitespace(GameLanguage::Korean), U' ');
}

}  // namespace
}  // namespace zintra::loc
