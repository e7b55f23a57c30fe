// Typed values in the preference store, one key each. A value is read once and cached, and written
// only when it changes. A bool, int or unsigned lives in the store's integer entry (an unsigned by
// its bits); an entry of the other kind reads as absent, so a preference of the wrong type reads
// its default.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/pref_store.h"

namespace zintra {

class PrefIntBase {
 public:
  PrefIntBase(eng::PrefStore& store, std::string key, std::int32_t defaultValue)
      : _store(store), _key(std::move(key)), _default(defaultValue) {}
  virtual ~PrefIntBase() = default;
  const std::string& Key() const { return _key; }
  bool HasKey() const { return _store.HasKey(_key); }
  void Delete() {
    _value.reset();
    _store.DeleteKey(_key);
  }

 protected:
  std::int32_t Raw() const;
  void SetRaw(std::int32_t value);

 private:
  eng::PrefStore& _store;
  std::string _key;
  std::int32_t _default;
  mutable std::optional<std::int32_t> _value;
};

class PrefInt : public PrefIntBase {
 public:
  using PrefIntBase::PrefIntBase;
  std::int32_t Value() const { return Raw(); }
  void Set(std::int32_t v) { SetRaw(v); }
};

class PrefUInt : public PrefIntBase {
 public:
  PrefUInt(eng::PrefStore& store, std::string key, std::uint32_t defaultValue)
      : PrefIntBase(store, std::move(key), std::int32_t(defaultValue)) {}
  std::uint32_t Value() const { return std::uint32_t(Raw()); }
  void Set(std::uint32_t v) { SetRaw(std::int32_t(v)); }
};

// Stored 1 or 0; any other stored number reads false.
class PrefBool : public PrefIntBase {
 public:
  PrefBool(eng::PrefStore& store, std::string key, bool defaultValue)
      : PrefIntBase(store, std::move(key), defaultValue ? 1 : 0) {}
  bool Value() const { return Raw() == 1; }
  void Set(bool v) { SetRaw(v ? 1 : 0); }
  void On() { Set(true); }
  void Off() { Set(false); }
  bool Toggle() {
    Set(!Value());
    return Value();
  }
};

class PrefString {
 public:
  PrefString(eng::PrefStore& store, std::string key) : _store(store), _key(std::move(key)) {}
  const std::string& Value() const;
  void Set(const std::string& value);
  void Delete();

 private:
  eng::PrefStore& _store;
  std::string _key;
  mutable std::optional<std::string> _value;
};

// Numbers kept as one text, "5;7;5"; an empty list keeps no entry. Pieces that are not numbers are
// logged and dropped at the first read.
class PrefUIntList {
 public:
  PrefUIntList(eng::PrefStore& store, std::string key) : _store(store), _key(std::move(key)) {}
  const std::vector<std::uint32_t>& Value() const;
  bool Contains(std::uint32_t v) const;
  void Add(std::uint32_t v);
  bool Remove(std::uint32_t v);
  void RemoveAt(std::size_t index);  // std::out_of_range past the end
  void Delete();
  std::string ToString() const { return _store.GetString(_key).value_or(""); }

 private:
  void Save();
  eng::PrefStore& _store;
  std::string _key;
  mutable std::optional<std::vector<std::uint32_t>> _value;
};

}  // namespace zintra
