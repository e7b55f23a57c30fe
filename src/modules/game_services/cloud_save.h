// The cloud copy of the save: the save id in decimal, ":" and the Base64 of the save document, kept
// in the publisher's cloud archive slot "1". The manager uploads one copy at a time, encodes it off
// the main thread, and never lets a missing or garbled reply hold later uploads back. The resolver
// compares a cloud copy with the local state.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "modules/game_models/user_data.h"

namespace zintra {

class SdkManager;

class ICloudStorageProvider {
 public:
  virtual ~ICloudStorageProvider() = default;
  // True once the archive's first read was answered; never false again.
  virtual bool Enabled() const = 0;
  // The last known archive text; none when the slot holds no save.
  virtual const std::optional<std::string>& GetUserData() const = 0;
  // True when the reply says the text was stored.
  virtual eng::Task<bool> SetUserDataAsync(std::string text) = 0;
};

// The cloud copy's save id and a getter that decodes its document (std::invalid_argument when the
// text after the colon is not Base64).
struct CloudCopy {
  SaveId saveId = 0;
  std::function<std::string()> bytes;
};

class ICloudSaveManager {
 public:
  virtual ~ICloudSaveManager() = default;
  virtual bool Enabled() const = 0;
  virtual std::shared_ptr<ICloudStorageProvider> Provider() const = 0;
  // None when disabled or the slot is empty; a text that is not "id:Base64" is none too, logged.
  virtual std::optional<CloudCopy> GetUserData() const = 0;
  // False at once while disabled or another upload runs; false when the reply never came in time.
  virtual eng::Task<bool> SetUserDataAsync(SaveId id, std::string bytes) = 0;
};

class CloudSaveManager final : public ICloudSaveManager,
                               public std::enable_shared_from_this<CloudSaveManager> {
 public:
  static constexpr double kUploadTimeout = 15;  // seconds of real time
  explicit CloudSaveManager(std::shared_ptr<ICloudStorageProvider> provider)
      : _provider(std::move(provider)) {}
  bool Enabled() const override { return _provider->Enabled(); }
  std::shared_ptr<ICloudStorageProvider> Provider() const override { return _provider; }
  std::optional<CloudCopy> GetUserData() const override;
  eng::Task<bool> SetUserDataAsync(SaveId id, std::string bytes) override;
  bool IsSaving() const { return _isSaving; }

  static std::string EncodeContents(SaveId id, std::string_view bytes);
  // None when there is no colon or the part before it is not an unsigned 32-bit decimal number.
  static std::optional<CloudCopy> DecodeContents(const std::string& contents);

 private:
  std::shared_ptr<ICloudStorageProvider> _provider;
  bool _isSaving = false;
};

// The archive slot "1" through the publisher SDK.
class SdkCloudStorage final : public ICloudStorageProvider,
                              public std::enable_shared_from_this<SdkCloudStorage> {
 public:
  static constexpr const char* kKey = "1";
  explicit SdkCloudStorage(std::shared_ptr<SdkManager> sdk) : _sdk(std::move(sdk)) {}
  // Asks for the archive; the answer enables the storage.
  void Initialize();
  bool Enabled() const override { return _enabled; }
  const std::optional<std::string>& GetUserData() const override { return _userData; }
  eng::Task<bool> SetUserDataAsync(std::string text) override;

 private:
  std::shared_ptr<SdkManager> _sdk;
  bool _enabled = false;
  std::optional<std::string> _userData;
};

// Compares the local state with the cloud copy.
struct ConflictResolution {
  std::shared_ptr<UserData> state;       // the state to play with
  std::shared_ptr<UserData> conflicted;  // the cloud copy the player must choose about, or none
  std::optional<std::string> faulted;    // the bytes of a cloud copy that could not be read
};

// Gives each of two states the purchases that only the other holds: their rewards and their entries
// in the purchase history, so that a bought product survives any choice between the two. The
// purchases' own feature provides it.
class IPurchaseHistoryMerger {
 public:
  virtual ~IPurchaseHistoryMerger() = default;
  virtual void MergeAndApply(UserData& a, UserData& b) = 0;
};

struct ConflictResolver {
  // Without a merger (no purchases in the game yet) each state keeps its own purchase history.
  static ConflictResolution Resolve(std::shared_ptr<UserData> local, const ICloudSaveManager& cloud,
                                    const IAchievementStages* stages = nullptr,
                                    IPurchaseHistoryMerger* purchases = nullptr);
  // True when a is at least as far as b in every measured respect.
  static bool CheckAMustBeSucceedingB(const UserData& a, const UserData& b);
};

}  // namespace zintra
