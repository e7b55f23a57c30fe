/*
 * Renders a parsed Score to interleaved stereo floats. Instrument voices become a sorted list of
 * note events played through FluidSynth; noise voices are synthesised here and added to the same
 * buffer, so the synth's reverb does not touch them. A loop is rendered twice in a row and only
 * the second pass is kept, so that what still rings at the end is heard under the beginning. An
 * effect is rendered once, with the score's tail added.
 */
#include "bake/audio/score_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fluidsynth.h>

namespace bake::audio {
namespace {

struct Event {
  long frame;
  bool on;
  int channel, key, velocity;
  std::size_t sequence;
};

// Converts from the absolute beat each time, so rounding errors stay within half a frame and do
// not add up along the tune.
long FrameOf(const Score& score, double beat) {
  return std::lround(beat * score.SecondsPerBeat() * kRate);
}

int Velocity(const Score& score, const ScoreNote& note) {
  // A light stress on the bar's first beat and on beats over offbeats, as a player would give it.
  double inBar = std::fmod(note.beat, score.BarBeats());
  // In 4/4 a plain note gets 92 on beat one, 85 on the other beats and 78 between them; an accent
  // of 1.2 lifts the first to 110. The lower clamp matters because MIDI treats a strike at
  // velocity 0 as a release.
  double weight = inBar < 1e-6 ? 1.0 : std::fabs(inBar - std::round(inBar)) < 1e-6 ? 0.92 : 0.85;
  return std::clamp(static_cast<int>(std::lround(92 * weight * note.accent)), 1, 127);
}

// Band-passed noise with a linear attack and release; the centre may glide from one key to another.
void AddNoise(const Score& score, const ScoreVoice& voice, const ScoreNote& note, std::size_t seed,
              long start, std::vector<float>& out) {
  const double sustain = note.beats * score.SecondsPerBeat() * voice.legato;
  const long frames = static_cast<long>((sustain + voice.release) * kRate);
  const double gain = voice.volume / 127.0 * note.accent * 0.5;
  // An equal-power pan: the centre gives both sides about 0.707, and -1 gives left 1 and right 0.
  const double left = std::cos((voice.pan + 1) * M_PI / 4), right = std::sin((voice.pan + 1) * M_PI / 4);
  for (std::size_t k = 0; k < note.keys.size(); ++k) {
    // Seeded from the note's index and the key's place in the chord, so both passes of a loop get
    // the same noise. The added 1 gives the first key of note 0 a non-zero state; this generator
    // would never leave zero.
    std::uint32_t state = static_cast<std::uint32_t>(seed * 2654435761u + k * 40503u + 1u);
    double low = 0, band = 0;
    const double f0 = 440 * std::pow(2.0, (note.keys[k] - 69) / 12.0);
    const double f1 = 440 * std::pow(2.0, (note.glideTo[k] - 69) / 12.0);
    for (long i = 0; i < frames; ++i) {
      long at = start + i;
      // Frames beyond the buffer are dropped, which cuts a release that outlasts the render.
      if (at < 0 || static_cast<std::size_t>(at) * 2 + 1 >= out.size()) continue;
      double t = static_cast<double>(i) / kRate;
      // Interpolates by ratio, so the glide is even in pitch: halfway from 220 to 440 Hz is about
      // 311. It arrives when the sustain ends and holds there through the release.
      double f = f0 * std::pow(f1 / f0, std::min(t / std::max(sustain, 1e-3), 1.0));
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      double white = static_cast<double>(state) / 2147483648.0 - 1.0;
      // Capping the centre at a sixth of the sample rate keeps c at 1 or below; this kind of
      // state-variable filter becomes unstable when c grows too large.
      double c = 2 * std::sin(M_PI * std::min(f, kRate / 6.0) / kRate);
      low += c * band;
      double high = white - low - band / voice.q;
      band += c * high;
      double env = t < voice.attack ? t / std::max(voice.attack, 1e-4)
                   : t < sustain    ? 1.0
                                    : std::max(0.0, 1.0 - (t - sustain) / std::max(voice.release, 1e-4));
      double v = band * env * gain;
      out[static_cast<std::size_t>(at) * 2] += static_cast<float>(v * left);
      out[static_cast<std::size_t>(at) * 2 + 1] += static_cast<float>(v * right);
    }
  }
}

struct Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  // The synth goes first because it still uses its settings. Being a destructor, this also runs
  // when RenderScore throws.
  ~Synth() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

}  // namespace

// RenderScore takes its pass length from here, so a rendered loop holds exactly this many stereo
// frames.
long LoopFrames(const Score& score) {
  return FrameOf(score, score.lengthBeats);
}

std::vector<float> RenderScore(const Score& score, const std::filesystem::path& soundFont, bool loop) {
  const long length = LoopFrames(score);
  const int passes = loop ? 2 : 1;
  const long total = loop ? 2 * length : length + static_cast<long>(score.tail * kRate);
  std::vector<float> out(static_cast<std::size_t>(total) * 2, 0.f);

  // With noise voices alone no synth is started and the SoundFont is never opened.
  bool melodic = std::any_of(score.voices.begin(), score.voices.end(), [](auto& v) { return !v.noise; });
  if (melodic) {
    Synth s;
    s.settings = new_fluid_settings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(s.settings, "synth.gain", 0.5);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);  // its moving delay would break the loop
    fluid_settings_setint(s.settings, "synth.reverb.active", score.reverb > 0);
    fluid_settings_setnum(s.settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(s.settings, "synth.reverb.damp", 0.45);
    fluid_settings_setnum(s.settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(s.settings, "synth.reverb.level", score.reverb);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.polyphony", 256);
    fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    // The settings come first, since some, the sample rate among them, are read when the synth is
    // created.
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) throw std::runtime_error("FluidSynth cannot start");
    int font = fluid_synth_sfload(s.synth, soundFont.c_str(), 1);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot load the SoundFont " + soundFont.string());

    std::vector<int> channels(score.voices.size(), -1);
    int next = 0;
    for (std::size_t v = 0; v < score.voices.size(); ++v) {
      const auto& voice = score.voices[v];
      if (voice.noise) continue;
      // Drums take channel 9, counted from 0, the General MIDI drum channel. Melodic voices take 0
      // to 8 and then 10 to 15, so the sixteenth one throws.
      int channel = voice.drums ? 9 : (next == 9 ? ++next : next)++;
      if (channel > 15) throw std::runtime_error("more voices than MIDI channels");
      channels[v] = channel;
      if (voice.drums) fluid_synth_set_channel_type(s.synth, channel, CHANNEL_TYPE_DRUM);
      fluid_synth_program_select(s.synth, channel, font, static_cast<unsigned>(voice.bank),
                                 static_cast<unsigned>(voice.program));
      fluid_synth_cc(s.synth, channel, 7, voice.volume);
      // Maps pan -1, 0 and 1 to 1, 64 and 127.
      fluid_synth_cc(s.synth, channel, 10,
                     std::clamp(static_cast<int>(std::lround(64 + voice.pan * 63)), 0, 127));
    }
    std::vector<Event> events;
    for (int pass = 0; pass < passes; ++pass) {
      for (const auto& note : score.notes) {
        const auto& voice = score.voices[static_cast<std::size_t>(note.voice)];
        if (voice.noise) continue;
        long on = pass * length + FrameOf(score, note.beat);
        long off = pass * length + FrameOf(score, note.beat + note.beats * voice.legato);
        for (int key : note.keys) {
          int channel = channels[static_cast<std::size_t>(note.voice)];
          events.push_back({on, true, channel, key, Velocity(score, note), events.size()});
          // A release comes at least one frame after its strike; on the same frame the sort below
          // would put it first and the note would hang.
          events.push_back({std::max(off, on + 1), false, channel, key, 0, events.size()});
        }
      }
    }
    // Releases before strikes at the same moment, so a repeated key sounds again.
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      if (a.frame != b.frame) return a.frame < b.frame;
      if (a.on != b.on) return !a.on;
      return a.sequence < b.sequence;
    });
    std::vector<float> left, right;
    long at = 0;
    // Brings the synth's output up to the given frame and no further, so the next event takes
    // effect exactly there. Time only moves forward, which is why the events must be sorted.
    auto renderTo = [&](long frame) {
      while (at < frame) {
        int n = static_cast<int>(std::min<long>(frame - at, 4096));
        left.assign(static_cast<std::size_t>(n), 0.f);
        right.assign(static_cast<std::size_t>(n), 0.f);
        fluid_synth_write_float(s.synth, n, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < n; ++i) {
          out[static_cast<std::size_t>(at + i) * 2] += left[static_cast<std::size_t>(i)];
          out[static_cast<std::size_t>(at + i) * 2 + 1] += right[static_cast<std::size_t>(i)];
        }
        at += n;
      }
    };
    for (const auto& e : events) {
      // Events past the end are held to the buffer's length, so renderTo never writes outside it.
      renderTo(std::min(e.frame, total));
      if (e.on) {
        fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
      } else {
        fluid_synth_noteoff(s.synth, e.channel, e.key);
      }
    }
    // Renders what follows the last event: releases, reverb and silence.
    renderTo(total);
  }

  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t n = 0; n < score.notes.size(); ++n) {
      const auto& note = score.notes[n];
      const auto& voice = score.voices[static_cast<std::size_t>(note.voice)];
      if (voice.noise) AddNoise(score, voice, note, n, pass * length + FrameOf(score, note.beat), out);
    }
  }
  // Drops the first pass, at two samples a frame. The kept pass opens with the first one's
  // releases and reverb still sounding, as it will when the loop comes round.
  if (loop) out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length) * 2);
  return out;
}

}  // namespace bake::audio
