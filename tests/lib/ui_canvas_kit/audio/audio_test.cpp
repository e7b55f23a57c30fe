/*
 * Drives the audio services through a simulated clock and checks what would be heard: mutes, the
 * music stack, ducking, playlists, tune libraries and effect voices. Most tests build a KitRig,
 * act on one of its services, then call Run so that fades and pauses pass in 60 Hz steps rather
 * than in real time. Results are read back from the mixer, from the volumes of the music pool's
 * sources and from the error lines the rig gathers. Since fades take time, the length of each Run
 * decides whether a check falls in a fade or after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "kit_rig.h"
#include "lib/ui_canvas_kit/audio/bgm_library.h"

namespace zintra::test {
namespace {

TEST(AudioMaster, TheStoredSwitchesSetTheGroupsAtStartAndAStrangeValueReadsUnmuted) {
  {
    // This rig has a store of its own, so the mute it writes cannot reach the second rig below.
    // Unmuted levels differ by group, -1.5 for music and 0 for effects, while a muted group sits
    // at -80.
    KitRig rig;
    EXPECT_EQ(rig.sound->Mixer().GetFloat("BgmVolume"), -1.5f);
    EXPECT_EQ(rig.sound->Mixer().GetFloat("SfxVolume"), 0.f);
    rig.master->SetSfxMuted(true);
    EXPECT_EQ(rig.sound->Mixer().GetFloat("SfxVolume"), -80.f);
    EXPECT_EQ(rig.prefs->GetInt("Sound_Sfx_Mute"), 1) << "stored";
  }
  auto prefs = std::shared_ptr<eng::PrefStore>(eng::MakeMemoryPrefStore());
  prefs->SetInt("Sound_Bgm_Mute", 1);
  // Text under a key that is read as a number must count as unmuted, not as an error or a mute.
  prefs->SetString("Sound_Sfx_Mute", "yes");
  KitRig rig(prefs);
  EXPECT_EQ(rig.sound->Mixer().GetFloat("BgmVolume"), -80.f) << "muted from the first frame";
  EXPECT_EQ(rig.sound->Mixer().GetFloat("SfxVolume"), 0.f) << "a text is no switch";
  // The group is changed behind the master's back, so only a fresh application of the stored
  // switch on focus can bring -80 back.
  rig.sound->Mixer().SetFloat("BgmVolume", 0);
  rig.sound->Mixer().NotifyFocus(true);
  EXPECT_EQ(rig.sound->Mixer().GetFloat("BgmVolume"), -80.f) << "set again when the focus comes back";
}

// Two mutes by ads need only one unmute, where a count would still stand at 1. The second half
// turns this round: with only Mute held, a count would drop from 1 to 0 on UnmuteByAds and let the
// sound through.
TEST(AudioMaster, MuteSourcesAreBitsNotACount) {
  KitRig rig;
  auto& mutes = rig.master->Mutes();
  auto& mixer = rig.sound->Mixer();
  mutes.MuteByAds();
  mutes.MuteByAds();
  EXPECT_EQ(mixer.ListenerVolume(), 0.f);
  mutes.UnmuteByAds();
  EXPECT_EQ(mixer.ListenerVolume(), 0.8f);
  mutes.Mute();
  mutes.UnmuteByAds();
  EXPECT_EQ(mixer.ListenerVolume(), 0.f) << "nothing held, so nothing to release";
}

// The stack's road: what plays after each step, and whether the step cross-faded.
TEST(BgmPlayer, TheTopOfTheStackPlaysAndWhatLiesBeneathComesBack) {
  KitRig rig;
  rig.music->SetDefault("Bgm_A");
  rig.Run(1.2);
  EXPECT_EQ(rig.Playing(), "Bgm_A");
  EXPECT_NEAR(rig.Volume("Bgm_A"), 1.f, 0.01f) << "faded in over a second";

  // The number is the token by which the entry is later removed. After 0.5 s the one-second
  // cross-fade is half done, so both tunes sound; the further 0.6 s takes it past its end.
  rig.music->Push("Bgm_B", 5);
  rig.Run(0.5);
  EXPECT_EQ(rig.Playing(), "Bgm_B");
  EXPECT_GT(rig.Volume("Bgm_A"), 0.05f) << "the old tune still fading out";
  rig.Run(0.6);
  EXPECT_EQ(rig.Volume("Bgm_A"), 0.f);

  rig.music->Push("Bgm_Short", 6);
  rig.Run(1.1);
  rig.music->Remove(5);  // beneath the top: removed quietly
  rig.Run(0.1);
  EXPECT_EQ(rig.Playing(), "Bgm_Short");
  // Token 5 has already gone, so taking 6 off uncovers the default tune and not Bgm_B.
  rig.music->Remove(6);
  rig.Run(1.1);
  EXPECT_EQ(rig.Playing(), "Bgm_A");
  EXPECT_EQ(rig.music->Stack().ToString(), "Bgm_A (1656137004)");

  // The new top names the tune that is already playing. An empty fade list shows that no
  // cross-fade to itself was begun.
  rig.music->Push("Bgm_A", 7);
  rig.Run(0.1);
  EXPECT_EQ(rig.sound->MusicPool().Fades().size(), 0u) << "the same tune goes on undisturbed";
  rig.music->Remove(7);
  // This empties the stack. Playing reports only a voice that is not fading away, so the tune half
  // a second later has not been sent into a fade-out.
  rig.music->Remove(BgmPlayer::kDefaultToken);
  rig.Run(0.5);
  EXPECT_EQ(rig.music->Stack().Count(), 0u);
  EXPECT_EQ(rig.Playing(), "Bgm_A") << "the last entry goes and its music plays on";
}

// Blocks are counted, unlike the mute sources: two SetBlock calls need two UnsetBlock calls.
TEST(BgmPlayer, ABlockSilencesUntilItsLastHolderLetsGo) {
  KitRig rig;
  rig.music->SetDefault("Bgm_A");
  rig.Run(1.1);
  rig.music->SetBlock();
  rig.music->SetBlock();
  // A push during the block still changes the stack, which is why Bgm_B and not Bgm_A starts when
  // the block ends.
  rig.music->Push("Bgm_B", 9);
  rig.Run(2.1);
  EXPECT_FALSE(rig.Playing());
  EXPECT_EQ(rig.Volume("Bgm_A"), 0.f);
  rig.music->UnsetBlock();
  rig.Run(0.2);
  EXPECT_FALSE(rig.Playing());
  rig.music->UnsetBlock();
  rig.Run(0.2);
  EXPECT_EQ(rig.Playing(), "Bgm_B");
}

TEST(BgmPlayer, AnAddressWithoutMusicIsLoggedOnceAndPlaysNothing) {
  KitRig rig;
  rig.music->Push("Bgm_Nowhere", 3);
  rig.Run(0.1);
  rig.music->Push("Bgm_A", 4);
  rig.Run(0.1);
  // The unknown address becomes the top a second time here, yet the error list must still hold one
  // line.
  rig.music->Remove(4);
  rig.Run(0.1);
  EXPECT_FALSE(rig.Playing());
  ASSERT_EQ(rig.errors.size(), 1u);
  EXPECT_NE(rig.errors[0].find("Bgm_Nowhere"), std::string::npos) << rig.errors[0];
}

TEST(BgmDucking, TheLowestRequestHoldsAndTheMusicComesBackWhenItIsLifted) {
  KitRig rig;
  rig.music->SetDefault("Bgm_A");
  rig.Run(1.1);
  auto& pool = rig.sound->MusicPool();
  // Requests do not multiply: 0.6 and 0.8 together give 0.6, not 0.48. Each Impose returns the
  // token its Lift needs, and the 0.7 s runs outlast the 0.6 s changes.
  const auto low = rig.ducking->Impose(0.6f, 0.6);
  const auto high = rig.ducking->Impose(0.8f, 0.6);
  rig.Run(0.7);
  EXPECT_FLOAT_EQ(pool.VolumeMultiplier(), 0.6f);
  EXPECT_NEAR(rig.Volume("Bgm_A"), 0.6f, 0.01f);
  rig.ducking->Lift(high, 0.6);
  rig.Run(0.7);
  EXPECT_FLOAT_EQ(pool.VolumeMultiplier(), 0.6f) << "the lower request still holds";
  rig.ducking->Lift(low, 0.6);
  rig.Run(0.7);
  EXPECT_FLOAT_EQ(pool.VolumeMultiplier(), 1.f);
  EXPECT_NEAR(rig.Volume("Bgm_A"), 1.f, 0.01f);

  // Here the caller picks the token. Both requests share 42 and the lower factor stays, so a
  // single Lift(42) clears them; lifting 43, which was not imposed, logs an error and leaves the
  // multiplier alone.
  rig.ducking->Impose(42, 0.5f, 0.2);
  rig.ducking->Impose(42, 0.7f, 0.2);
  rig.Run(0.3);
  EXPECT_FLOAT_EQ(pool.VolumeMultiplier(), 0.5f) << "a higher factor under the same token does not raise it";
  rig.ducking->Lift(42, 0.2);
  rig.ducking->Lift(43, 0.2);
  rig.Run(0.3);
  EXPECT_FLOAT_EQ(pool.VolumeMultiplier(), 1.f);
  ASSERT_EQ(rig.errors.size(), 1u);
  EXPECT_NE(rig.errors[0].find("[BgmDucking] Token not found: 43"), std::string::npos) << rig.errors[0];
}

// A factor of 0 is the hard case, because a volume worked back by dividing by the multiplier would
// turn infinite or NaN. The duck therefore starts during a fade-in, and a cross-fade starts while
// the multiplier is 0.
TEST(BgmDucking, SilencingFullyAndComingBackKeepsEveryVolumeFinite) {
  KitRig rig;
  rig.music->SetDefault("Bgm_A");
  rig.Run(0.3);  // fading in
  const auto token = rig.ducking->Impose(0, 0.2);
  rig.Run(0.3);
  EXPECT_EQ(rig.Volume("Bgm_A"), 0.f);
  rig.music->Push("Bgm_B", 5);  // a cross-fade while silenced
  rig.Run(0.3);
  rig.ducking->Lift(token, 0.2);
  rig.Run(1.2);
  for (auto* source : rig.Sources()) EXPECT_TRUE(std::isfinite(source->Volume()));
  EXPECT_NEAR(rig.Volume("Bgm_B"), 1.f, 0.01f);
}

TEST(BgmTrack, EveryItemOnceACycleAndAnEmptyListPlaysNothing) {
  eng::Random random(3);
  // 32 is the edge for a 32-bit set of items: a full mask built as (1u << n) - 1 would shift by
  // the whole width, which C++ leaves undefined.
  for (int n : {1, 5, 31, 32}) {
    SCOPED_TRACE(n);
    BgmTrack track;
    track.list.resize(std::size_t(n));
    std::vector<int> seen(static_cast<std::size_t>(n));
    // Sample gives an index, so n draws must fill n counters with 1. With n = 5, a repeat within
    // the five draws would leave one counter at 2 and another at 0.
    for (int i = 0; i < n; ++i) ++seen[std::size_t(*track.Sample(random))];
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), n) << "each exactly once";
  }
  std::vector<std::string> errors;
  // There is no rig in this test to gather errors, so it adds its own sink, and removes it before
  // the captured vector goes out of scope.
  const int sink = eng::AddLogSink([&](eng::LogLevel level, std::string_view line) {
    if (level >= eng::LogLevel::Error) errors.emplace_back(line);
  });
  BgmTrack empty;
  EXPECT_FALSE(empty.Sample(random));
  eng::RemoveLogSink(sink);
  EXPECT_EQ(errors.size(), 1u);
}

TEST(BgmTrack, ItemsRepeatEndToEndThenPauseBeforeTheNextAndARepeatStaysDucked) {
  KitRig rig;
  BgmTrack track;
  // The number after each clip is how many times it repeats after its first play. Bgm_Short lasts
  // 2 s and repeats once, so it fills the first 4 s.
  track.list = {{{"Bgm_Short"}, 1}, {{"Bgm_B"}, 0}};
  track.playable = BitField<std::uint32_t>(1);  // the cycle begins with the short item
  // Define returns the track the player uses, so changing kept steers the later draws. Bit 0
  // allows item 0 and bit 1 allows item 1, which makes the random order predictable.
  BgmTrack& kept = rig.music->Define("Playlist", std::move(track));
  rig.music->SetDefault("Playlist");
  rig.ducking->Impose(0.5f, 0);
  rig.Run(1.5);
  EXPECT_EQ(rig.Playing(), "Bgm_Short");
  kept.playable = BitField<std::uint32_t>(2);  // and goes on with the other
  rig.Run(1.0);                                // its two seconds end and it starts again, without a fade
  EXPECT_EQ(rig.Playing(), "Bgm_Short");
  EXPECT_NEAR(rig.Volume("Bgm_Short"), 0.5f, 0.01f) << "the repeat is ducked like the first play";
  // The clock now stands at 1.5 + 1.0 + 1.6 = 4.1 s, just past the two plays. Bgm_B must not have
  // started yet; by 5.6 s it must have.
  rig.Run(1.6);  // its last second fades; then the pause
  EXPECT_FALSE(rig.Playing() == std::optional<std::string>("Bgm_B"));
  rig.Run(1.5);
  EXPECT_EQ(rig.Playing(), "Bgm_B");
  EXPECT_TRUE(rig.errors.empty()) << rig.errors[0];
}

TEST(BgmLibrary, DefinesTunesWithTheirOwnVolumeAndPlaylistsByAddress) {
  KitRig rig;
  BgmLibrary library;
  // The tune's address, Quiet, differs from its clip's, Bgm_A. The player is asked for the first,
  // while the rig reports the second.
  library.tunes = {{"Quiet", {"Bgm_A", 0.5f, 1, 0, 0.5f}}};
  library.playlists = {{"Playlist", 0.5f, {{{"Bgm_Short"}, 0}, {{"Bgm_B"}, 0}}}};
  library.DefineIn(*rig.music);
  rig.music->SetDefault("Quiet");
  rig.Run(0.7);
  EXPECT_EQ(rig.Playing(), "Bgm_A");
  EXPECT_NEAR(rig.Volume("Bgm_A"), 0.5f, 0.01f) << "at its own volume, faded in over its own half second";
  rig.music->Push("Playlist", 3);
  rig.Run(1.2);
  const auto playing = rig.Playing();
  // The playlist draws its first item at random, so either clip is right.
  EXPECT_TRUE(playing == "Bgm_Short" || playing == "Bgm_B") << playing.value_or("nothing");
  EXPECT_TRUE(rig.errors.empty()) << rig.errors[0];
}

TEST(SfxPlayer, JitterStaysInItsBandAndQuietVoicesAreReused) {
  PseudoGaussian jitter;
  SfxDef def{"Sfx_Tap", 0.8f, 0.1f};
  for (int i = 0; i < 64; ++i) {
    const float v = def.SampleVolume(jitter);
    // The band is not quite even: the low end is 1 - 0.1 * 127/128 = 0.90078125 and the high end 1
    // + 0.1. For a volume of 0.8 that is 0.720625 to 0.88, with a little slack for rounding.
    EXPECT_GE(v, 0.8f * 0.90078125f - 1e-6f);
    EXPECT_LE(v, 0.8f * 1.1f + 1e-6f);
  }
  const SfxDef plain{"Sfx_Tap", 0.8f};
  EXPECT_EQ(plain.SampleVolume(jitter), 0.8f);

  KitRig rig;
  eng::AudioSource* voices[3];
  // The clip lasts 0.2 s and the starts are 0.05 s apart, so the three plays overlap and each
  // needs its own voice.
  for (auto& v : voices) {
    v = rig.effects->LoadAndPlay("Sfx_Tap");
    ASSERT_NE(v, nullptr);
    rig.Run(0.05);
  }
  EXPECT_EQ(rig.effects->Voices(), 3u);
  rig.Run(0.3);
  // All three have ended by now, so the fourth play takes the first voice again. The report counts
  // plays, not voices, hence four.
  EXPECT_EQ(rig.effects->LoadAndPlay("Sfx_Tap"), voices[0]);
  EXPECT_EQ(rig.sound->Mixer().TakeReport().effects.size(), 4u);
}

TEST(SfxPlayer, AnAddressWithoutAClipAnswersEveryRequestWithNothingAndIsLoggedOnce) {
  KitRig rig;
  const SfxDef* first = nullptr;
  // Starts as a non-null value so that the null check below proves the result was really assigned.
  const SfxDef* second = reinterpret_cast<const SfxDef*>(1);
  auto a = rig.cache->LoadAsync("Sfx_Nowhere");
  auto b = rig.cache->LoadAsync("Sfx_Nowhere");
  ASSERT_TRUE(a.Done() && b.Done()) << "never left waiting";
  first = a.Result();
  second = b.Result();
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(rig.effects->LoadAndPlay("Sfx_Nowhere"), nullptr);
  EXPECT_EQ(rig.errors.size(), 1u);
  EXPECT_EQ(rig.cache->Load("Sfx_Tap"), rig.cache->Load("Sfx_Tap")) << "one definition an address";
}

TEST(SfxDefUtils, AnAmbienceFadesInOnItsOwnObjectAndGoesWithItsFadeOut) {
  KitRig rig;
  // PlayWithFadeIn is given no sound, so the shared one must be set first. It is cleared again at
  // the end, before the rig that owns it is destroyed.
  eng::SetSharedSound(rig.sound.get());
  eng::Loop loop;
  auto& scene = loop.CreateScene("Test");
  // Steps the scene loop and the rig's sound together, one frame each, so that both clocks agree.
  auto frames = [&](double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) {
      loop.Frame(1 / 60.0);
      rig.Run(1 / 60.0);
    }
  };
  PseudoGaussian jitter;
  auto& hum = SfxDefUtils::PlayWithFadeIn(SfxDef{"Sfx_Tap", 0.8f}, scene, jitter, 0.5f, true);
  EXPECT_EQ(hum.Volume(), 0.f);
  EXPECT_TRUE(hum.IsPlaying());
  frames(0.25);
  EXPECT_GT(hum.Volume(), 0.f);
  EXPECT_LT(hum.Volume(), 0.8f);
  frames(0.3);
  EXPECT_FLOAT_EQ(hum.Volume(), 0.8f);
  SfxDefUtils::FadeOutAndDestroy(hum, 0.3f);
  frames(0.4);
  // The object is looked up by name because hum refers to something destroyed by now and must not
  // be touched.
  EXPECT_EQ(scene.Find("Sfx_Tap"), nullptr) << "gone with its fade";
  eng::SetSharedSound(nullptr);
}

}  // namespace
}  // namespace zintra::test
