/*
 * Checks the cached preference properties, the repository that hands them out and the stored
 * language choice, over a memory store or a JSON file. The first test wraps the memory store in a
 * write counter, so caching shows up as a write that did not happen. Other tests seed the store
 * directly and then build a property over the seeded key. Log lines are compared word for word, so
 * a reworded message breaks a test here.
 */
#include <gtest/gtest.h>

#include "lib/core/language_provider.h"
#include "lib/core/pref_repo.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace zintra {
namespace {

// Counts the writes that reach the store.
class CountingStore : public eng::PrefStore {
 public:
  std::optional<std::int32_t> GetInt(std::string_view k) const override { return _inner->GetInt(k); }
  std::optional<std::string> GetString(std::string_view k) const override { return _inner->GetString(k); }
  bool HasKey(std::string_view k) const override { return _inner->HasKey(k); }
  // The comma operator counts the write before passing it on. Deletions are passed on uncounted.
  void SetInt(std::string_view k, std::int32_t v) override { ++writes, _inner->SetInt(k, v); }
  void SetString(std::string_view k, std::string_view v) override { ++writes, _inner->SetString(k, v); }
  void DeleteKey(std::string_view k) override { _inner->DeleteKey(k); }
  void DeleteAll() override { _inner->DeleteAll(); }
  void Save() override {}
  int writes = 0;

 private:
  std::unique_ptr<eng::PrefStore> _inner = eng::MakeMemoryPrefStore();
};

TEST(Prefs, ValuesAreCachedWrittenOnlyOnChangeAndAStoredValueOfAnotherKindReadsTheDefault) {
  CountingStore store;
  PrefBool on(store, "b", true);
  EXPECT_TRUE(on.Value());
  EXPECT_EQ(store.writes, 0);  // a read never writes the default
  on.Off();
  EXPECT_EQ(store.GetInt("b"), 0);
  EXPECT_TRUE(on.Toggle());
  EXPECT_EQ(store.GetInt("b"), 1);

  // A stored 2 reads as false although the default is true: the value neither counts as true for
  // being non-zero nor gives way to the default.
  store.SetInt("two", 2);
  EXPECT_FALSE(PrefBool(store, "two", true).Value());

  store.SetInt("n", 7);
  // Taken after the direct SetInt, which also goes through the counter, so the differences below
  // are the property's own writes.
  int before = store.writes;
  PrefInt n(store, "n", 0);
  n.Set(7);  // first set on a never-read property writes
  EXPECT_EQ(store.writes, before + 1);
  n.Set(7);
  EXPECT_EQ(store.writes, before + 1);

  PrefUInt u(store, "u", 4294967295u);
  EXPECT_EQ(u.Value(), 4294967295u);
  // The store holds signed 32-bit numbers. 4294967295 has all 32 bits set, which reads as -1 when
  // signed.
  PrefUInt(store, "u", 0).Set(4294967295u);
  EXPECT_EQ(store.GetInt("u"), -1);

  store.SetString("wrong", "text");
  EXPECT_EQ(PrefInt(store, "wrong", 42).Value(), 42);
  store.SetInt("wrongString", 3);
  EXPECT_EQ(PrefString(store, "wrongString").Value(), "");
}

TEST(Prefs, AListKeepsItsNumbersAsTextDropsBadPiecesAndAnEmptyListKeepsNoEntry) {
  auto store = eng::MakeMemoryPrefStore();
  store->SetString("l", "5;7;5");
  PrefUIntList list(*store, "l");
  EXPECT_EQ(list.Value(), (std::vector<std::uint32_t>{5, 7, 5}));
  // One call takes out one match, the first: 5;7;5 becomes 7;5.
  EXPECT_TRUE(list.Remove(5));
  EXPECT_EQ(list.ToString(), "7;5");
  list.RemoveAt(0);
  EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
  // RemoveAt(0) left just the 5, so this empties the list, and the key is deleted instead of being
  // kept with empty text.
  list.Remove(5);
  EXPECT_FALSE(store->HasKey("l"));

  eng::test::LogCapture log;
  store->SetString("bad", "1;;x;3");
  EXPECT_EQ(PrefUIntList(*store, "bad").Value(), (std::vector<std::uint32_t>{1, 3}));
  // The pieces are 1, an empty one, x and 3. The empty piece and x each log a line, so x comes
  // second.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1], "[PrefProperty_UIntList] Failed to parse int: key=bad, token=x");
}

TEST(Prefs, TheRepoLogsAKeyMadeTwiceAndBothPropertiesWork) {
  auto store = eng::MakeMemoryPrefStore();
  PrefRepo repo(*store);
  eng::test::LogCapture log;
  auto first = repo.CreateInt("k", 1);
  auto second = repo.CreateBool("k", false);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "[PrefRepo] Already registered property with key: k (PrefBool)");
  second->On();
  EXPECT_EQ(store->GetInt("k"), 1);
}

TEST(Language, TheChoiceSurvivesARestartAndAByteThatNamesNoLanguageIsLoggedWithTheTag) {
  auto file = eng::testing::FreshTempDir("language") / "prefs.json";
  {
    // This store is destroyed at the end of the block, so the Korean choice read below must come
    // from the file.
    auto store = eng::OpenFilePrefStore(file);
    LanguageProvider(*store, "en").Set(GameLanguage::Korean);
  }
  auto store = eng::OpenFilePrefStore(file);
  EXPECT_EQ(LanguageProvider(*store, "en").Get(), GameLanguage::Korean);

  // No language has the number 13. Get falls back to the one for the tag "ja" and deletes the bad
  // entry.
  store->SetInt(LanguageProvider::kPrefKey, 13);
  eng::test::LogCapture log;
  EXPECT_EQ(LanguageProvider(*store, "ja").Get(), GameLanguage::Japanese);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "[LanguageProvider] 설정된 언어는 지원되지 않습니다: 13");
  EXPECT_FALSE(store->HasKey(LanguageProvider::kPrefKey));
}

}  // namespace
}  // namespace zintra
