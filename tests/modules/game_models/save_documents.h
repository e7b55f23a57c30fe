// Save documents of every schema version, built field by field with the generated builders, the
// way each earlier release wrote them: the test documents of the readers, the fuzzer's seeds and
// the benchmark's inputs. All hold one mid-game player.
#pragma once
#include <string>
#include <type_traits>

#include "modules/game_models/save_document_generated.h"

namespace zintra::testdocs {

namespace fb = zintra::fb;

// The pointer is removed before the const, so an accessor's return type such as const CatModelV1*
// becomes plain CatModelV1, which a std::vector can hold and std::is_same_v can compare. With the
// order reversed the const would stay.
template <typename P>
using Pointee = std::remove_cv_t<std::remove_pointer_t<P>>;

// The fallback for roots without achievement_model(). Build needs some type here to declare its
// achievements offset, but creates no such vector for these roots.
template <typename R>
struct AchievementOf {
  using type = fb::AchievementModelV3;
};
// Preferred whenever the root has achievement_model(). The element type is taken from Get(0)
// inside decltype, so nothing is called and a new struct version is picked up from the root alone.
template <typename R>
  requires requires(const R& r) { r.achievement_model(); }
struct AchievementOf<R> {
  using type = Pointee<decltype(std::declval<const R&>().achievement_model()->Get(0))>;
};

// Writes one document in a single pass: the version byte, then the vectors, then the table that
// refers to them. V is only stored as a byte, while Root and Builder decide which fields and
// struct versions are used, so the three must belong to the same version. Each requires test on
// Root or Builder drops the fields that version does not have.
template <int V, typename Root, typename Builder>
std::string Build(int catCount = 2, int strayCat = -1) {
  flatbuffers::FlatBufferBuilder b(1024);
  // FlatBuffers fills its buffer from the back to the front, so the byte pushed first ends up as
  // the last byte of the document. It has to stay ahead of every other write.
  b.PushElement<std::uint8_t>(std::uint8_t(V));
  using R = const Root&;
  using CatT = Pointee<decltype(std::declval<R>().cat_model()->Get(0))>;
  std::vector<CatT> cats;
  // Types run from 0 up. With the default of two, cat 0 gets time 1000 and relation 2, and cat 1
  // gets time 1001 and relation 1.
  for (int i = 0; i < catCount; ++i) {
    const auto type = fb::CatType(i);
    const std::uint8_t relation = i == 0 ? 2 : 1;
    const std::uint32_t t = 1000u + std::uint32_t(i);
    // Only the branch for this root's struct is compiled, since the constructors take different
    // arguments. The last branch takes every struct not named above, so a new cat struct with
    // another constructor needs its own branch here and in the stray cat's block.
    if constexpr (std::is_same_v<CatT, fb::CatModelV1>)
      cats.emplace_back(type, t, relation, relation, 0b101, 0);
    else if constexpr (std::is_same_v<CatT, fb::CatModelV12>)
      cats.emplace_back(type, t, relation, 0b101u);
    else if constexpr (std::is_same_v<CatT, fb::CatModelV13>)
      cats.emplace_back(type, t, relation, 0b101u, 1);
    else
      cats.emplace_back(type, t, relation, 0b101u, 1, std::uint16_t(i == 0 ? 1500 : 0));
  }
  // Any value from 0 up adds one more cat after the counted ones; the default of -1 adds none.
  if (strayCat >= 0) {  // a cat this game does not know, as a later version would write it
    const auto type = fb::CatType(strayCat);
    if constexpr (std::is_same_v<CatT, fb::CatModelV1>)
      cats.emplace_back(type, 1u, 1, 1, 0, 0);
    else if constexpr (std::is_same_v<CatT, fb::CatModelV12>)
      cats.emplace_back(type, 1u, 1, 0u);
    else if constexpr (std::is_same_v<CatT, fb::CatModelV13>)
      cats.emplace_back(type, 1u, 1, 0u, 1);
    else
      cats.emplace_back(type, 1u, 1, 0u, 1, std::uint16_t(0));
  }
  const auto catVector = b.CreateVectorOfStructs(cats);
  // Declared for every version but filled only where the root has the field. The matching requires
  // test further down keeps the empty offset out of the other versions.
  flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> missions;
  if constexpr (requires(R r) { r.mission_result(); })
    missions = b.CreateVector(std::vector<std::uint8_t>{3, 2, 1});
  const auto normal = b.CreateVector(std::vector<std::uint32_t>{0x15, 0, 0});
  flatbuffers::Offset<flatbuffers::Vector<std::uint32_t>> hard;
  if constexpr (requires(R r) { r.nonogram_hard_mode_result(); })
    hard = b.CreateVector(std::vector<std::uint32_t>{3});
  const auto rewards = b.CreateVectorOfStructs(std::vector<fb::NonogramThemeRewardKey>{{2, 0}, {3, 4}});
  using AchT = typename AchievementOf<Root>::type;
  flatbuffers::Offset<flatbuffers::Vector<const AchT*>> achievements;
  if constexpr (requires(R r) { r.achievement_model(); }) {
    // Both forms start with 4 and 3; the older struct takes five more values.
    if constexpr (std::is_same_v<AchT, fb::AchievementModelV2>)
      achievements = b.CreateVectorOfStructs(std::vector<AchT>{{4, 3, 1, 2, 3, 0, 0}});
    else
      achievements = b.CreateVectorOfStructs(std::vector<AchT>{{4, 3}});
  }
  flatbuffers::Offset<flatbuffers::Vector<const fb::GiftUncoverModelV13*>> gifts;
  flatbuffers::Offset<flatbuffers::Vector<const fb::TreasureProgressModelV13*>> treasures;
  // One accessor stands for both vectors, so a root with gifts must have treasures too, or the
  // build fails.
  if constexpr (requires(R r) { r.gift_uncover_model(); }) {
    gifts = b.CreateVectorOfStructs(std::vector<fb::GiftUncoverModelV13>{{4, 2}, {1, 0}});
    treasures = b.CreateVectorOfStructs(std::vector<fb::TreasureProgressModelV13>{{fb::CatType(1), 5}});
  }
  flatbuffers::Offset<flatbuffers::Vector<std::uint32_t>> referees;
  if constexpr (requires(R r) { r.referee(); }) referees = b.CreateVector(std::vector<std::uint32_t>{11, 12});
  const auto purchases = b.CreateVectorOfStructs(std::vector<fb::IAPModel>{{2, 777, true}});

  const fb::Wallet wallet(120, 4, 9);
  using PencilT = Pointee<decltype(std::declval<R>().pencil_state())>;
  // The lambda lets if constexpr choose the constructor while the result still lives in a variable
  // whose address the table builder can take.
  PencilT pencils = [] {
    if constexpr (std::is_same_v<PencilT, fb::PencilStateV15>)
      return PencilT(5, 5000, false);
    else
      return PencilT(5, 5000);
  }();
  using ProgressT = Pointee<decltype(std::declval<R>().nonogram_progress())>;
  ProgressT progress = [] {
    if constexpr (std::is_same_v<ProgressT, fb::NonogramProgressModelV1>)
      return ProgressT(3);
    else if constexpr (std::is_same_v<ProgressT, fb::NonogramProgressModelV4>)
      return ProgressT(3, 65535);
    else
      return ProgressT(3, 1, 65535);
  }();
  // Both generations of mission structs are made for every version; the builder's own signatures
  // decide below which of them is written.
  const fb::MissionProgressModelV1 legacy(5, true);
  const fb::MissionProgressModelV8 mainMission(0, 3), sideMission(17, 0);
  const fb::ChoreScheduleModel chore(4242, fb::CatType(0));
  const fb::TotemStateV5 totem(3, 0b1000);
  const fb::PremiumCatEventModelV11 premium(17, 2);
  // The day sits in the low five bits, the month in the next four and the years since 2020 above
  // them: 2048 + 96 + 1 = 2145.
  const std::uint16_t date = (4 << 9) | (3 << 5) | 1;  // 2024-03-01

  // From here to t.Finish() the table is open, and FlatBuffers allows no other vector or table to
  // be started meanwhile. That is why all vectors are made above. Structs are stored inline, so
  // they are passed by address.
  Builder t(b);
  t.add_save_id(77);
  t.add_timestamp(9000);
  t.add_play_time_on_startup(50);
  t.add_wallet(&wallet);
  t.add_pencil_state(&pencils);
  t.add_cat_model(catVector);
  // The field kept its name while its struct changed, so the pointer type picks at most one of
  // these two lines.
  if constexpr (requires { t.add_mission_progress(&legacy); }) t.add_mission_progress(&legacy);
  if constexpr (requires { t.add_mission_progress(&mainMission); }) t.add_mission_progress(&mainMission);
  if constexpr (requires { t.add_mission_result(missions); }) t.add_mission_result(missions);
  if constexpr (requires { t.add_main_mission_progress(&mainMission); }) {
    t.add_main_mission_progress(&mainMission);
    t.add_side_mission_progress(&sideMission);
  }
  if constexpr (requires { t.add_chore_schedule(&chore); }) t.add_chore_schedule(&chore);
  // The same 4242 as in the chore struct, so both layouts carry one start time.
  if constexpr (requires { t.add_chore_start_time(1u); }) t.add_chore_start_time(4242);
  t.add_nonogram_progress(&progress);
  t.add_nonogram_normal_mode_result(normal);
  if constexpr (requires { t.add_nonogram_hard_mode_result(hard); }) t.add_nonogram_hard_mode_result(hard);
  t.add_nonogram_theme_reward(rewards);
  if constexpr (requires { t.add_tower_skin_inven(1u); }) t.add_tower_skin_inven(0b101);
  if constexpr (requires { t.add_nonogram_skin_inven(1u); }) t.add_nonogram_skin_inven(0b11);
  if constexpr (requires { t.add_achievement_model(achievements); }) t.add_achievement_model(achievements);
  if constexpr (requires { t.add_totem_state(&totem); }) t.add_totem_state(&totem);
  if constexpr (requires { t.add_gift_slot_count(1); }) {
    t.add_gift_slot_count(3);
    t.add_gift_uncover_model(gifts);
    t.add_treasure_progress_model(treasures);
  }
  if constexpr (requires { t.add_premium_cat_event(&premium); }) t.add_premium_cat_event(&premium);
  if constexpr (requires(R r) { r.statistics(); }) {
    using StatT = Pointee<decltype(std::declval<R>().statistics())>;
    StatT stats = [&] {
      if constexpr (std::is_same_v<StatT, fb::StatisticsV2>)
        return StatT(date, 4, 500);
      else if constexpr (std::is_same_v<StatT, fb::StatisticsV13>)
        return StatT(date, 4, 500, 2);
      else
        return StatT(date, 4, 6, 500, 2);
    }();
    // The struct is copied into the buffer by this call, so it may go out of scope right after.
    t.add_statistics(&stats);
  }
  t.add_flag_list(1 | 8);
  if constexpr (requires { t.add_referee(referees); }) t.add_referee(referees);
  if constexpr (requires { t.add_piggy_bank(1u); }) t.add_piggy_bank(662322);
  t.add_iap_model(purchases);
  b.Finish(t.Finish());
  // The size is passed because the bytes contain zeros, at which a plain C string would end.
  return {reinterpret_cast<const char*>(b.GetBufferPointer()), b.GetSize()};
}

// The document of one version; an unknown version gives an empty string.
inline std::string ForVersion(int v, int catCount = 2) {
  // Template arguments must be constants, so a version known only at run time needs one case for
  // each. Version 15 uses the root named Latest instead of a numbered one.
  switch (v) {
    case 1:
      return Build<1, fb::UserDataV1, fb::UserDataV1Builder>(catCount);
    case 2:
      return Build<2, fb::UserDataV2, fb::UserDataV2Builder>(catCount);
    case 3:
      return Build<3, fb::UserDataV3, fb::UserDataV3Builder>(catCount);
    case 4:
      return Build<4, fb::UserDataV4, fb::UserDataV4Builder>(catCount);
    case 5:
      return Build<5, fb::UserDataV5, fb::UserDataV5Builder>(catCount);
    case 6:
      return Build<6, fb::UserDataV6, fb::UserDataV6Builder>(catCount);
    case 7:
      return Build<7, fb::UserDataV7, fb::UserDataV7Builder>(catCount);
    case 8:
      return Build<8, fb::UserDataV8, fb::UserDataV8Builder>(catCount);
    case 9:
      return Build<9, fb::UserDataV9, fb::UserDataV9Builder>(catCount);
    case 10:
      return Build<10, fb::UserDataV10, fb::UserDataV10Builder>(catCount);
    case 11:
      return Build<11, fb::UserDataV11, fb::UserDataV11Builder>(catCount);
    case 12:
      return Build<12, fb::UserDataV12, fb::UserDataV12Builder>(catCount);
    case 13:
      return Build<13, fb::UserDataV13, fb::UserDataV13Builder>(catCount);
    case 14:
      return Build<14, fb::UserDataV14, fb::UserDataV14Builder>(catCount);
    case 15:
      return Build<15, fb::UserDataLatest, fb::UserDataLatestBuilder>(catCount);
    default:
      return {};
  }
}

}  // namespace zintra::testdocs
