// Background music: one piece at a time. Screens push the music they want under a token and remove
// it by that token, so the topmost screen's music plays and the music beneath comes back by itself;
// a default entry lies at the bottom. A block (cut-scenes) silences the music until its last holder
// lets go, and ducking lowers it through the pool's volume multiplier. Music is one looping clip
// (`BgmDef`) or a shuffled playlist (`BgmTrack`), found by address; every change cross-fades on the
// unscaled clock.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source_pool.h"
#include "engine/reflect/field_type.h"
#include "engine/scene/component.h"
#include "engine/templates/templates.h"
#include "lib/container/kernel.h"
#include "lib/container/service_builder.h"
#include "lib/core/bit_field.h"
#include "lib/core/toggles.h"
#include "lib/ui_canvas_kit/audio/audio_master.h"

namespace zintra {

// One looping clip.
struct BgmDef {
  std::string clip;  // the clip's address
  float volume = 1;
  float pitch = 1;
  float delay = 0;  // seconds before it starts
  float fadeInDuration = 1;
  static const eng::FieldType& AsField();
};

// A playlist: every item once a cycle in random order, each played 1 + repeat times end to end,
// with a pause between two different items. The cycle goes on across plays for the whole run.
struct BgmTrack {
  struct Item {
    BgmDef def;
    std::uint32_t repeat = 0;
    static const eng::FieldType& AsField();
  };
  static constexpr int kMaxItems = 32;
  std::vector<Item> list;
  float intermissionTime = 1.5f;
  BitField<std::uint32_t> playable;  // the items not drawn yet this cycle

  // The index of the next item, or none for an empty list (logged).
  std::optional<int> Sample(eng::Random& random);
};

// The entries from bottom to top; the last is playing.
class BgmStack {
 public:
  struct Entry {
    std::string address;
    std::uint32_t token;
  };
  bool InsertFront(std::string address, std::uint32_t token);  // true when it was empty
  void Push(std::string address, std::uint32_t token);
  // True, with the address to play next, only when the top was removed and something lies beneath.
  bool TryRemove(std::uint32_t token, std::string& next);
  std::optional<std::string> Peek() const;
  bool Staged(std::uint32_t token) const { return !_stack.empty() && _stack.back().token == token; }
  std::size_t Count() const { return _stack.size(); }
  void Clear() { _stack.clear(); }
  std::string ToString() const;  // "A (1656137004), B (5)"

 private:
  std::vector<Entry> _stack;
};

class BgmPlayer final : public wirra::ITickable, public wirra::IDisposable {
 public:
  static constexpr std::uint32_t kDefaultToken = 1656137004;
  static constexpr double kCrossFade = 1;
  static constexpr double kFadeOut = 2;

  static void DescribeService(wirra::ServiceBuilder<BgmPlayer>& s) {
    s.Implements<wirra::ITickable, wirra::IDisposable>()
        .Constructor<std::shared_ptr<AudioMaster>>()
        .InjectOptional<&BgmPlayer::_templates>("templates")
        .AfterInject<&BgmPlayer::ReadLibrary>();
  }
  explicit BgmPlayer(std::shared_ptr<AudioMaster> master, eng::Random* random = nullptr);

  // Designer definitions by address; an address without one that names a clip plays it looping.
  void Define(std::string address, BgmDef def);
  BgmTrack& Define(std::string address, BgmTrack track);  // kept here, its cycle going on
  // The packaged definitions (the template "audio/music"), when the game has them; a damaged one is
  // logged and the clips play as they are.
  void ReadLibrary();

  // Tokens for screens that have none of their own, from 1 up.
  std::uint32_t IssueToken() { return _nextToken++; }

