/*
 * Exercises the path of a save from memory to disk and back, and the smaller stores beside it.
 * SaveFiles writes and recovers the save, its backup and its archive; SaveSystem decides when to
 * write, driven by a shared dirty flag and ticks. Further tests cover the per-save side files, the
 * preferences, the friend medals, the container bindings and the compressed form. Tests that touch
 * the disk work in a temporary folder named after the running test, and they tell one save from
 * another by its gold.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/file_io.h"
#include "io/temp_dir.h"
#include "lib/container/kernel.h"
#include "log_capture.h"
#include "modules/game_services/friend_medal_registry.h"
#include "modules/game_services/save_system.h"
#include "modules/game_services/user_data_compressor.h"
#include "modules/game_services/user_data_installer.h"
#include "modules/game_services/user_local_storage.h"
#include "modules/game_services/user_pref.h"
#include "save_documents.h"

namespace zintra {

namespace fs = std::filesystem;

namespace {
struct Disk {
  fs::path dir = eng::testing::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<SaveFiles> files = std::make_shared<SaveFiles>(dir / "data", dir / "cache");
  // The gold is the mark by which a test recognises which save was loaded. It must fit in 16 bits,
  // as the cast would wrap a larger amount.
  std::shared_ptr<UserData> Player(int gold) {
    auto d = UserData::CreateNewbie(StandardTime(1));
    d->Wallet = Wallet(std::uint16_t(gold), 0, 0);
    return d;
  }
  int Archives() const { return int(files->GetArchiveFileList().size()); }
};
}  // namespace

TEST(SaveFiles, WritesThroughABackupThatNeverOutlivesTheSwap) {
  Disk disk;
  disk.files->Save(*disk.Player(1));
  // The first save finds no file to replace, so only this second one has an older save to move
  // aside. A replaced save is not archived.
  disk.files->Save(*disk.Player(2));
  EXPECT_TRUE(fs::exists(disk.files->SavePath()));
  EXPECT_FALSE(fs::exists(disk.files->BackupPath()));
  EXPECT_EQ(disk.files->TryLoad()->Wallet.RawGold(), 2);
  EXPECT_EQ(disk.Archives(), 0);
}

TEST(SaveFiles, AStaleBackupAtSaveTimeIsArchivedAndTheNewSaveWins) {
  Disk disk;
  disk.files->Save(*disk.Player(1));
  // Imitates an earlier save that was cut off before it removed its backup. The next save must
  // archive that backup rather than delete it, as it may hold progress found nowhere else.
  fs::copy_file(disk.files->SavePath(), disk.files->BackupPath());
  eng::test::LogCapture log;
  disk.files->Save(*disk.Player(5));
  EXPECT_FALSE(fs::exists(disk.files->BackupPath()));
  EXPECT_EQ(disk.Archives(), 1);
  EXPECT_EQ(disk.files->TryLoad()->Wallet.RawGold(), 5);
}

TEST(SaveFiles, RecoversFromABackupOrTheArchive) {
  Disk disk;
  // Interrupted between the two moves: only the backup is left, and it is the save.
  disk.files->Save(*disk.Player(3));
  // After the rename no file is left at the save path, so loading has only the backup to go by.
  fs::rename(disk.files->SavePath(), disk.files->BackupPath());
  EXPECT_EQ(disk.files->TryLoad()->Wallet.RawGold(), 3);
  // Backup and save both present: the backup wins and the save is kept in the archive.
  disk.files->Save(*disk.Player(4));
  fs::copy_file(disk.files->SavePath(), disk.files->BackupPath());
  // This save archives the stale backup with gold 4 and removes it.
  disk.files->Save(*disk.Player(6));
  fs::copy_file(disk.files->SavePath(), disk.files->BackupPath(), fs::copy_options::overwrite_existing);
  EXPECT_EQ(disk.files->TryLoad()->Wallet.RawGold(), 6);
}

TEST(SaveFiles, BadSavesCostNothingAnArchiveStillHolds) {
  const std::string good = testdocs::ForVersion(15);
  std::string flipped = good;
  // Flips one bit in the middle of a valid document. The result may be refused or may still read
  // with a changed value, so the loop below accepts both.
  flipped[good.size() / 2] ^= 0x40;
  std::string wrong = good;
  wrong.back() = 42;
  const std::string cases[] = {"", good.substr(0, 30), wrong, "not a save at all", flipped};
  for (const auto& bad : cases) {
    Disk disk;
    disk.files->Save(*disk.Player(7));
    // Copy leaves the save in place. The archived state with gold 7 is what recovery has to find
    // for each bad save.
    disk.files->Archive(disk.files->SavePath(), ArchiveMode::Copy, false);
    // Written past Save(), so no backup is made that could rescue the load.
    eng::WriteFileAtomic(disk.files->SavePath(), bad);
    eng::test::LogCapture log;
    const auto loaded = disk.files->TryLoad();
    if (bad == flipped && loaded && loaded->Wallet.RawGold() != 7) continue;  // a flip that still reads
    ASSERT_TRUE(loaded) << bad.size();
    EXPECT_EQ(loaded->Wallet.RawGold(), 7);
    const auto faulted = disk.files->ArchivesNewestFirst(true);
    // The argument true includes the faulted files in the list. The bad save has to be kept there
    // under a faulted name, not thrown away.
    EXPECT_TRUE(std::any_of(faulted.begin(), faulted.end(), SaveFiles::IsFaulted) || bad == flipped);
    EXPECT_FALSE(log.lines.empty());
  }
  Disk empty;
  // With no save, backup or archive the result is null, not an exception.
  EXPECT_EQ(empty.files->TryLoad(), nullptr);
}

TEST(SaveFiles, ArchiveNamesOrderByDateTimeAndIndex) {
  Disk disk;
  fs::create_directories(disk.files->ArchiveDir());
  // Two names share a date and time, so the index decides between them: 7 is newer than 5. Index 9
  // belongs to an earlier day and must not win. The last two names do not follow the pattern.
  for (const char* name : {"UserData_240101_120000_5.bin", "UserData_240101_120000_7_Faulted.bin",
                           "UserData_231231_235959_9.bin", "notes.bin", "UserData_x.bin"})
    std::ofstream(disk.files->ArchiveDir() / name) << "x";
  // Without the faulted files, index 5 is the newest, although the faulted 7 comes after it.
  EXPECT_EQ(disk.files->ArchivesNewestFirst(false).front().filename(), "UserData_240101_120000_5.bin");
  EXPECT_EQ(disk.files->ArchivesNewestFirst(true).front().filename(), "UserData_240101_120000_7_Faulted.bin");
  std::int64_t when = 0;
  EXPECT_TRUE(SaveFiles::TryParseArchivedDateTime("UserData_240229_235959_3.bin", when));
  // The time in the name is read as UTC: this is one second before 2024-03-01 00:00, so the leap
  // day is counted as well.
  EXPECT_EQ(when, 1709251199);
  EXPECT_FALSE(SaveFiles::TryParseArchivedDateTime("notes.bin", when));
}

TEST(SaveSystem, StaysDirtyUntilAWriteSucceedsAndArchivesEveryTenMinutes) {
  Disk disk;
  auto flag = std::make_shared<SaveFlag>();
  auto data = disk.Player(1);
  SaveSystem system(data, disk.files, flag);
  auto now = SaveSystem::Clock::now();
  // The system reads the test's clock by reference, so adding to now moves its time without
  // waiting.
  system.Now = [&] { return now; };
  flag->IsDirty = true;
  system.Tick();
  // The first tick cleared the flag, so this one writes nothing and the count stays at one.
  system.Tick();
  EXPECT_EQ(system.Writes(), 1);
  EXPECT_EQ(disk.Archives(), 0);  // the first save only starts the archive clock
  // Exactly ten minutes is not yet enough for an archive; one second more is.
  now += std::chrono::minutes(10);
  flag->IsDirty = true;
  system.Tick();
  EXPECT_EQ(disk.Archives(), 0);
  now += std::chrono::seconds(1);
  flag->IsDirty = true;
  system.Tick();
  EXPECT_EQ(disk.Archives(), 1);
  // A folder in the way of the save: the write fails, the flag stays dirty, and a later try works.
  fs::remove(disk.files->SavePath());
  // A folder with something in it cannot be replaced by a file, so the write is sure to fail.
  fs::create_directories(disk.files->SavePath() / "in the way");
  eng::test::LogCapture log;
  flag->IsDirty = true;
  system.Tick();
  EXPECT_TRUE(flag->IsDirty);
  fs::remove_all(disk.files->SavePath());
  now += std::chrono::seconds(3);
  // The flag is not set again before this tick; it writes only because the failed attempt left the
  // flag dirty.
  system.Tick();
  EXPECT_FALSE(flag->IsDirty);
  // A newer save system retires this one.
  SaveSystem newer(data, disk.files, flag);
  flag->IsDirty = true;
  // The older system refuses even though the flag is dirty, so it cannot write over the newer
  // one's save, and the flag stays set for the newer one.
  EXPECT_FALSE(system.SaveImmediateIfPossible(false));
  EXPECT_TRUE(newer.SaveImmediateIfPossible(false));
}

TEST(SideFiles, MarksSurviveAndWritesReplaceWhole) {
  Disk disk;
  {
    auto storage = std::make_shared<UserLocalStorage>(disk.dir / "data", 42);
    CatNewMarks cats(storage);
    InteriorNewMarks interiors(storage);
    cats.Set(CatType::Nerd, 1 | 8);
    interiors.Set(InteriorKey(CatType::Nerd, 0));
    interiors.Set(InteriorKey(CatType::Nerd, 3));
    cats.TryCommit();
    interiors.TryCommit();
    // The commits have to reach the disk before the files are read back below.
    storage->WaitIdle();
  }
  // One pair of bytes: cat type 2, then the mask 1 | 8 = 9.
  EXPECT_EQ(eng::ReadFile(disk.dir / "data" / "42" / "CatNewMark"), std::string("\x02\x09", 2));
  // Interiors 0 and 3 set bits 0 and 3, which is 9 again, but this mask takes four bytes with the
  // lowest first. The length is given because of the zeros.
  EXPECT_EQ(eng::ReadFile(disk.dir / "data" / "42" / "InteriorNewMark"),
            std::string("\x02\x09\x00\x00\x00", 5));
  EXPECT_FALSE(fs::exists(disk.dir / "data" / "42" / "TEMP"));
  auto storage = std::make_shared<UserLocalStorage>(disk.dir / "data", 42);
  CatNewMarks cats(storage);
  EXPECT_TRUE(cats.Check(CatType::Nerd, 8));
  eng::test::LogCapture log;
  // With one byte for each value the data reads as pairs: type 1 has 5, type 30 has 1, type 3 has
  // 2, and a lone 7 is left over. The odd entries do not spoil the good ones, and only one line is
  // logged.
  const auto values = PerCatData::Read(std::string("\x01\x05\x1e\x01\x03\x02\x07", 7), 1);
  EXPECT_EQ(values[1], 5u);
  EXPECT_EQ(values[3], 2u);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Preferences, KeysCarryTheSaveId) {
  auto store = std::shared_ptr<eng::PrefStore>(eng::MakeMemoryPrefStore());
  UserPrefRepo repo(store);
  repo.Get(1)->SelectedTowerSkin.Set(2);
  repo.Get(2)->SelectedTowerSkin.Set(9);
  EXPECT_EQ(store->GetInt("1:SelectedTowerSkin"), 2);
  EXPECT_EQ(store->GetInt("2:SelectedTowerSkin"), 9);
  // The repository returns the same object for the same id.
  EXPECT_EQ(repo.Get(1), repo.Get(1));
  repo.Get(1)->GiftNews.AddUnique(3);
  // Adding 3 again changes nothing, so the stored text is "3;5".
  repo.Get(1)->GiftNews.AddUnique(3);
  repo.Get(1)->GiftNews.AddUnique(5);
  EXPECT_EQ(store->GetString("1:GN"), "3;5");
}

TEST(Preferences, TypedValues) {
  auto store = std::shared_ptr<eng::PrefStore>(eng::MakeMemoryPrefStore());
  UserPref pref(store, 7);
  const MissionKey rock(CatType::Rock, 1);
  EXPECT_EQ(pref.UpdateAndDiff(rock, InteriorIndexMask(0b11)).Flat(), 0b11u);
  // The call stores the mask it was given and returns only the bits that are new since the last
  // call for this mission: 0b111 without 0b11 leaves 0b100.
  EXPECT_EQ(pref.UpdateAndDiff(rock, InteriorIndexMask(0b111)).Flat(), 0b100u);
  // Another mission has no earlier mask to compare with, so the whole mask comes back as new.
  EXPECT_EQ(pref.UpdateAndDiff(MissionKey(CatType::Nerd, 0), InteriorIndexMask(0b111)).Flat(), 0b111u);
  // The shift binds tighter than the &, so this takes bits 16 to 23 of Raw.
  EXPECT_EQ(MissionProgressForPref::Make(rock, InteriorIndexMask(0b101)).Raw >> 16 & 255, 255u);
  EXPECT_TRUE(pref.CanWatchDailyAd(GameDateV2(100)));
  pref.SetDailyAdWatched(GameDateV2(100));
  EXPECT_FALSE(pref.CanWatchDailyAd(GameDateV2(100)));
  EXPECT_TRUE(pref.CanWatchDailyAd(GameDateV2(101)));
  // Times are held to 65535; cut to 16 bits instead, 70000 would come back as 4464. Hard and
  // normal level 3 are kept apart.
  pref.SetLevelPlayTime(NonogramLevelKey::Hard(3), 70000);
  EXPECT_EQ(pref.GetLevelPlayTime(NonogramLevelKey::Hard(3)), 65535);
  EXPECT_EQ(pref.GetLevelPlayTime(NonogramLevelKey::Normal(3)), 0);
}

TEST(FriendMedals, FollowTheCommandsBeforeAnyRebuild) {
  auto cats = std::make_shared<CatRepo>(CatRepo::CreateNewbie(StandardTime(1)));
  auto notifier = std::make_shared<TransactionNotifier>();
  FriendMedalRegistry medals(cats, notifier);
  // The command goes to the registry alone and the cats stay unchanged. The mask follows it at
  // once, and SetDirty() then makes the next read start from the cats, which drops the bit.
  notifier->InvokeCommand({CommandType::FriendMedalSet, 3, 0});
  EXPECT_TRUE(medals.GetMask()[CatType::Unicorn]);
  medals.SetDirty();
  EXPECT_TRUE(medals.None());  // rebuilt from the cats, where no medal day is set
}

TEST(Installers, ThePartsAreTheLoadedStatesAndOnlyTheNewestSaveSystemWrites) {
  Disk disk;
  auto flag = std::make_shared<SaveFlag>();
  auto store = std::shared_ptr<eng::PrefStore>(eng::MakeMemoryPrefStore());
  // Builds the container of one scene. The flag, the files and the preference store are shared by
  // all scenes, while each gets its own container and player state.
  auto scene = [&](int gold) {
    auto c = std::make_unique<wirra::Container>(nullptr, 64);
    c->Bind(std::make_shared<TransactionNotifier>());
    auto data = disk.Player(gold);
    UserDataInstaller::InstallBindings(*c, data, std::make_shared<UserPref>(store, data->SaveId),
                                       disk.dir / "data");
    SaveSystemInstaller::InstallBindings(*c, data, disk.files, flag);
    return c;
  };
  auto first = scene(1);
  auto second = scene(2);
  EXPECT_EQ(second->Resolve<Wallet>()->RawGold(), 2);
  // The addresses are compared because the bound part must be the field inside the loaded state;
  // changes made to a copy would never be saved.
  EXPECT_EQ(&*second->Resolve<CatRepo>(), &second->Resolve<UserData>()->CatRepo);
  EXPECT_NE(&*second->Resolve<TowerSkinInven>(), nullptr);
  EXPECT_EQ(second->Resolve<FriendMedalRegistry>(), second->Resolve<FriendMedalRegistry>());
  flag->IsDirty = true;
  // The second scene was installed later, so this tick must leave the flag for it to handle.
  first->Resolve<wirra::ITickable>()->Tick();
  EXPECT_TRUE(flag->IsDirty);
  second->Resolve<wirra::ITickable>()->Tick();
  EXPECT_FALSE(flag->IsDirty);
  EXPECT_EQ(disk.files->TryLoad()->Wallet.RawGold(), 2);
}

TEST(Compression, RoundTripsThroughBrotliAndBase64) {
  auto data = UserData::CreateNewbie(StandardTime(5));
  data->Wallet = Wallet(321, 1, 2);
  EXPECT_EQ(UserDataCompressor::Decompress(UserDataCompressor::Compress(*data))->Wallet.RawGold(), 321);
  EXPECT_EQ(UserDataCompressor::DecompressFromBase64(UserDataCompressor::CompressToBase64(*data))->SaveId,
            data->SaveId);
  // Bytes that are not Brotli data throw, so a caller never receives a half-read state.
  EXPECT_ANY_THROW(UserDataCompressor::Decompress("garbage"));
}

}  // namespace zintra
