/*
 * Drives a whole language pack update without a network: a request, an archive written to disk,
 * unpacking on a worker, and the switch of Localization to the new pack. A fake web client stores
 * the archive where the request asks and holds back its callback until it is pumped. The tests
 * then poll the updater until it has finished and look at the texts, the folders and the stored
 * preference. They cover a good pack, refused pack names, and broken archives that must leave the
 * packaged texts in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/pref_store.h"
#include "make_zip.h"
#include "modules/localization/lang_pack_updater.h"
#include "modules/localization/localization.h"
#include "temp_dir.h"

namespace zintra::loc {
namespace {

namespace fs = std::filesystem;

// Answers every request with the archive it holds, written where the request asks, as a download would.
class ArchiveServer final : public eng::WebClient {
 public:
  // The file is written at once, but the callback waits for Pump, so a test can make further calls
  // while the request is still open.
  void Send(eng::WebRequest request, Done done) override {
    urls.push_back(request.url);
    eng::WebResponse response;
    if (archive) {
      std::ofstream(request.saveTo, std::ios::binary) << *archive;
      response.ok = true;
    }
    _pending.emplace_back(std::move(done), std::move(response));
  }
  void Pump() override {
    // The queue is moved out before the callbacks run. A callback that sends another request then
    // adds to an empty list instead of changing the one being walked.
    auto pending = std::move(_pending);
    for (auto& [done, response] : pending) done(std::move(response));
  }
  // Left unset, it stands for a failed request: no file is written and ok is not set.
  std::optional<std::string> archive;
  std::vector<std::string> urls;

 private:
  std::vector<std::pair<Done, eng::WebResponse>> _pending;
};

// A whole pack: every set in every language, Common holding two texts (Cancel, then the one given
// to Confirm, in the order of their keys).
std::vector<std::pair<std::string, std::string>> Pack(const std::string& confirm) {
  std::pair<std::uint32_t, std::string> common[] = {
      {static_cast<std::uint32_t>(Common::Button_Confirm), confirm},
      {static_cast<std::uint32_t>(Common::Button_Cancel), "Cancel"}};
  // Key files must be in ascending order, so the pairs are sorted together and each text keeps its
  // place beside its key.
  std::sort(std::begin(common), std::end(common));
  std::string keys, texts;
  for (const auto& [key, text] : common) {
    for (int b = 0; b < 4; ++b) keys += static_cast<char>((key >> (8 * b)) & 0xFF);
    // The separator goes between records, and an empty string so far is taken to mean the first
    // record. An empty first text would therefore lose its separator, so confirm should not be
    // empty.
    texts += (texts.empty() ? "" : "\r\n") + text;
  }
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i < kTextSetCount; ++i) {
    auto set = AllTextSets()[i];
    auto name = std::string(ToStringFast(set));
    bool isCommon = set == TextSetType::Common;
    // The other sets get empty files, which are valid sets of zero keys. They still have to exist
    // for the pack to be whole.
    files.emplace_back("_TextSets/" + name + ".bin", isCommon ? keys : "");
    for (auto language : GameLanguageUtils::All)
      files.emplace_back(std::string(GameLanguageUtils::ToStringFast(language)) + "/" + name + ".txt",
                         isCommon ? texts : "");
  }
  return files;
}

void WriteAll(const fs::path& root, const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, bytes] : files) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
}

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = eng::testing::FreshTempDir("updater");
    WriteAll(dir / "packaged", Pack("OK"));
    // Made up front because the fake server opens the save path without creating folders.
    fs::create_directories(dir / "data");
    prefs = eng::MakeMemoryPrefStore();
    languages = std::make_unique<LanguageProvider>(*prefs, "en");
    words = std::make_unique<Localization>(
        LocalizationSetup{dir / "packaged", dir, prefs.get(), languages.get()});
    server = std::make_shared<ArchiveServer>();
    updater =
        std::make_unique<LangPackUpdater>(server, "https://storage.invalid/packs", dir / "data", *words);
  }
  void Finish() {
    // Pump delivers the response, then Poll is called on this thread until the updater stops
    // processing. The loop allows 15000 rounds of 2 ms, about 30 seconds, and ends at once when
    // nothing was started, as with a refused name.
    server->Pump();
    // The worker unpacks off the main thread; a loaded machine may take a while, a hang never ends.
    for (int i = 0; i < 15000 && updater->Processing(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      updater->Poll();
    }
  }
  std::string Confirm() { return words->Get(TK(Common::Button_Confirm)); }

  // Members are destroyed in reverse order, so the updater goes before the Localization it refers
  // to, and that goes before the languages and preferences it was given.
  fs::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<LanguageProvider> languages;
  std::unique_ptr<Localization> words;
  std::shared_ptr<ArchiveServer> server;
  std::unique_ptr<LangPackUpdater> updater;
};

TEST_F(UpdaterTest, ADownloadedPackIsInstalledOnceAndReadNext) {
  EXPECT_EQ(Confirm(), "OK");
  server->archive = eng::testing::MakeZip(Pack("Okay"));
  updater->DeferredUpdate("pack_2");
  // The first update is still open because nothing has been pumped, so this call is dropped, not
  // queued: the list of addresses holds pack_2 alone.
  updater->DeferredUpdate("pack_3");  // one update at a time
  Finish();
  EXPECT_EQ(server->urls, std::vector<std::string>{"https://storage.invalid/packs/pack_2.zip"});
  EXPECT_EQ(Confirm(), "Okay");
  EXPECT_TRUE(fs::is_directory(dir / "data/pack_2/_TextSets"));
  // Both the archive and the temporary folder must be gone once the pack stands under its final
  // name.
  EXPECT_FALSE(fs::exists(dir / "data/pack_2.zip"));
  EXPECT_FALSE(fs::exists(dir / "data/pack_2.tmp"));
  updater->DeferredUpdate("pack_2");
  EXPECT_EQ(server->urls.size(), 1u) << "a pack on disk is never fetched again";
}

TEST_F(UpdaterTest, OnlyAPlainPackNameIsFetched) {
  fs::create_directories(dir / "precious");
  std::ofstream(dir / "precious/keep.txt") << "keep";
  server->archive = eng::testing::MakeZip(Pack("Okay"));
  // A pack name becomes part of a path, so separators, a lone dot, an empty name and two dots in a
  // row are refused before any request is sent. The doubled dot is refused even inside a name such
  // as x..y, while single dots, as in a version number, pass.
  for (const char* name : {"../precious", "..", "a/b", "a\\b", "", ".", "/abs", "x..y"}) {
    updater->DeferredUpdate(name);
    Finish();
  }
  EXPECT_TRUE(server->urls.empty());
  EXPECT_TRUE(fs::exists(dir / "precious/keep.txt"));
  EXPECT_TRUE(LangPackUpdater::IsPlainName("LangPack_1.23.0-b"));
}

TEST_F(UpdaterTest, ABadArchiveLeavesThePackagedPackAndAllowsAnotherTry) {
  auto escaping = Pack("Okay");
  // Unpacked in a folder directly under data, two steps up lead to dir, which is where the check
  // after the loop looks for the file.
  escaping.emplace_back("../../escaped.txt", "out");
  auto truncated = Pack("Okay");
  // Three bytes are not a whole key, since each key takes four.
  truncated[0].second = "abc";  // the first key file cut short
  auto shortText = Pack("Okay");
  // The names are bound by reference, so the assignment changes the pack itself. English stays
  // intact here, which shows that the check covers languages other than the current one.
  for (auto& [name, bytes] : shortText)
    if (name == "German/Common.txt") bytes = "Okay";  // one record for two keys
  std::string archives[] = {eng::testing::MakeZip(escaping), eng::testing::MakeZip(truncated),
                            eng::testing::MakeZip(shortText), "not a zip at all"};
  for (const auto& archive : archives) {
    // The same name is used for each archive. A failed pack leaves no folder behind, so every
    // round fetches again and the server ends with four addresses.
    server->archive = archive;
    updater->DeferredUpdate("pack_bad");
    Finish();
    EXPECT_FALSE(updater->Processing());
    EXPECT_EQ(Confirm(), "OK");
    EXPECT_FALSE(fs::exists(dir / "data/pack_bad"));
    // The root must not be registered before the pack has passed its checks, or a later start
    // would look for texts in a bad folder.
    EXPECT_FALSE(prefs->HasKey(words->Locator().PrefKey()));
  }
  EXPECT_FALSE(fs::exists(dir / "escaped.txt"));
  EXPECT_EQ(server->urls.size(), 4u);
  server->archive.reset();  // no network
  updater->DeferredUpdate("pack_bad");
  Finish();
  EXPECT_FALSE(updater->Processing());
  // The list is read as pairs of version and pack name. The first match wins, so 1.23.0 gives b
  // and not c, and a version with no name after it gives nothing.
  EXPECT_EQ(LangPackUpdater::PackFor({"1.22.0", "a", "1.23.0", "b", "1.23.0", "c"}, "1.23.0"), "b");
  EXPECT_EQ(LangPackUpdater::PackFor({"1.23.0"}, "1.23.0"), std::nullopt);
}

}  // namespace
}  // namespace zintra::loc
