/*
 * The mixer is a front over the shared core: it builds groups and clips, passes on listener
 * settings and events, and drives playback from Update. An update stores the time, ticks the
 * sources, and then either polls the real device or renders the elapsed frames of a loopback one.
 * Clips and sources share the core, so it lasts as long as any of them. Reports are put together
 * from what sources and rendering have left in the core.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <fstream>

#include <AL/al.h>

#include "engine/audio/audio_core.h"
#include "engine/audio/mixer_layout.h"
#include "engine/core/log.h"

namespace eng {

AudioMixer::AudioMixer(AudioOutput output)
    : _core(std::make_shared<detail::AudioCore>(output == AudioOutput::Loopback)) {}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::IsLoopback() const {
  return _core->loopback;
}

bool AudioMixer::LoadLayout(std::string_view text, std::string_view fileName) {
  bool ok = true;
  // Also handed to the layout reader, so its complaints and the clashes found below both make the
  // result false. A refused line does not stop the rest from loading.
  auto refuse = [&](int line, std::string_view why) {
    LogError("{}:{}: {}", fileName, line, why);
    ok = false;
  };
  for (auto& g : ReadMixerLayout(text, refuse)) {
    // The layout is whole in itself; a second one may still clash with the groups already here.
    if (FindGroup(g.path)) {
      refuse(g.line, fmt::format("group '{}' is listed twice", g.path));
      continue;
    }
    // Checked before the group is created, so a refused line leaves neither a group nor a
    // parameter behind.
    if (!g.expose.empty() && _core->parameters.contains(g.expose)) {
      refuse(g.line, fmt::format("parameter '{}' is exposed twice", g.expose));
      continue;
    }
    AudioGroup* parent = nullptr;
    // "Master/Music" looks up "Master". A path without a slash has no parent.
    if (auto slash = g.path.rfind('/'); slash != std::string::npos)
      parent = FindGroup(std::string_view(g.path).substr(0, slash));
    auto& group =
        _core->groups.emplace_back(std::make_unique<AudioGroup>(_core.get(), g.path, parent, g.role));
    group->SetVolumeDb(g.volumeDb);
    if (!g.expose.empty()) _core->parameters.emplace(g.expose, group.get());
  }
  return ok;
}

AudioGroup* AudioMixer::FindGroup(std::string_view path) const {
  for (auto& g : _core->groups)
    if (g->Path() == path) return g.get();
  return nullptr;
}

// The prefix is compared as plain text: "Master" also matches the group Master itself, and
// "Master/" matches deeper descendants as well as direct children.
std::vector<AudioGroup*> AudioMixer::FindMatchingGroups(std::string_view prefix) const {
  std::vector<AudioGroup*> found;
  for (auto& g : _core->groups)
    if (g->Path().starts_with(prefix)) found.push_back(g.get());
  return found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = _core->parameters.find(parameter);
  if (it == _core->parameters.end()) return false;
  it->second->SetVolumeDb(decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  auto it = _core->parameters.find(parameter);
  if (it == _core->parameters.end()) return std::nullopt;
  // This is the group's own fader value, without the parents' share.
  return it->second->VolumeDb();
}

std::shared_ptr<AudioClip> AudioMixer::LoadClip(std::string address, const std::filesystem::path& file,
                                                ClipLoad mode) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // Null bytes together with a reason make the clip fail in its constructor. The reason already
    // names the file, so no file name is passed.
    return std::make_shared<AudioClip>(_core, std::move(address), nullptr, mode,
                                       fmt::format("its file {} is missing", file.string()));
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto data = std::make_shared<const std::string>(std::move(bytes).str());
  return std::make_shared<AudioClip>(_core, std::move(address), std::move(data), mode, std::string_view{},
                                     file.string());
}

std::shared_ptr<AudioClip> AudioMixer::LoadClipBytes(std::string address, std::string bytes, ClipLoad mode,
                                                     std::string file) {
  auto data = std::make_shared<const std::string>(std::move(bytes));
  return std::make_shared<AudioClip>(_core, std::move(address), std::move(data), mode, std::string_view{},
                                     std::move(file));
}

std::shared_ptr<AudioClip> AudioMixer::FailedClip(std::string address, std::string_view why) {
  return std::make_shared<AudioClip>(_core, std::move(address), nullptr, ClipLoad::Decompress, why);
}

std::unique_ptr<AudioSource> AudioMixer::CreateSource(AudioGroup* group) {
  return std::make_unique<AudioSource>(_core, group);
}

void AudioMixer::SetListenerVolume(float volume) {
  // OpenAL rejects a negative gain, so it is raised to zero. There is no upper limit.
  _core->listenerVolume = std::max(volume, 0.f);
  _core->MakeCurrent();
  alListenerf(AL_GAIN, _core->listenerVolume);
}

float AudioMixer::ListenerVolume() const {
  return _core->listenerVolume;
}

void AudioMixer::SetListenerPaused(bool paused) {
  if (paused == _core->paused) return;
  _core->paused = paused;
  // This reaches the sources that exist now. One that starts during the pause reads the core's
  // flag in AudioSource::Start.
  for (auto* source : _core->sources) source->HoldForListener(paused);
}

bool AudioMixer::ListenerPaused() const {
  return _core->paused;
}

void AudioMixer::NotifyFocus(bool gained) {
  _core->Emit(gained ? AudioEvent::FocusGained : AudioEvent::FocusLost);
}

void AudioMixer::NotifyOutputDeviceChanged() {
  _core->Emit(AudioEvent::OutputDeviceChanged);
}

Scope AudioMixer::Subscribe(std::function<void(AudioEvent)> listener) {
  return _core->events.Connect(std::move(listener));
}

void AudioMixer::Update(double unscaledSeconds) {
  auto& core = *_core;
  // Set before the ticks, because a Play called meanwhile counts its delay from this time.
  core.now = unscaledSeconds;
  core.MakeCurrent();
  // A tick may start or end other sources: walk a copy.
  core.ticking.assign(core.sources.begin(), core.sources.end());
  for (auto* source : core.ticking) source->Tick(unscaledSeconds);

  if (!core.loopback) {
    if (unscaledSeconds >= core.nextDevicePoll) {
      // The device is asked at most once a second. Clearing connected before the event keeps one
      // loss from being announced again at the next poll.
      core.nextDevicePoll = unscaledSeconds + 1.0;
      if (core.connected && !core.Connected()) {
        core.connected = false;
        LogWarning("the audio output device was lost");
        core.Emit(AudioEvent::OutputDeviceChanged);
      }
    }
    return;
  }
  // The loopback clock: mix exactly the frames between the last update and this one.
  auto target = static_cast<std::int64_t>(std::llround(unscaledSeconds * kSampleRate));
  // The first update, or a clock that went back, only sets the starting point, as there is no
  // elapsed span to mix.
  if (!core.clockStarted || target < core.clockFrames) {
    core.clockStarted = true;
    core.clockFrames = target;
    return;
  }
  auto frames = target - core.clockFrames;
  // Moved on before the cap below, so frames cut off there are dropped and not owed to the next
  // update.
  core.clockFrames = target;
  // Mixed into nothing after a fallback, a long stall need not be caught up sample by sample.
  if (!core.rendered) frames = std::min<std::int64_t>(frames, kSampleRate / 4);
  static thread_local std::vector<float> scratch;
  while (frames > 0) {
    // Mixed in pieces of at most 4800 frames to bound the scratch buffer: 12000 frames become
    // 4800, 4800 and 2400.
    int n = static_cast<int>(std::min<std::int64_t>(frames, 4800));
    scratch.resize(static_cast<std::size_t>(n) * 2);
    core.RenderFrames(scratch.data(), n);
    frames -= n;
  }
}

double AudioMixer::Now() const {
  return _core->now;
}

void AudioMixer::Render(std::span<float> stereo) {
  if (!_core->loopback || stereo.size() < 2) return;
  // The size counts floats, two to a frame, so an odd last float is left untouched. The clock in
  // Update does not move.
  _core->RenderFrames(stereo.data(), static_cast<int>(stereo.size() / 2));
}

void AudioMixer::SetCapture(std::function<void(std::span<const float>)> capture) {
  _core->capture = std::move(capture);
}

std::optional<double> AudioMixer::PeakDbfs() const {
  float peak = *std::max_element(_core->blockPeaks.begin(), _core->blockPeaks.end());
  // This threshold is -120 dBFS, and it also keeps zero away from the logarithm. A peak of 0.5
  // gives about -6.02.
  if (peak <= 1e-6f) return std::nullopt;
  return 20.0 * std::log10(static_cast<double>(peak));
}

AudioReport AudioMixer::TakeReport() {
  AudioReport report;
  const AudioSource* latest = nullptr;
  for (auto* source : _core->sources) {
    if (!source->IsPlaying() || !source->Clip() || source->Released()) continue;
    bool music = false;
    // The role is inherited: a source counts as music if its group or any group above it has that
    // role.
    for (auto* g = source->Group(); g; g = g->Parent()) music |= g->Role() == AudioGroupRole::Music;
    // Where several music sources play, the one started last is reported.
    if (music && (!latest || source->StartSerial() > latest->StartSerial())) latest = source;
  }
  if (latest) report.music = latest->Clip()->Address();
  report.effects = std::move(_core->effectsStarted);
  // A moved-from vector has no promised contents, so it is emptied explicitly for the next report.
  _core->effectsStarted.clear();
  report.peakDbfs = PeakDbfs();
  return report;
}

}  // namespace eng
