// What comes back from the publisher SDK: every inbound message goes through the receiver, and the
// archive text of a type-12 reply through the cloud copy's decoder and the save reader, as the game
// does at start. Nothing may crash or throw out; a copy that decodes must read as a save or be
// refused as one.
#include <cstdlib>

#include "engine/formats/json.h"
#include "fuzz.h"
#include "lib/sdk_bridge/sdk_manager.h"
#include "modules/game_services/cloud_save.h"

namespace zintra::fuzz {
namespace {

class QuietSdk final : public sdk::NativeSdk {
 public:
  void SendMessage(int, const std::string&) override {}
  bool QueryBool(std::string_view) override { return true; }
  int QueryInt(std::string_view) override { return 0; }
  std::string QueryString(std::string_view) override { return {}; }
  std::int64_t QueryLong(std::string_view) override { return 0; }
  void SetReceiver(Receiver receiver) override { this->receiver = std::move(receiver); }
  void Update(double) override {}
  Receiver receiver;
};

// Holds the archive text the reply gave, as the cloud storage does.
struct Slot final : ICloudStorageProvider {
  std::optional<std::string> text;
  bool Enabled() const override { return true; }
  const std::optional<std::string>& GetUserData() const override { return text; }
  eng::Task<bool> SetUserDataAsync(std::string) override { co_return false; }
};

}  // namespace

std::vector<std::string> Seeds() {
  auto save = UserData::CreateNewbie(StandardTime(5));
  save->SaveTimestamp = StandardTime(6);
  const auto archive = CloudSaveManager::EncodeContents(77, save->Flat());
  auto reply = [](int type, const std::string& msg) {
    return eng::Json::Object().Set("type", std::int64_t{type}).Set("msg", msg).Dump();
  };
  return {reply(12, eng::Json::Object().Set("gameArchive", archive).Dump()),
          reply(12, R"({"gameArchive":""})"),
          reply(2, "account"),
          reply(5, R"({"payResult":"0","productId":"p","orderId":"o"})"),
          reply(6, R"({"propNumber":2,"propType":"gem","msg":"m","propList":"x"})"),
          reply(13, "true_false"),
          reply(14, R"({"adType":"4","adStatus":"504","adCode":"c","error":""})"),
          R"({"type":"7","msg":"1"})",
          reply(12, "{\"gameArchive\":\"12:AAAA\"}")};
}

}  // namespace zintra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zintra;
  const std::string message(fuzz::Bytes(data, size));
  auto native = std::make_shared<fuzz::QuietSdk>();
  SdkManager manager(native);
  std::optional<std::string> archive;
  manager.GetGameArchive("1", [&](const std::string& text) { archive = text; });
  native->receiver(message);  // the receiver catches and logs what it cannot read
  if (!archive) archive = std::string(fuzz::Bytes(data, size));  // the raw bytes as an archive text too
  auto slot = std::make_shared<fuzz::Slot>();
  slot->text = *archive;
  CloudSaveManager cloud(slot);
  auto local = UserData::CreateNewbie(StandardTime(1));
  local->SaveTimestamp = StandardTime(2);
  auto resolution = ConflictResolver::Resolve(local, cloud);
  if (!resolution.state) std::abort();
  if (resolution.state != local && resolution.state->SaveId != local->SaveId) std::abort();
  return 0;
}