  void SetDefault(std::string address);
  void Push(std::string address, std::uint32_t token);
  void PushCurrent(std::uint32_t token);
  void Remove(std::uint32_t token);
  bool Staged(std::uint32_t token) const { return _stack.Staged(token); }
  // Plays on the next update, unless this music already plays: then a pending request is dropped.
  void Reserve(std::string address);
  void SetBlock();
  void UnsetBlock();
  void FadeOut();
  // The pool's multiplier towards the target over the duration, out-quad, on the unscaled clock.
  void ImposeDucking(float target, double duration);
  void LiftDucking(double duration);

  const std::optional<std::string>& Current() const { return _current; }
  const BgmStack& Stack() const { return _stack; }
  eng::AudioSourcePool& Pool() { return _master->Sound().MusicPool(); }

  // Every frame: a reserved address starts, the playlist goes on, the ducking moves.
  void Update();
  void Tick() override { Update(); }
  void Dispose() override;

 private:
  struct Playlist {
    BgmTrack* track = nullptr;
    int item = 0;
    std::uint32_t repeatsLeft = 0;
    eng::AudioSource* source = nullptr;
    enum class Phase { Playing, AwaitEnd, Intermission } phase = Phase::Playing;
    double switchAt = 0;
    double resumeAt = 0;
    int next = 0;
  };
  struct Ramp {
    float from = 1, to = 1;
    double start = 0, duration = 0;
    bool running = false;
  };

  double Now() { return Pool().Now(); }
  void LoadAndPlay(const std::string& address);
  void Invalidate();
  std::shared_ptr<eng::AudioClip> ClipOf(const BgmDef& def);
  void LoopSingle(const BgmDef& def);
  void Play(eng::AudioSource& source, const BgmDef& def, bool fadeIn);
  void StartItem(int item, bool fadeIn);
  void StepPlaylist();
  void StepRamp();

  std::shared_ptr<AudioMaster> _master;
  std::shared_ptr<eng::Templates> _templates;
  eng::Random* _random;
  BgmStack _stack;
  std::optional<std::string> _current, _reserved;
  ToggleCounter _block;
  bool _disposed = false;
  std::uint32_t _nextToken = 1;
  std::map<std::string, BgmDef, std::less<>> _defs;
  std::map<std::string, BgmTrack, std::less<>> _tracks;
  std::set<std::string, std::less<>> _unknown;  // logged once each
  std::optional<Playlist> _playlist;
  Ramp _ramp;
};

// Ducking requests by token: the lowest factor asked for holds the music down, and it comes back
// when the last request below 1 is lifted. Tokens issued here start at 1; features use their own.
class BgmDucking {
 public:
  static void DescribeService(wirra::ServiceBuilder<BgmDucking>& s) {
    s.Constructor<std::shared_ptr<BgmPlayer>>();
  }
  explicit BgmDucking(std::shared_ptr<BgmPlayer> player) : _player(std::move(player)) {}

  std::uint32_t Impose(float factor, double duration);
  void Impose(std::uint32_t token, float factor, double duration);
  void Lift(std::uint32_t token, double duration);
  // Imposed now, lifted when the scope ends.
  [[nodiscard]] eng::Scope Scope(float factor, double imposeDuration, double liftDuration);
  void CleanUp();
  float Applied() const { return _minVolume; }

 private:
  std::shared_ptr<BgmPlayer> _player;
  std::uint32_t _nextToken = 1;
  float _minVolume = 1;
  std::uint32_t _curController = 0;
  std::map<std::uint32_t, float> _controllers;
};

// Pushes its music while enabled, under a token of its own.
class BgmPushPopBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BgmPushPopBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<BgmPlayer> _player;
  std::string _clipToPlay;
  std::uint32_t _token = 0;
};

// Ducks the music while enabled.
class BgmDuckBehaviour final : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<BgmDuckBehaviour>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<BgmDucking> _ducking;
  float _fadeOutDuration = 0.6f;
  float _fadeInDuration = 0.6f;
  float _targetVolume = 0.6f;
  std::uint32_t _token = 0;
  bool _imposed = false;
};

}  // namespace zintra
