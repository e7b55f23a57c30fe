/*
 * Checks the mixer from outside: most tests build a rig, play generated tones through sources,
 * step the virtual clock and then compare the captured peaks, the playing state, the report or the
 * logged errors with what the timeline predicts. Windows passed to Peak count from the rig's first
 * frame, so the lengths of earlier Run calls add up. The layout reader is also tested by itself,
 * and the last test runs on the real device and real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "audio_rig.h"
#include "engine/audio/mixer_layout.h"

namespace eng::test {
namespace {

struct LevelCase {
  const char* name;
  float volume;
  float effectsDb;
  float listener;
  float expected;  // peak of a tone of amplitude 0.5
};

TEST(AudioMixer, AnEffectIsHeardAtTheLevelOfItsVolumeGroupAndListener) {
  // The factors multiply: tone 0.5 times volume, group gain and listener. A group at -6.0206 dB
  // has a gain of 10^(-6.0206/20) = 0.5, so that case peaks at 0.25. At -80 dB the gain is 0.0001,
  // yet the group must count as fully silent.
  const LevelCase cases[] = {
      {"full", 1, 0, 1, 0.5f},
      {"half volume", 0.5f, 0, 1, 0.25f},
      {"group at -6 dB", 1, -6.0206f, 1, 0.25f},
      {"listener at 0.8", 1, 0, 0.8f, 0.4f},
      {"group muted at -80 dB", 1, -80, 1, 0},
      {"listener at 0", 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioRig rig;
    auto clip = rig.mixer.LoadClipBytes("Sfx_Tone", ToneBytes(1, 0.5), ClipLoad::Decompress);
    auto source = rig.mixer.CreateSource(rig.effects);
    ASSERT_TRUE(rig.mixer.SetFloat("SfxVolume", c.effectsDb));
    rig.mixer.SetListenerVolume(c.listener);
    source->SetClip(clip);
    source->SetVolume(c.volume);
    source->Play();
    rig.Run(0.5);
    EXPECT_NEAR(rig.Peak(0.1, 0.5), c.expected, 0.02);
    // Silence has no level in decibels, so the meter gives no value, and the logarithm below is
    // taken for audible cases alone. A peak of 0.25 reads about -12 dBFS.
    if (c.expected == 0) EXPECT_FALSE(rig.mixer.PeakDbfs().has_value());
    if (c.expected > 0) EXPECT_NEAR(*rig.mixer.PeakDbfs(), 20 * std::log10(c.expected), 0.5);
  }
}

TEST(AudioMixer, AClipEndsAndTheOutputFallsSilent) {
  AudioRig rig;
  auto source = rig.mixer.CreateSource(rig.effects);
  source->SetClip(rig.mixer.LoadClipBytes("Sfx_Short", ToneBytes(0.2, 0.5), ClipLoad::Decompress));
  source->Play();
  // Half of the 0.2 s clip has played here; the next run takes the clock to 0.3 s, past its end.
  rig.Run(0.1);
  EXPECT_TRUE(source->IsPlaying());
  rig.Run(0.2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(rig.Peak(0.25, 0.3), 1e-4f);
  // The meter looks back over recent output, so the tone has to be well in the past before it
  // reads as silent.
  rig.Run(1.0);
  EXPECT_FALSE(rig.mixer.PeakDbfs().has_value()) << "a second of silence reads as null";
}

TEST(AudioMixer, AStreamedLoopJoinsWithoutAGapAndReportsItsPosition) {
  AudioRig rig;
  auto clip = rig.mixer.LoadClipBytes("Bgm_Tone", ToneBytes(1, 0.5), ClipLoad::Stream);
  ASSERT_EQ(clip->State(), ClipState::Loaded);
  auto source = rig.mixer.CreateSource(rig.music);
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  rig.Run(3.5);
  EXPECT_TRUE(source->IsPlaying());
  // A window of 10 ms holds 4.4 cycles of the 440 Hz tone, so it must contain a crest near 0.5. A
  // hole at one of the joins, at 1, 2 and 3 s, would leave a window below 0.45. The loop stops
  // short of the 3.5 s captured.
  for (double t = 0.02; t < 3.4; t += 0.01) ASSERT_GT(rig.Peak(t, t + 0.01), 0.45f) << "gap at " << t;
  // The position wraps with the loop: 3.5 s into a clip of 1 s is 0.5.
  EXPECT_NEAR(source->Time(), 0.5, 0.05);
}

TEST(AudioMixer, AStreamWithoutLoopEndsAtItsLength) {
  AudioRig rig;
  auto source = rig.mixer.CreateSource(rig.music);
  source->SetClip(rig.mixer.LoadClipBytes("Bgm_Tone", ToneBytes(0.6, 0.5), ClipLoad::Stream));
  source->Play();
  rig.Run(1.0);
  // The clip ended at 0.6 s; the windows below lie clearly before and after that point.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_GT(rig.Peak(0.3, 0.5), 0.45f);
  EXPECT_LT(rig.Peak(0.7, 1.0), 1e-4f);
}

TEST(AudioMixer, ADelayedPlayStartsOnTheUnscaledClock) {
  AudioRig rig;
  auto source = rig.mixer.CreateSource(rig.effects);
  source->SetClip(rig.mixer.LoadClipBytes("Sfx_Tone", ToneBytes(1, 0.5), ClipLoad::Decompress));
  source->Play(0.5);
  // A source waiting out its delay already counts as playing, so a caller must not take it for
  // idle.
  EXPECT_TRUE(source->IsPlaying());
  rig.Run(1.0);
  // The start is due at 0.5 s; both windows keep 0.05 s away from it, so a start off by a frame or
  // two does not matter.
  EXPECT_LT(rig.Peak(0, 0.45), 1e-4f);
  EXPECT_GT(rig.Peak(0.55, 1.0), 0.45f);
}

TEST(AudioMixer, TheListenersPauseHoldsEveryVoiceWhereItIs) {
  AudioRig rig;
  auto source = rig.mixer.CreateSource(rig.effects);
  source->SetClip(rig.mixer.LoadClipBytes("Sfx_Tone", ToneBytes(2, 0.5), ClipLoad::Decompress));
  source->Play();
  rig.Run(0.5);
  rig.mixer.SetListenerPaused(true);
  // Read after the pause, as the position that must still hold a second later.
  double held = source->Time();
  rig.Run(1.0);
  EXPECT_LT(rig.Peak(0.55, 1.5), 1e-4f);
  EXPECT_NEAR(source->Time(), held, 0.02);
  // Paused is not stopped: the source still owns its place in the clip.
  EXPECT_TRUE(source->IsPlaying());
  rig.mixer.SetListenerPaused(false);
  rig.Run(0.5);
  // Sound was held from 0.5 to 1.5 s and then resumes. The 2 s clip has 1.5 s left, so it cannot
  // run out inside this window.
  EXPECT_GT(rig.Peak(1.55, 2.0), 0.45f);
}

TEST(AudioMixer, AMissingOrCorruptClipIsALoggedErrorAndPlaysNothing) {
  AudioRig rig;
  std::string valid = ToneBytes(0.5, 0.5);
  std::string damaged = valid;
  // A fixed pattern over the first 200 bytes wipes out the opening Ogg page, which carries the
  // Vorbis identification header, so the decoder cannot even begin.
  for (std::size_t i = 0; i < 200 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(i * 37);
  struct Case {
    const char* name;
    // Braced initialisers run in order, so the three loads log in the order of the cases and
    // errors[i] belongs to cases[i].
    std::shared_ptr<AudioClip> clip;
  } cases[] = {
      {"missing", rig.mixer.LoadClip("Sfx_Missing", "no/such/file.ogg", ClipLoad::Decompress)},
      {"not Vorbis", rig.mixer.LoadClipBytes("Sfx_Text", "plain text, not a sound", ClipLoad::Decompress)},
      {"damaged header", rig.mixer.LoadClipBytes("Sfx_Damaged", damaged, ClipLoad::Stream)},
  };
  ASSERT_EQ(rig.errors.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].clip->State(), ClipState::Failed);
    EXPECT_NE(rig.errors[i].find(cases[i].clip->Address()), std::string::npos) << rig.errors[i];
    auto source = rig.mixer.CreateSource(rig.effects);
    // A failed clip is still an object that can be set and played; the source simply stays idle,
    // so callers need no check of their own.
    source->SetClip(cases[i].clip);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
  }
  rig.Run(0.2);
  EXPECT_FALSE(rig.mixer.PeakDbfs().has_value());
}

// A tune damaged after its headers: every page but the first three and the last is broken. Looping
// it must neither hang the frame nor crash.
TEST(AudioMixer, AStreamDamagedInsideNeitherHangsNorCrashes) {
  AudioRig rig;
  std::string bytes = ToneBytes(2, 0.5);
  std::size_t third = 0;
  // The search begins past the page at offset 0, so three finds land on the start of the fourth
  // page, where the damage begins.
  for (int page = 0; page < 3; ++page) third = bytes.find("OggS", third + 1);
  // The last page stays whole because in Ogg its granule position tells the length of the stream.
  const std::size_t last = bytes.rfind("OggS");
  for (std::size_t i = third; i < last; ++i) bytes[i] = static_cast<char>(i * 131);
  auto source = rig.mixer.CreateSource(rig.music);
  source->SetClip(rig.mixer.LoadClipBytes("Bgm_Holey", bytes, ClipLoad::Stream));
  source->SetLoop(true);
  source->Play();
  rig.Run(3);
  // The tone peaks at 0.5, so 0.6 leaves room for coding error but not for garbage decoded as
  // sound.
  EXPECT_LT(rig.Peak(0, 3), 0.6f) << "the broken pages are skipped, not played as noise";
  EXPECT_TRUE(source->IsPlaying()) << "and the loop goes on with what can be read";
}

TEST(AudioMixer, TheReportNamesTheMusicAndTheEffectsStartedSinceTheLastOne) {
  AudioRig rig;
  auto report = rig.mixer.TakeReport();
  EXPECT_FALSE(report.music.has_value());
  EXPECT_TRUE(report.effects.empty());

  auto first = rig.mixer.CreateSource(rig.music);
  first->SetClip(rig.mixer.LoadClipBytes("Bgm_A", ToneBytes(1, 0.3), ClipLoad::Stream));
  first->SetLoop(true);
  first->Play();
  auto second = rig.mixer.CreateSource(rig.music);
  second->SetClip(rig.mixer.LoadClipBytes("Bgm_B", ToneBytes(1, 0.3), ClipLoad::Stream));
  second->SetLoop(true);
  second->Play();
  auto tap = rig.mixer.CreateSource(rig.effects);
  tap->SetClip(rig.mixer.LoadClipBytes("Sfx_Tap", ToneBytes(0.1, 0.3), ClipLoad::Decompress));
  tap->Play();
  // Two starts of one source must give two entries in the report, even with no frame between them.
  tap->Play();
  rig.Run(0.2);
  report = rig.mixer.TakeReport();
  EXPECT_EQ(report.music, "Bgm_B") << "the music started last";
  EXPECT_EQ(report.effects, (std::vector<std::string>{"Sfx_Tap", "Sfx_Tap"}));
  ASSERT_TRUE(report.peakDbfs.has_value());
  // Three sources at amplitude 0.3 add up to 0.9 at most, about -0.9 dBFS, so the mix stays below
  // full scale.
  EXPECT_LT(*report.peakDbfs, 0.0);
  // Taking a report empties the list of effects, so an effect is told of once.
  EXPECT_TRUE(rig.mixer.TakeReport().effects.empty());
  second->Stop();
  // Music is not emptied that way but follows what plays: with the later tune stopped, the earlier
  // one, still looping, is named again.
  EXPECT_EQ(rig.mixer.TakeReport().music, "Bgm_A");
}

TEST(AudioMixer, TheLayoutGivesGroupsInOrderAndRefusesWhatItCannotRead) {
  AudioRig rig;
  auto children = rig.mixer.FindMatchingGroups("Master/");
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->Name(), "Music");
  EXPECT_EQ(children[1]->Name(), "Effects");
  EXPECT_FALSE(rig.mixer.SetFloat("NoSuchVolume", -3));
  EXPECT_TRUE(rig.mixer.SetFloat("BgmVolume", -1.5f));
  EXPECT_FLOAT_EQ(*rig.mixer.GetFloat("BgmVolume"), -1.5f);

  AudioMixer other{AudioOutput::Loopback};
  EXPECT_FALSE(other.LoadLayout("Master\nMaster/Voice loud=yes\nLost/Child\nMaster\n", "AudioMaster.mixer"));
  // The sink hears the log of the whole process, so errors of the second mixer land in this rig.
  // Exactly three also means that the refused SetFloat above logged none.
  ASSERT_EQ(rig.errors.size(), 3u);
  // A search from the back limited to position 0 is a test for a prefix: the message must begin
  // with file and line.
  EXPECT_EQ(rig.errors[0].rfind("AudioMaster.mixer:2: unknown setting 'loud=yes'", 0), 0u) << rig.errors[0];
  EXPECT_EQ(rig.errors[1].rfind("AudioMaster.mixer:3:", 0), 0u) << rig.errors[1];
  EXPECT_EQ(rig.errors[2].rfind("AudioMaster.mixer:4:", 0), 0u) << rig.errors[2];
}

// The one reader of the layout, which the bake checks a file with: each broken line is refused on
// its number and left out, with its children.
TEST(MixerLayout, ReadsGroupsInOrderAndRefusesEachBrokenLineOnItsNumber) {
  std::vector<std::pair<int, std::string>> refused;
  auto groups = ReadMixerLayout(
      "# the game's groups\n"
      "Master volume=-2\n"
      "Master/Music expose=BgmVolume role=music  # tunes\n"
      "Master/Loud volume=loud\n"
      "Master/Loud/Horn\n"
      "Master/Music\n"
      "Master/Voice expose=BgmVolume\n"
      "Master/Effects expose=SfxVolume volume=-6.5 pan=left\n"
      "Master/Effects expose=SfxVolume\n",
      [&](int line, std::string why) { refused.emplace_back(line, std::move(why)); });
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].path, "Master");
  EXPECT_FLOAT_EQ(groups[0].volumeDb, -2);
  EXPECT_EQ(groups[1].expose, "BgmVolume");
  EXPECT_EQ(groups[1].role, AudioGroupRole::Music);
  EXPECT_EQ(groups[1].line, 3);
  EXPECT_EQ(groups[2].path, "Master/Effects");
  EXPECT_EQ(groups[2].line, 9);
  const std::vector<std::pair<int, std::string>> expected = {
      {4, "'loud' is not a volume in decibels"},
      {5, "group 'Master/Loud/Horn' comes before its parent"},
      {6, "group 'Master/Music' is listed twice"},
      {7, "parameter 'BgmVolume' is exposed twice"},
      {8, "unknown setting 'pan=left' (expose=NAME, role=music, volume=DB)"},
  };
  EXPECT_EQ(refused, expected);
}

TEST(AudioMixer, FocusAndDeviceChangesReachSubscribersUntilTheyLeave) {
  AudioRig rig;
  std::vector<AudioEvent> seen;
  auto heard = rig.mixer.Subscribe([&](AudioEvent e) { seen.push_back(e); });
  rig.mixer.NotifyFocus(false);
  rig.mixer.NotifyFocus(true);
  rig.mixer.NotifyOutputDeviceChanged();
  heard.Release();
  // Sent after the release, so this fourth event must be missing from the list below.
  rig.mixer.NotifyFocus(true);
  EXPECT_EQ(seen, (std::vector<AudioEvent>{AudioEvent::FocusLost, AudioEvent::FocusGained,
                                           AudioEvent::OutputDeviceChanged}));
}

TEST(AudioMixer, TheRealDeviceOrItsSilentStandInKeepsVoicesMoving) {
  // Under the null driver or with no sound card at all, voices still start, advance and end.
  AudioMixer mixer{AudioOutput::Device};
  auto source = mixer.CreateSource();
  source->SetClip(mixer.LoadClipBytes("Sfx_Short", ToneBytes(0.1, 0.5), ClipLoad::Decompress));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  auto start = std::chrono::steady_clock::now();
  double elapsed = 0;
  // Real time drives this loop. The limit of 2 s turns a voice that never ends into a failed check
  // and not a hung test.
  while (source->IsPlaying() && elapsed < 2.0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Update takes the time since the start, not the length of a step.
    mixer.Update(elapsed);
  }
  EXPECT_FALSE(source->IsPlaying()) << "a tenth of a second of sound still playing after " << elapsed << " s";
}

}  // namespace
}  // namespace eng::test
