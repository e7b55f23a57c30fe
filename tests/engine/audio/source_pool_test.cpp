/*
 * Tests the pool that lends out voices and fades them. The fixture ties a pool to the rig's music
 * group and steps both on one clock, so a fade can be checked through the source's volume, the
 * pool's list of fades and the captured sound. Voices are rented, faded or given back, and the
 * tests follow when they become idle and which one is handed out next.
 */
#include <gtest/gtest.h>

#include "audio_rig.h"
#include "engine/audio/audio_source_pool.h"

namespace eng::test {
namespace {

class SourcePool : public ::testing::Test {
 protected:
  // Declared before the pool, which is built on its mixer and must be destroyed first.
  AudioRig rig;
  AudioSourcePool pool{rig.mixer, rig.music};
  std::shared_ptr<AudioClip> song = rig.mixer.LoadClipBytes("Bgm_Song", ToneBytes(1, 0.5), ClipLoad::Stream);
  std::shared_ptr<AudioClip> other =
      rig.mixer.LoadClipBytes("Bgm_Other", ToneBytes(1, 0.5), ClipLoad::Stream);

  // One virtual frame: the pool's fades, then the mixer, as the frame loop runs them.
  void Run(double seconds) {
    for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) {
      // The rig has not stepped yet, so the pool is given the time that the mixer is about to
      // reach.
      pool.Update(rig.Now() + 1 / 60.0);
      rig.Run(1 / 60.0);
    }
  }
  AudioSource* Playing(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = pool.RentReuse(clip);
    source->SetLoop(true);
    // RentReuse may return a voice already playing this clip; starting it again would lose its
    // position.
    if (!source->IsPlaying()) source->Play();
    return source;
  }
};

TEST_F(SourcePool, ADelayedFadeInHoldsThenRisesAlongTheOutQuadCurveUnderTheMultiplier) {
  pool.SetVolumeMultiplier(0.8f);
  AudioSource* source = Playing(song);
  // Rises to full volume over 0.5 s after a delay of 0.25 s, so it ends at 0.75 s.
  pool.FadeIn(source, 1, 0.5, 0.25);
  Run(0.25);
  EXPECT_FLOAT_EQ(source->Volume(), 0);
  Run(0.25);  // halfway: a = 0.5, out-quad gives 0.75 of the way
  EXPECT_NEAR(source->Volume(), 0.8f * 0.75f, 0.01);
  Run(0.3);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
  EXPECT_NEAR(rig.Peak(0.76, 0.8), 0.5f * 0.8f, 0.02) << "heard at the faded volume";
}

TEST_F(SourcePool, AFadeOfNoDurationJumpsToItsEnd) {
  AudioSource* source = Playing(song);
  pool.FadeIn(source, 0.7f, 0, 0);
  Run(1 / 60.0);
  EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
  EXPECT_FALSE(pool.TryGetFadeIndex(source, *std::make_unique<std::size_t>()));
}

TEST_F(SourcePool, GivingBackKeepsAnEarlierFadeOutAndTurnsAFadeInIntoAFadeOut) {
  AudioSource* leaving = Playing(song);
  leaving->SetVolume(1);
  AudioSource* arriving = Playing(other);
  pool.FadeOut(leaving, 0.3);
  pool.FadeIn(arriving, 1, 2, 0);
  Run(0.1);
  // The voice already leaving keeps its own 0.3 s. The arriving one swaps its rise for a fade to 0
  // over 1 s, beginning at its present volume so that there is no jump.
  pool.ReturnFadeOutAll(1);
  ASSERT_EQ(pool.Fades().size(), 2u);
  std::size_t i = 0;
  ASSERT_TRUE(pool.TryGetFadeIndex(leaving, i));
  EXPECT_DOUBLE_EQ(pool.Fades()[i].duration, 0.3);
  ASSERT_TRUE(pool.TryGetFadeIndex(arriving, i));
  EXPECT_DOUBLE_EQ(pool.Fades()[i].duration, 1);
  EXPECT_FLOAT_EQ(pool.Fades()[i].endVolume, 0);
  EXPECT_FLOAT_EQ(pool.Fades()[i].startVolume, arriving->Volume());
  Run(1.05);
  EXPECT_TRUE(pool.Fades().empty());
  EXPECT_FALSE(leaving->IsPlaying());
  EXPECT_FALSE(arriving->IsPlaying());
  // The voice that went idle last is expected first.
  EXPECT_EQ(pool.Rent(), arriving) << "the voices are idle again";
  EXPECT_LT(rig.Peak(1.2, 1.3), 1e-4f);
}

TEST_F(SourcePool, ReclaimingAFadingVoiceKeepsItPlayingWhereItIs) {
  AudioSource* source = Playing(song);
  pool.FadeIn(source, 1, 0, 0);
  Run(0.5);
  pool.ReturnFadeOutAll(1);
  Run(0.2);
  float volume = source->Volume();
  double time = source->Time();
  EXPECT_LT(volume, 1);
  // Asking for the same clip takes the voice back in the middle of its fade: the fade is dropped,
  // the volume stays where it had got to, and raising it is up to the caller.
  EXPECT_EQ(pool.RentReuse(song), source);
  EXPECT_TRUE(pool.InUse(source));
  EXPECT_TRUE(pool.Fades().empty());
  EXPECT_FLOAT_EQ(source->Volume(), volume);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), time, 0.02);
  EXPECT_NE(pool.RentReuse(other), source) << "another clip gets another voice";
}

TEST_F(SourcePool, TheMultiplierScalesVoicesAndFadesAndCapsAtOne) {
  AudioSource* rented = Playing(song);
  rented->SetVolume(0.8f);
  AudioSource* fading = Playing(other);
  pool.FadeIn(fading, 0.9f, 5, 0);
  pool.SetVolumeMultiplier(0.5f);
  EXPECT_FLOAT_EQ(rented->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(pool.Fades()[0].endVolume, 0.45f);
  pool.SetVolumeMultiplier(1);
  EXPECT_FLOAT_EQ(rented->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(pool.Fades()[0].endVolume, 0.9f);
  // Doubling would give 1.6 and 1.8, so both are held at 1.
  pool.SetVolumeMultiplier(2);
  EXPECT_FLOAT_EQ(rented->Volume(), 1) << "capped";
  EXPECT_FLOAT_EQ(pool.Fades()[0].endVolume, 1);
}

TEST_F(SourcePool, StoppingAllSilencesAtOnceAndFreesEveryVoice) {
  Playing(song)->SetVolume(1);
  pool.FadeIn(Playing(other), 1, 1, 0);
  Run(0.2);
  pool.ReturnStopAll();
  EXPECT_TRUE(pool.Fades().empty());
  Run(0.1);
  EXPECT_LT(rig.Peak(0.22, 0.3), 1e-4f);
  // Size counts the voices made, idle or not, so renting both again must not raise it.
  EXPECT_EQ(pool.Size(), 2u);
  pool.Rent();
  pool.Rent();
  EXPECT_EQ(pool.Size(), 2u) << "no voice was made anew";
}

}  // namespace
}  // namespace eng::test
