#include "modules/game_services/cloud_save.h"

#include <charconv>
#include <chrono>
#include <future>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scope.h"
#include "engine/formats/digest.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task_source.h"
#include "engine/tasks/when.h"
#include "lib/sdk_bridge/sdk_manager.h"

namespace zintra {

std::string CloudSaveManager::EncodeContents(SaveId id, std::string_view bytes) {
  return SaveIdUtils::ToStringFast(id) + ":" + eng::Base64Encode(bytes);
}

std::optional<CloudCopy> CloudSaveManager::DecodeContents(const std::string& contents) {
  const auto colon = contents.find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const std::string_view digits(contents.data(), colon);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint32_t id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Decoded each time it is asked for, and only then.
  auto text = std::make_shared<const std::string>(contents.substr(colon + 1));
  return CloudCopy{id, [text] {
                     auto bytes = eng::Base64Decode(*text);
                     if (!bytes) throw std::invalid_argument("the cloud copy's document is not Base64");
                     return std::move(*bytes);
                   }};
}

std::optional<CloudCopy> CloudSaveManager::GetUserData() const {
  if (!Enabled()) return std::nullopt;
  const auto& text = _provider->GetUserData();
  if (!text || text->empty()) return std::nullopt;
  auto copy = DecodeContents(*text);
  if (!copy)
    eng::LogWarning("[CloudSaveManager] the cloud copy ({} bytes) has no save id; taken as none",
                    text->size());
  return copy;
}

namespace {
eng::Task<> TimeOut(double seconds) {
  co_await eng::Delay(seconds, eng::TimeBase::Real);
}
}  // namespace

eng::Task<bool> CloudSaveManager::SetUserDataAsync(SaveId id, std::string bytes) {
  if (!Enabled() || _isSaving) co_return false;  // skipped, not queued: the next save uploads again
  _isSaving = true;
  eng::Scope saving([this] { _isSaving = false; });
  bool stored = false;
  try {
    // The Base64 of a whole save is made on a worker; the frames go on meanwhile.
    auto encoding =
        std::async(std::launch::async, [id, bytes = std::move(bytes)] { return EncodeContents(id, bytes); });
    while (encoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await eng::NextFrame();
    auto upload = _provider->SetUserDataAsync(encoding.get());
    // A reply that never comes must not hold every later upload back.
    const auto first = co_await eng::WhenAny(
        {[](eng::Task<bool> t) -> eng::Task<> { co_await t; }(upload), TimeOut(kUploadTimeout)});
    if (first == 0)
      stored = upload.Result();
    else
      eng::LogWarning("[CloudSaveManager] the cloud did not answer the upload within {} s", kUploadTimeout);
  } catch (const eng::CancelledError&) {
    throw;
  } catch (const std::exception& e) {
    eng::LogError("[CloudSaveManager] the upload failed: {}", e.what());
  }
  co_return stored;
}

void SdkCloudStorage::Initialize() {
  std::weak_ptr<SdkCloudStorage> self = weak_from_this();
  _sdk->GetGameArchive(kKey, [self](const std::string& text) {
    auto storage = self.lock();
    if (!storage) return;
    storage->_enabled = true;
    storage->_userData = text.empty() ? std::nullopt : std::optional<std::string>(text);
  });
}

eng::Task<bool> SdkCloudStorage::SetUserDataAsync(std::string text) {
  _userData = text;  // later reads see the text being uploaded
  auto replied = std::make_shared<eng::TaskSource<bool>>();
  // Stored when the archive the reply holds is the text sent; the reply of another request (the
  // read and the write share one listener) or a garbled one counts as not stored.
  _sdk->SetGameArchive(
      kKey, text, [replied, text](const std::string& archive) { replied->TrySetResult(archive == text); });
  co_return co_await replied->GetTask();
}

namespace {
int CompletedMissions(const UserData& d) {
  return d.MissionResult.TotalCompletedMissionCount();
}
}  // namespace

bool ConflictResolver::CheckAMustBeSucceedingB(const UserData& a, const UserData& b) {
  if (!a.CatRepo.Mask().Contains(b.CatRepo.Mask())) return false;
  if (CatRepoUtils::SumInteriorCount(a.CatRepo) < CatRepoUtils::SumInteriorCount(b.CatRepo)) return false;
  if (CatRepoUtils::SumTreasureCount(a.CatRepo) < CatRepoUtils::SumTreasureCount(b.CatRepo)) return false;
  if (CompletedMissions(a) < CompletedMissions(b)) return false;
  if (a.Statistics.GoldEarn < b.Statistics.GoldEarn) return false;
  if (a.Statistics.GiftGave < b.Statistics.GiftGave) return false;
  if (a.NonogramProgress.NormalLevel < b.NonogramProgress.NormalLevel ||
      a.NonogramProgress.HardLevel < b.NonogramProgress.HardLevel)
    return false;
  const auto has = [](std::uint32_t all, std::uint32_t some) { return (all & some) == some; };
  return has(a.TowerSkinInven.Flat(), b.TowerSkinInven.Flat()) &&
         has(a.NonogramSkinInven.Flat(), b.NonogramSkinInven.Flat());
}

ConflictResolution ConflictResolver::Resolve(std::shared_ptr<UserData> local, const ICloudSaveManager& cloud,
                                             const IAchievementStages* stages,
                                             IPurchaseHistoryMerger* purchases) {
  ConflictResolution result{local, nullptr, std::nullopt};
  if (!cloud.Enabled()) return result;
  auto copy = cloud.GetUserData();
  if (!copy || copy->saveId == local->SaveId) return result;  // a copy of this save is never compared
  std::shared_ptr<UserData> remote;
  try {
    auto bytes = copy->bytes();
    try {
      remote = UserData::Create(bytes, stages);
    } catch (const std::exception&) {
      result.faulted = std::move(bytes);
      throw;
    }
  } catch (const std::exception& e) {
    // Never a conflict: the local state goes on, and readable bytes are kept in the archive.
    eng::LogError("[ConflictResolver] the cloud copy of save {} cannot be read: {}", copy->saveId, e.what());
    return result;
  }
  // Per-save preferences and side files stay with whichever state is kept.
  remote->SaveId = local->SaveId;
  // Purchases only one side holds are merged both ways, whichever state is kept in the end.
  if (purchases) purchases->MergeAndApply(*local, *remote);
  if (!local->HasEverBeenSaved()) {
    result.state = remote;
    return result;
  }
  if (!CheckAMustBeSucceedingB(*local, *remote)) result.conflicted = remote;
  return result;
}

}  // namespace zintra
