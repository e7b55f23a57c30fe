// Keeps every bundle that has been loaded, by id, for the run. A bundle is resolved with all the
// bundles its catalog entry lists, requested at once; a request already in flight is joined. A
// requested bundle is read and checked on a worker thread while the frame goes on; the waiters hear
// of it on the main thread, on the next Update (once a frame), or at once when a caller needs the
// asset now. A bundle that fails fails everyone waiting on it and leaves nothing behind, so the
// next load tries it again.
#pragma once
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "lib/asset_loader/bundle_file.h"
#include "lib/asset_loader/resource_catalog.h"

namespace vantor {

using BundlePtr = std::shared_ptr<const BundleFile>;
// Called once a resolve ends: with the bundle, or with the error that stopped it.
using ResolveHandler = void (*)(const BundlePtr& bundle, std::exception_ptr error, void* payload);

class AssetBundleLoader {
 public:
  // Loads bundle 0 at once: every other bundle may rely on it.
  AssetBundleLoader(std::filesystem::path folder, int bundleCount);
  ~AssetBundleLoader();

  bool TryGetResolvedBundle(AssetBundleId id, BundlePtr& bundle) const;
  // True when the handler will be called later; false when everything was loaded already.
  bool ResolveAsync(AssetBundleId id, const AssetBundleSpan& deps, void* payload, ResolveHandler handler);
  // Finishes a resolve in flight now, running its handlers.
  void CompleteResolveImmediate(AssetBundleId id);
  // The bundle with its dependencies loaded now; throws when one cannot be read.
  BundlePtr ResolveImmediate(AssetBundleId id, const AssetBundleSpan& deps);
  // Finishes every bundle read requested before this call.
  void Update();
  int PendingRequests() const { return int(_requests.size()); }

 private:
  struct Context {
    AssetBundleId id{};
    std::vector<AssetBundleId> reqs;  // bundles still awaited
    std::vector<std::pair<ResolveHandler, void*>> callbacks;
  };
  struct Request {
    std::vector<Context*> waiting;
    std::shared_future<BundlePtr> read;  // the read on its worker thread
  };

  void LoadAssetBundle(AssetBundleId id, Context* context);
  bool Finish(AssetBundleId id);  // reads a requested bundle and wakes its waiters; false if none
  void OnResolved(Context* context);
  void OnFailed(Context* context, const std::exception_ptr& error);
  static BundlePtr ReadAssetBundle(const std::filesystem::path& folder, AssetBundleId id);
  Context* RentContext(AssetBundleId id);
  void ReturnContext(Context* context);

  std::filesystem::path _folder;
  std::vector<BundlePtr> _bundles;
  std::vector<Context*> _contexts;  // null, Done(), or a resolve in flight
  std::map<std::uint8_t, Request> _requests;
  std::vector<std::unique_ptr<Context>> _allContexts;
  std::vector<Context*> _contextPool;
  static Context* Done();
};

}  // namespace vantor
