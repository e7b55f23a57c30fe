// The mixer's shared state, held by the mixer, its clips and its sources so that the device outlives
// all of them. Private to the audio module; OpenAL handles are kept as plain pointers and numbers.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_group.h"
#include "engine/core/signal.h"

namespace eng {
class AudioSource;
enum class AudioEvent;
}  // namespace eng

namespace eng::detail {

class AudioCore {
 public:
  explicit AudioCore(bool loopback);
  ~AudioCore();
  bool loopback = false;  // mixed on Update's clock
  bool rendered = false;  // loopback chosen by the caller, not a fallback: mix exactly, keep everything
  void MakeCurrent();
  void RenderFrames(float* out, int frames);
  void Mixed(std::span<const float> block);
  bool Connected();

  std::vector<std::unique_ptr<AudioGroup>> groups;
  std::map<std::string, AudioGroup*, std::less<>> parameters;
  std::vector<AudioSource*> sources;
  std::vector<AudioSource*> ticking;  // the copy a frame ticks over, kept to spare an allocation a frame
  float listenerVolume = 1;
  bool paused = false;
  double now = 0;
  bool clockStarted = false;
  std::int64_t clockFrames = 0;
  double nextDevicePoll = 0;
  bool connected = true;
  std::uint64_t startSerial = 0;
  std::vector<std::string> effectsStarted;
  std::function<void(std::span<const float>)> capture;
  Signal<AudioEvent> events;

  // The loudest sample of each 10 ms block of the last second.
  static constexpr int kBlock = 480, kBlocks = 100;
  std::vector<float> blockPeaks = std::vector<float>(kBlocks, 0.f);
  int blockIndex = 0, blockFill = 0;

  void Emit(AudioEvent event);
  void ApplyAllGains();

 private:
  void* _device = nullptr;
  void* _context = nullptr;
  void* _render = nullptr;
};

}  // namespace eng::detail
