/*
 * Opens the OpenAL device and context and tears them down, and meters and hands on what a loopback
 * device mixes. A real device plays by itself, while a loopback device yields samples only when
 * RenderFrames asks, and those pass through Mixed into the peak blocks and the capture callback.
 * OpenAL calls act on the current context, so callers run MakeCurrent first.
 */
#include "engine/audio/audio_core.h"

#include <cmath>
#include <stdexcept>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace eng::detail {
namespace {

// The loopback functions are an extension and must be looked up at run time. The render function
// goes back through the reference, since RenderFrames needs it later.
ALCdevice* OpenLoopback(void*& render) {
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  render = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
  if (!open || !render) throw std::runtime_error("the OpenAL library has no loopback device");
  ALCdevice* device = open(nullptr);
  if (!device) throw std::runtime_error("cannot open a loopback audio device");
  return device;
}

}  // namespace

AudioCore::AudioCore(bool wantLoopback) : loopback(wantLoopback), rendered(wantLoopback) {
  ALCdevice* device = nullptr;
  if (!loopback) {
    device = alcOpenDevice(nullptr);
    if (!device) {
      LogWarning("no audio output device; sound is mixed silently");
      // Only loopback changes here. rendered stays false, which lets AudioMixer::Update tell this
      // fallback from a loopback the caller chose.
      loopback = true;
    }
  }
  if (loopback) device = OpenLoopback(_render);
  std::vector<ALCint> attributes{ALC_FREQUENCY, AudioMixer::kSampleRate, ALC_HRTF_SOFT, ALC_FALSE};
  if (loopback) {
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  // OpenAL reads the attribute list up to a zero.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    // The destructor does not run when a constructor throws, so the device is closed here.
    alcCloseDevice(device);
    throw std::runtime_error("cannot create an audio context");
  }
  _device = device;
  _context = context;
  MakeCurrent();
  alListenerf(AL_GAIN, listenerVolume);
}

AudioCore::~AudioCore() {
  // A context must not be current when it is destroyed, and must be gone before its device can
  // close.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

void AudioCore::MakeCurrent() {
  if (alcGetCurrentContext() != _context) alcMakeContextCurrent(static_cast<ALCcontext*>(_context));
}

void AudioCore::RenderFrames(float* out, int frames) {
  MakeCurrent();
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(_render)(static_cast<ALCdevice*>(_device), out, frames);
  Mixed({out, static_cast<std::size_t>(frames) * 2});
}

// Takes interleaved stereo. The fill count carries over between calls, so block edges do not
// depend on call sizes: 4800 frames complete ten blocks of 480.
void AudioCore::Mixed(std::span<const float> block) {
  for (std::size_t i = 0; i < block.size(); i += 2) {
    float peak = std::max(std::fabs(block[i]), std::fabs(block[i + 1]));
    blockPeaks[blockIndex] = std::max(blockPeaks[blockIndex], peak);
    if (++blockFill == kBlock) {
      blockFill = 0;
      blockIndex = (blockIndex + 1) % kBlocks;
      // The next block holds the oldest peak, which is cleared before new samples are compared
      // with it.
      blockPeaks[blockIndex] = 0;
    }
  }
  if (capture) capture(block);
}

bool AudioCore::Connected() {
  // Starts as true, so a device that cannot answer the query counts as connected.
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(static_cast<ALCdevice*>(_device), ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

void AudioCore::Emit(AudioEvent event) {
  events.Emit(event);
}

void AudioCore::ApplyAllGains() {
  for (auto* source : sources) source->ApplyGain();
}

}  // namespace eng::detail
