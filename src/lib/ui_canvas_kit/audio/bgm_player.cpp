/*
 * Plays one piece of background music at a time. Pushing, removing or setting a default changes
 * the stack and may leave an address in the reserved slot; Update takes it from there when no
 * block is held, fades out what played and starts a playlist or a looping clip. The same update
 * then steps the playlist's phases and the ducking ramp, both timed by the pool's clock.
 * BgmDucking keeps its requests by token and feeds that ramp the lowest factor, while the two
 * components push music or duck for as long as they are enabled.
 */
#include "lib/ui_canvas_kit/audio/bgm_player.h"

#include <algorithm>

#include "engine/device/random.h"
#include "engine/reflect/struct_fields.h"
#include "engine/reflect/type.h"
#include "lib/core/logger.h"
#include "lib/ui_canvas_kit/audio/bgm_library.h"

namespace zintra {

namespace {
constexpr Logger kLog("BgmPlayer");
constexpr Logger kDuckLog("BgmDucking");
}  // namespace

const eng::FieldType& BgmDef::AsField() {
  return eng::StructFieldType<BgmDef>(
      "BgmDef",
      {ENG_STRUCT_MEMBER(BgmDef, clip), ENG_STRUCT_MEMBER(BgmDef, volume), ENG_STRUCT_MEMBER(BgmDef, pitch),
       ENG_STRUCT_MEMBER(BgmDef, delay), ENG_STRUCT_MEMBER(BgmDef, fadeInDuration)});
}

const eng::FieldType& BgmTrack::Item::AsField() {
  return eng::StructFieldType<Item>("BgmTrackItem",
                                    {ENG_STRUCT_MEMBER(Item, def), ENG_STRUCT_MEMBER(Item, repeat)});
}

std::optional<int> BgmTrack::Sample(eng::Random& random) {
  if (list.empty()) {
    kLog.Error("a playlist without items plays nothing");
    return std::nullopt;
  }
  const int count = static_cast<int>(std::min<std::size_t>(list.size(), kMaxItems));
  if (list.size() > kMaxItems)
    kLog.Error("a playlist of {} items plays only its first {}", list.size(), count);
  // An empty set begins a new cycle. Three items give bits 0 to 2 and each draw clears one, so the
  // fourth draw refills the set and may pick the item drawn just before.
  if (playable.None())
    playable = count == kMaxItems ? BitField<std::uint32_t>(~0u) : BitField<std::uint32_t>::Ones(count);
  const int drawn = playable.Random(random);
  playable.Unset(drawn);
  return drawn;
}

// The result tells SetDefault whether to start the music: above an existing stack the default only
// waits at the bottom.
bool BgmStack::InsertFront(std::string address, std::uint32_t token) {
  const bool wasEmpty = _stack.empty();
  _stack.insert(_stack.begin(), {std::move(address), token});
  return wasEmpty;
}

void BgmStack::Push(std::string address, std::uint32_t token) {
  _stack.push_back({std::move(address), token});
}

bool BgmStack::TryRemove(std::uint32_t token, std::string& next) {
  if (_stack.empty()) return false;
  if (_stack.size() == 1) {
    // The last entry goes, and the music that plays goes on.
    if (_stack.back().token == token) _stack.clear();
    return false;
  }
  if (_stack.back().token == token) {
    _stack.pop_back();
    next = _stack.back().address;
    return true;
  }
  // The top was compared above, so the search starts one below it. With A (1), B (2), C (3),
  // removing 2 leaves A and C, and C plays on.
  for (std::size_t i = _stack.size() - 1; i-- > 0;) {
    if (_stack[i].token == token) {
      _stack.erase(_stack.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  return false;
}

std::optional<std::string> BgmStack::Peek() const {
  if (_stack.empty()) return std::nullopt;
  return _stack.back().address;
}

std::string BgmStack::ToString() const {
  std::string out;
  for (const auto& e : _stack) {
    if (!out.empty()) out += ", ";
    out += fmt::format("{} ({})", e.address, e.token);
  }
  return out;
}

BgmPlayer::BgmPlayer(std::shared_ptr<AudioMaster> master, eng::Random* random)
    : _master(std::move(master)), _random(random ? random : &eng::GlobalRandom()) {}

void BgmPlayer::Define(std::string address, BgmDef def) {
  _defs.insert_or_assign(std::move(address), std::move(def));
}

BgmTrack& BgmPlayer::Define(std::string address, BgmTrack track) {
  return _tracks.insert_or_assign(std::move(address), std::move(track)).first->second;
}

void BgmPlayer::ReadLibrary() {
  if (!_templates || !_templates->Has(BgmLibrary::kAddress)) return;
  try {
    auto tree = _templates->Build(BgmLibrary::kAddress);
    if (auto* library = tree->Get<BgmLibrary>())
      library->DefineIn(*this);
    else
      kLog.Error("{} holds no music library", BgmLibrary::kAddress);
  } catch (const std::exception& e) {
    kLog.Error("the music's definitions could not be read: {}", e.what());
  }
}

void BgmPlayer::SetDefault(std::string address) {
  if (_stack.InsertFront(address, kDefaultToken)) Reserve(std::move(address));
}

void BgmPlayer::Push(std::string address, std::uint32_t token) {
  _stack.Push(address, token);
  Reserve(std::move(address));
}

// Nothing is reserved, so the music goes on, and it keeps its place on the stack when the entry
// beneath is removed. With nothing current, nothing is pushed.
void BgmPlayer::PushCurrent(std::uint32_t token) {
  if (_current) _stack.Push(*_current, token);
}

void BgmPlayer::Remove(std::uint32_t token) {
  std::string next;
  if (_stack.TryRemove(token, next)) Reserve(std::move(next));
}

// Holds one address, so B and C pushed in the same frame start only C. If A plays and B is pushed
// and removed before the update, the request for A matches the current music and B is never heard.
void BgmPlayer::Reserve(std::string address) {
  if (_current && *_current == address) {
    _reserved.reset();  // the music asked for already plays: it goes on undisturbed
    return;
  }
  _reserved = std::move(address);
}

void BgmPlayer::SetBlock() {
  _block.Set();
  FadeOut();
}

void BgmPlayer::UnsetBlock() {
  if (_block.Unset())
    if (auto top = _stack.Peek()) Reserve(*top);
}

void BgmPlayer::FadeOut() {
  _current.reset();
  _reserved.reset();
  if (_disposed) return;
  // The playlist holds a raw pointer to a pool source. It is dropped before the sources go back,
  // or StepPlaylist would keep driving a source that no longer belongs to it.
  Invalidate();
  Pool().ReturnFadeOutAll(kFadeOut);
}

void BgmPlayer::Invalidate() {
  _playlist.reset();
}

void BgmPlayer::ImposeDucking(float target, double duration) {
  if (_disposed) return;
  // The ramp starts from the multiplier in force now, so a request in the middle of another ramp
  // causes no jump. Stepping at once lets a zero duration take effect without waiting for an
  // update.
  _ramp = {Pool().VolumeMultiplier(), std::max(target, 0.f), Now(), duration, true};
  StepRamp();
}

void BgmPlayer::LiftDucking(double duration) {
  ImposeDucking(1, duration);
}

void BgmPlayer::StepRamp() {
  if (!_ramp.running) return;
  const double a = _ramp.duration > 0 ? std::clamp((Now() - _ramp.start) / _ramp.duration, 0.0, 1.0) : 1.0;
  // Fast at first, slow at the end: halfway through, eased is 0.75, so a ramp from 1 to 0.6
  // already stands at 0.7.
  const double eased = -a * (a - 2);
  Pool().SetVolumeMultiplier(static_cast<float>(_ramp.from + (_ramp.to - _ramp.from) * eased));
  if (a >= 1) _ramp.running = false;
}

void BgmPlayer::Update() {
  if (_disposed) return;
  if (_reserved && _block.None()) {
    _current = std::move(_reserved);
    // Moving from an optional leaves it engaged; without the reset the next update would start a
    // moved-from address.
    _reserved.reset();
    LoadAndPlay(*_current);
  }
  StepPlaylist();
  StepRamp();
}

void BgmPlayer::Dispose() {
  _current.reset();
  _reserved.reset();
  _block = ToggleCounter();
  _stack.Clear();
  Invalidate();
  if (!_disposed) Pool().ReturnStopAll();
  // From here on Update, FadeOut and ImposeDucking return early, so a component disabled after
  // disposal no longer reaches the pool through them.
  _disposed = true;
}

std::shared_ptr<eng::AudioClip> BgmPlayer::ClipOf(const BgmDef& def) {
  auto& clips = _master->Sound().Clips();
  if (!clips.Has(def.clip)) {
    // The insertion succeeds only the first time, so a missing address is logged once however
    // often it is asked for.
    if (_unknown.insert(def.clip).second) kLog.Error("no music under the address \"{}\"", def.clip);
    return nullptr;
  }
  auto clip = clips.Load(def.clip);
  return clip->State() == eng::ClipState::Failed ? nullptr : clip;
}

void BgmPlayer::LoadAndPlay(const std::string& address) {
  Invalidate();
  // What played fades out while the new music fades in: a cross-fade.
  Pool().ReturnFadeOutAll(kCrossFade);
  if (auto track = _tracks.find(address); track != _tracks.end()) {
    auto item = track->second.Sample(*_random);
    if (!item) return;
    // std::map never moves its elements, so the pointer stays good while further tracks are
    // defined, and the draws are recorded in the stored track itself.
    _playlist = Playlist{&track->second};
    StartItem(*item, true);
    return;
  }
  if (auto def = _defs.find(address); def != _defs.end()) {
    LoopSingle(def->second);
    return;
  }
  // Any other address is taken as a clip's own, with the default volume, pitch and fade-in.
  LoopSingle(BgmDef{address});
}

void BgmPlayer::LoopSingle(const BgmDef& def) {
  auto clip = ClipOf(def);
  if (!clip) return;
  eng::AudioSource* source = Pool().RentReuse(clip);
  source->SetLoop(true);
  Play(*source, def, true);
}

void BgmPlayer::Play(eng::AudioSource& source, const BgmDef& def, bool fadeIn) {
  source.SetPitch(def.pitch);
  if (fadeIn)
    Pool().FadeIn(&source, def.volume, def.fadeInDuration, def.delay);
  else
    Pool().SetVolume(&source, def.volume);  // under the ducking, as every faded volume is
  // A source that is already playing continues from where it is.
  if (!source.IsPlaying()) source.Play(def.delay);
}

void BgmPlayer::StartItem(int item, bool fadeIn) {
  Playlist& p = *_playlist;
  const BgmTrack::Item& entry = p.track->list[std::size_t(item)];
  p.item = item;
  p.repeatsLeft = entry.repeat;
  auto clip = ClipOf(entry.def);
  if (!clip) {
    // p refers into _playlist, so it must not be used after this reset.
    _playlist.reset();
    return;
  }
  if (!p.source) {
    p.source = Pool().RentReuse(clip);
  } else if (p.source->Clip() != clip) {
    p.source->SetClip(clip);
  }
  // AwaitEnd waits for the source to stop by itself, which a looping one would never do.
  p.source->SetLoop(false);
  Play(*p.source, entry.def, fadeIn);
  p.phase = Playlist::Phase::Playing;
  // One second before the end, leaving room for the fade: a 60-second clip at pitch 1.5 with a
  // delay of 2 gives 40 + 2 - 1, so 41 seconds from now. The floor of 0.01 keeps a zero pitch from
  // dividing by zero.
  p.switchAt = Now() + clip->Length() / std::max(entry.def.pitch, 0.01f) + entry.def.delay - 1;
}

void BgmPlayer::StepPlaylist() {
  if (!_playlist) return;
  Playlist& p = *_playlist;
  const BgmTrack::Item& entry = p.track->list[std::size_t(p.item)];
  const double now = Now();
  switch (p.phase) {
    case Playlist::Phase::Playing: {
      if (now < p.switchAt) return;
      int next = p.item;
      // A repeat of 2 is counted down at the end of the first and second plays; the third finds 0
      // and draws, which makes three plays.
      if (p.repeatsLeft > 0) {
        --p.repeatsLeft;
      } else {
        auto drawn = p.track->Sample(*_random);
        if (!drawn) {
          _playlist.reset();
          return;
        }
        next = *drawn;
        if (next == p.item) p.repeatsLeft = entry.repeat;  // a fresh draw of the same item
      }
      if (next == p.item) {
        p.phase = Playlist::Phase::AwaitEnd;
      } else {
        // The old item's last second fades, then a pause, then the new one.
        Pool().FadeOut(p.source, 1);
        p.next = next;
        // With the default intermission of 1.5 this is 2.5 seconds away: one of fading, then the
        // quiet.
        p.resumeAt = now + 1 + p.track->intermissionTime;
        p.phase = Playlist::Phase::Intermission;
      }
      return;
    }
    case Playlist::Phase::AwaitEnd: {
      // The switch time came a second early, so the clip is left to finish before it is rewound
      // and played again without a fade.
      if (p.source->IsPlaying()) return;
      p.source->SetTime(0);
      Play(*p.source, entry.def, false);
      auto clip = p.source->Clip();
      p.switchAt = now + clip->Length() / std::max(entry.def.pitch, 0.01f) + entry.def.delay - 1;
      p.phase = Playlist::Phase::Playing;
      return;
    }
    case Playlist::Phase::Intermission: {
      if (now < p.resumeAt) return;
      StartItem(p.next, true);
      return;
    }
  }
}

std::uint32_t BgmDucking::Impose(float factor, double duration) {
  const std::uint32_t token = _nextToken++;
  Impose(token, factor, duration);
  return token;
}

void BgmDucking::Impose(std::uint32_t token, float factor, double duration) {
  _controllers[token] = factor;
  // Every factor is recorded, but only one below the present minimum moves the music. With 0.6 in
  // force, 0.8 merely waits, and lifting 0.6 later raises the music to 0.8.
  if (factor < _minVolume) {
    _minVolume = factor;
    _curController = token;
    _player->ImposeDucking(factor, duration);
  }
}

void BgmDucking::Lift(std::uint32_t token, double duration) {
  if (_controllers.erase(token) == 0) kDuckLog.Error("Token not found: {}", token);
  if (token != _curController) return;
  _minVolume = 1;
  for (const auto& [t, factor] : _controllers) {
    if (factor < _minVolume) {
      _minVolume = factor;
      _curController = t;
    }
  }
  // The exact comparison holds because the value is either the 1 assigned above or a factor below
  // it.
  if (_minVolume != 1)
    _player->ImposeDucking(_minVolume, duration);
  else
    _player->LiftDucking(duration);
}

eng::Scope BgmDucking::Scope(float factor, double imposeDuration, double liftDuration) {
  const std::uint32_t token = Impose(factor, imposeDuration);
  // The scope captures this object by plain pointer, so the ducking must outlive it.
  return eng::Scope([this, token, liftDuration] { Lift(token, liftDuration); });
}

void BgmDucking::CleanUp() {
  _nextToken = 1;
  _minVolume = 1;
  _curController = 0;
  _controllers.clear();
}

void BgmPushPopBehaviour::Describe(eng::TypeBuilder<BgmPushPopBehaviour>& t) {
  t.Base<eng::Component>()
      .Field<&BgmPushPopBehaviour::_clipToPlay>("clipToPlay", eng::AssetAddress)
      .InjectOptional<&BgmPushPopBehaviour::_player>("player");
}

void BgmPushPopBehaviour::OnEnable() {
  if (!_player || _clipToPlay.empty()) return;
  _token = _player->IssueToken();
  _player->Push(_clipToPlay, _token);
}

void BgmPushPopBehaviour::OnDisable() {
  if (_player && _token) _player->Remove(_token);
  // Issued tokens start at 1, so 0 marks that nothing is pushed and a second disable removes
  // nothing.
  _token = 0;
}

void BgmDuckBehaviour::Describe(eng::TypeBuilder<BgmDuckBehaviour>& t) {
  t.Base<eng::Component>()
      .Field<&BgmDuckBehaviour::_fadeOutDuration>("fadeOutDuration")
      .Field<&BgmDuckBehaviour::_fadeInDuration>("fadeInDuration")
      .Field<&BgmDuckBehaviour::_targetVolume>("targetVolume")
      .InjectOptional<&BgmDuckBehaviour::_ducking>("ducking");
}

void BgmDuckBehaviour::OnEnable() {
  if (!_ducking) return;
  _token = _ducking->Impose(_targetVolume, _fadeOutDuration);
  // The flag, not the token, records that there is something to lift, so each request is lifted
  // once.
  _imposed = true;
}

void BgmDuckBehaviour::OnDisable() {
  if (_ducking && _imposed) _ducking->Lift(_token, _fadeInDuration);
  _imposed = false;
}

namespace {
const eng::RegisterType<BgmPushPopBehaviour> pushPop;
const eng::RegisterType<BgmDuckBehaviour> duck;
}  // namespace

}  // namespace zintra
