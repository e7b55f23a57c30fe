/*
 * Keeps the pencil count together with two optional times, the next refill and the end of an
 * infinite period. Time passes only through Update, which adds the pencils that have come due or
 * ends the infinite period. Reaching the maximum stops the refill timer, and spending below it
 * starts one if none is running.
 */
#include "modules/game_models/pencil_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zintra {

// The checkpoint is the end of the period when infinite, otherwise the next refill. A count below
// 8 with no checkpoint is raised to 8, since no timer would ever refill it; at 8 or more a
// checkpoint is dropped.
PencilState::PencilState(Pencil count, std::optional<StandardTime> checkpoint, bool infinite) {
  if (infinite && checkpoint) {
    _pencil = count;
    _infiniteExpire = checkpoint;
    return;
  }
  if (infinite) eng::LogError("[PencilState] Infinite pencil must have a checkpoint.");
  if (count.GetValue() < RefillMax && (infinite || !checkpoint)) count = Pencil(RefillMax);
  if (count.GetValue() >= RefillMax) checkpoint.reset();
  _pencil = count;
  _nextFillTime = infinite ? std::nullopt : checkpoint;
}

PencilState PencilState::CreateNewbie() {
  return {Pencil(15), std::nullopt, false};
}

PencilState PencilState::Unflat(std::uint16_t count, std::uint32_t checkpoint, bool infinite) {
  return {Pencil(std::int32_t{count}), checkpoint ? std::optional(StandardTime(checkpoint)) : std::nullopt,
          infinite};
}

PencilState::Saved PencilState::Flat() const {
  // A count beyond 16 bits would wrap in the saved record: keep the most it can hold.
  const auto count = static_cast<std::uint16_t>(std::clamp(_pencil.GetValue(), 0, 65535));
  // One saved field serves both times, and the flag tells Unflat which one it is.
  if (_infiniteExpire) return {count, _infiniteExpire->GetValue(), true};
  return {count, _nextFillTime ? _nextFillTime->GetValue() : 0u, false};
}

PencilAffordability PencilState::CheckAffordable(Pencil amount) const {
  if (IsInfinite()) return PencilAffordability::Infinite;
  return _pencil >= amount ? PencilAffordability::Holdings : PencilAffordability::Short;
}

bool PencilState::TryGetTimeToBeFulfilled(StandardTime& time) const {
  if (IsRefillMax()) {
    time = StandardTime::Zero;
    return false;
  }
  const StandardTime next = _nextFillTime.value_or(StandardTime::Zero);
  // The next refill brings the first missing pencil, hence the - 1: with 5 pencils the last one
  // comes 900 * 2 seconds after it.
  time = next.AddSeconds(RefillTime * (RefillMax - _pencil.GetValue() - 1));
  return true;
}

Pencil PencilState::Update(StandardTime now) {
  if (_infiniteExpire) {
    if (now >= *_infiniteExpire) _infiniteExpire.reset();
    // The call that ends the period adds no pencils.
    return Pencil::Zero;
  }
  if (!_nextFillTime) return Pencil::Zero;
  int added = 0;
  // Steps from the due time, not from now, to keep the phase. With 5 pencils, a refill due at 1000
  // and now at 2000, two are added and the next is due at 2800. One due exactly at now waits for a
  // later call.
  while (*_nextFillTime < now) {
    ++_pencil;
    ++added;
    if (IsRefillMax()) {
      _nextFillTime.reset();
      return Pencil(added);
    }
    _nextFillTime = _nextFillTime->AddSeconds(RefillTime);
  }
  return Pencil(added);
}

void PencilState::Add(Pencil amount) {
  _pencil = _pencil + amount;
  if (IsRefillMax()) _nextFillTime.reset();
}

void PencilState::Spend(Pencil amount, StandardTime now) {
  if (IsInfinite()) return;
  if (_pencil < amount) {
    eng::LogError("[PencilState] Trying to spend {} but only has {}.", amount.GetValue(), _pencil.GetValue());
    amount = _pencil;
  }
  _pencil = _pencil - amount;
  // A running timer is left alone, so spending more does not delay the next pencil. Going from 15
  // to 10 starts none.
  if (!_nextFillTime && _pencil.GetValue() < RefillMax) _nextFillTime = now.AddSeconds(RefillTime);
}

void PencilState::StartInfiniteWithRefill(StandardTime end) {
  _infiniteExpire = end;
  // A count above the maximum is kept as it is.
  if (_pencil.GetValue() < RefillMax) {
    _nextFillTime.reset();
    _pencil = Pencil(RefillMax);
  }
}

void PencilState::Refill() {
  if (_pencil.GetValue() >= RefillMax) return;
  _nextFillTime.reset();
  _pencil = Pencil(RefillMax);
}

void PencilState::SetSingleAndRescheduleRefill(StandardTime t) {
  _pencil = Pencil::One;
  _nextFillTime = t.AddSeconds(RefillTime);
  _infiniteExpire.reset();
}

void PencilState::ClearAndReschedule(StandardTime t) {
  _pencil = Pencil::Zero;
  _nextFillTime = t.AddSeconds(RefillTime);
  _infiniteExpire.reset();
}

}  // namespace zintra
