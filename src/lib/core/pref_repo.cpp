/*
 * Builds typed preference objects bound to the repo's store, recording each key with its type name
 * first. The caller owns the returned object, which holds only a reference to the store, so the
 * store must outlive it.
 */
#include "lib/core/pref_repo.h"

#include "engine/core/log.h"

namespace zintra {

void PrefRepo::Register(const std::string& key, std::string_view typeName) {
  // A clash leaves the map entry alone: it keeps the first type name, while the log shows the
  // second.
  if (!_keys.emplace(key, typeName).second)
    eng::LogError("[PrefRepo] Already registered property with key: {} ({})", key, typeName);
}

std::unique_ptr<PrefBool> PrefRepo::CreateBool(const std::string& key, bool defaultValue) {
  Register(key, "PrefBool");
  return std::make_unique<PrefBool>(_store, key, defaultValue);
}

std::unique_ptr<PrefInt> PrefRepo::CreateInt(const std::string& key, std::int32_t defaultValue) {
  Register(key, "PrefInt");
  return std::make_unique<PrefInt>(_store, key, defaultValue);
}

std::unique_ptr<PrefUInt> PrefRepo::CreateUInt(const std::string& key, std::uint32_t defaultValue) {
  Register(key, "PrefUInt");
  return std::make_unique<PrefUInt>(_store, key, defaultValue);
}

std::unique_ptr<PrefString> PrefRepo::CreateString(const std::string& key) {
  Register(key, "PrefString");
  return std::make_unique<PrefString>(_store, key);
}

std::unique_ptr<PrefUIntList> PrefRepo::CreateUIntList(const std::string& key) {
  Register(key, "PrefUIntList");
  return std::make_unique<PrefUIntList>(_store, key);
}

}  // namespace zintra
