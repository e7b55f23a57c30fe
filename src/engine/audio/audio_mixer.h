// The sound of the program: groups with exposed decibel parameters, clips, voices and the listener.
// On a sound card it plays in real time; as a loopback device (tests, the driver) it mixes exactly the
// samples of the time that Update moves on, and keeps them for reading. Main thread only.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scope.h"

namespace eng {

enum class AudioOutput { Device, Loopback };
enum class AudioEvent { FocusGained, FocusLost, OutputDeviceChanged };

// What the driver's `sound` answers: the music playing, effects started since the last report, and
// the loudest sample of the last second of mixed output (null when silent).
struct AudioReport {
  std::optional<std::string> music;
  std::vector<std::string> effects;
  std::optional<double> peakDbfs;
};

class AudioMixer {
 public:
  static constexpr int kSampleRate = 48000;

  // Without a sound card, Device falls back to a loopback device mixed on Update's clock.
  explicit AudioMixer(AudioOutput output);
  ~AudioMixer();
  bool IsLoopback() const;

  // One group a line, parents first: "Master/Music expose=BgmVolume role=music". Errors name the line.
  bool LoadLayout(std::string_view text, std::string_view fileName);
  AudioGroup* FindGroup(std::string_view path) const;
  // Groups whose path starts with the prefix ("Master/" gives Master's children), in layout order.
  std::vector<AudioGroup*> FindMatchingGroups(std::string_view prefix) const;
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

  // A missing or unreadable clip is logged and comes back Failed (silent), never null.
  std::shared_ptr<AudioClip> LoadClip(std::string address, const std::filesystem::path& file, ClipLoad mode);
  std::shared_ptr<AudioClip> LoadClipBytes(std::string address, std::string bytes, ClipLoad mode,
                                           std::string file = {});
  // A silent clip standing for one that cannot be had; the reason is logged with the address.
  std::shared_ptr<AudioClip> FailedClip(std::string address, std::string_view why);
  std::unique_ptr<AudioSource> CreateSource(AudioGroup* group = nullptr);

  void SetListenerVolume(float volume);
  float ListenerVolume() const;
  void SetListenerPaused(bool paused);
  bool ListenerPaused() const;

  // The window layer reports focus; a lost or changed output device is also found here.
  void NotifyFocus(bool gained);
  void NotifyOutputDeviceChanged();
  // Heard until the scope ends.
  [[nodiscard]] Scope Subscribe(std::function<void(AudioEvent)> listener);

  // Every frame, with the unscaled time in seconds.
  void Update(double unscaledSeconds);
  double Now() const;

  // Loopback only: mixes frames now, outside the clock (benchmarks, tests); stereo interleaved.
  void Render(std::span<float> stereo);
  // Loopback only: sees every block of mixed samples.
  void SetCapture(std::function<void(std::span<const float>)> capture);
  std::optional<double> PeakDbfs() const;
  AudioReport TakeReport();

 private:
  std::shared_ptr<detail::AudioCore> _core;
};

}  // namespace eng
