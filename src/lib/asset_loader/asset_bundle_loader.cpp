/*
 * Turns bundle ids into loaded bundles, either in the background or on the spot. ResolveAsync
 * rents a context that counts down the bundles it awaits, and LoadAssetBundle hangs it on one
 * request per bundle. Finish takes a request's result, stores the bundle and passes the context to
 * OnResolved or OnFailed, which free it and run its callbacks. Update and CompleteResolveImmediate
 * both drive Finish, while ResolveImmediate can also read bundles itself.
 */
#include "lib/asset_loader/asset_bundle_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace vantor {

// The address of this one static context marks a resolved slot. It is compared, not filled or
// pooled.
AssetBundleLoader::Context* AssetBundleLoader::Done() {
  static Context done;
  return &done;
}

AssetBundleLoader::AssetBundleLoader(std::filesystem::path folder, int bundleCount)
    : _folder(std::move(folder)), _bundles(std::size_t(bundleCount)), _contexts(std::size_t(bundleCount)) {
  // The slot in _contexts stays null for this bundle, which is why TryGetResolvedBundle tests for
  // it separately. A failed read throws out of the constructor.
  _bundles[0] = ReadAssetBundle(_folder, AssetBundleId::Scripts);
}

AssetBundleLoader::~AssetBundleLoader() = default;

// Runs on worker threads as well, so it is static and works on its arguments alone. An empty file
// yields an empty string, which the BundleFile constructor rejects.
BundlePtr AssetBundleLoader::ReadAssetBundle(const std::filesystem::path& folder, AssetBundleId id) {
  auto file = folder / AssetBundleIdUtils::Name(id);
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw BundleError(fmt::format("bundle {}: cannot read {}", AssetBundleIdUtils::Name(id), file.string()));
  std::ostringstream s;
  s << in.rdbuf();
  return std::make_shared<BundleFile>(std::move(s).str(), file.string());
}

bool AssetBundleLoader::TryGetResolvedBundle(AssetBundleId id, BundlePtr& bundle) const {
  // A bundle can be in _bundles while its dependencies are still awaited, so the slot decides and
  // not the bundle pointer.
  bool done = _contexts.at(std::size_t(id)) == Done() || (id == AssetBundleId::Scripts && _bundles[0]);
  bundle = done ? _bundles[std::size_t(id)] : nullptr;
  return done;
}

AssetBundleLoader::Context* AssetBundleLoader::RentContext(AssetBundleId id) {
  Context* c;
  if (_contextPool.empty()) {
    // Owned through unique_ptr, so the raw pointers held in slots, requests and the pool stay
    // valid when this vector grows.
    _allContexts.push_back(std::make_unique<Context>());
    c = _allContexts.back().get();
  } else {
    c = _contextPool.back();
    _contextPool.pop_back();
  }
  c->id = id;
  return c;
}

void AssetBundleLoader::ReturnContext(Context* c) {
  c->reqs.clear();
  c->callbacks.clear();
  _contextPool.push_back(c);
}

bool AssetBundleLoader::ResolveAsync(AssetBundleId id, const AssetBundleSpan& deps, void* payload,
                                     ResolveHandler handler) {
  Context*& slot = _contexts.at(std::size_t(id));
  if (slot && slot != Done()) {
    // A resolve in flight already covers the dependencies, so this caller just adds its handler.
    slot->callbacks.emplace_back(handler, payload);
    return true;
  }
  Context* c = RentContext(id);
  slot = c;
  for (int i = 0; i < deps.Count(); ++i) LoadAssetBundle(deps[i], c);
  LoadAssetBundle(id, c);
  if (!c->reqs.empty()) {
    c->callbacks.emplace_back(handler, payload);
    return true;
  }
  // Nothing was left to wait for. The handler is not called, and the caller fetches the bundle
  // through TryGetResolvedBundle.
  slot = Done();
  ReturnContext(c);
  return false;
}

void AssetBundleLoader::LoadAssetBundle(AssetBundleId id, Context* c) {
  if (_bundles.at(std::size_t(id))) return;
  // A repeated id would put the context on the same waiting list twice, and Finish would then
  // handle it twice.
  if (std::find(c->reqs.begin(), c->reqs.end(), id) != c->reqs.end()) return;
  Request& request = _requests[std::uint8_t(id)];  // joins the request in flight, or starts one
  if (!request.read.valid()) {
    try {
      request.read = std::async(std::launch::async, &ReadAssetBundle, _folder, id).share();
    } catch (const std::system_error&) {
      // No thread to be had: Finish reads it where it is waited for.
    }
  }
  request.waiting.push_back(c);
  c->reqs.push_back(id);
}

bool AssetBundleLoader::Finish(AssetBundleId id) {
  auto it = _requests.find(std::uint8_t(id));
  if (it == _requests.end()) return false;
  // The request leaves the map before any handler runs, because a handler may start new requests,
  // even for this id.
  std::vector<Context*> waiting = std::move(it->second.waiting);
  std::shared_future<BundlePtr> read = std::move(it->second.read);
  _requests.erase(it);
  std::exception_ptr error;
  try {
    // Waits for the worker if it is still reading; without a worker, the read happens here.
    _bundles[std::size_t(id)] = read.valid() ? read.get() : ReadAssetBundle(_folder, id);
  } catch (...) {
    error = std::current_exception();
    try {
      throw;
    } catch (const std::exception& e) {
      eng::LogError("[AssetBundleLoader] OnLoaded: {} failed: {}", AssetBundleIdUtils::Name(id), e.what());
    }
  }
  for (Context* c : waiting) {
    if (error) {
      OnFailed(c, error);
      continue;
    }
    std::erase(c->reqs, id);
    if (c->reqs.empty()) OnResolved(c);
  }
  return true;
}

void AssetBundleLoader::OnResolved(Context* c) {
  _contexts[std::size_t(c->id)] = Done();
  BundlePtr bundle = _bundles[std::size_t(c->id)];
  // Taken out before ReturnContext clears them. With the slot set and the context returned first,
  // a handler can begin another resolve.
  auto callbacks = std::move(c->callbacks);
  ReturnContext(c);
  for (auto [handler, payload] : callbacks) {
    try {
      handler(bundle, nullptr, payload);
    } catch (const std::exception& e) {
      eng::LogError("[AssetBundleLoader] a resolve handler failed: {}", e.what());
    }
  }
}

void AssetBundleLoader::OnFailed(Context* c, const std::exception_ptr& error) {
  // The resolve ends here: it leaves the other requests it waited on, and its bundle may be tried again.
  for (auto& [id, request] : _requests) std::erase(request.waiting, c);
  // Requests nobody waits on any more are dropped with their results. Destroying the last future
  // from std::async blocks until its read ends.
  std::erase_if(_requests, [](const auto& r) { return r.second.waiting.empty(); });
  _contexts[std::size_t(c->id)] = nullptr;
  auto callbacks = std::move(c->callbacks);
  ReturnContext(c);
  for (auto [handler, payload] : callbacks) {
    try {
      handler(nullptr, error, payload);
    } catch (const std::exception& e) {
      eng::LogError("[AssetBundleLoader] a resolve handler failed: {}", e.what());
    }
  }
}

// If bundle 05 depends on 02, the awaited list is 02, 05. Finish(05) runs first, then Finish(02)
// empties the list and resolves the context, which ends the loop.
void AssetBundleLoader::CompleteResolveImmediate(AssetBundleId id) {
  Context* c = _contexts.at(std::size_t(id));
  if (!c || c == Done()) return;
  // Each Finish may resolve or fail this context; it is then back in the pool, so stop at that.
  while (_contexts[std::size_t(id)] == c) {
    if (c->reqs.empty()) {
      OnResolved(c);
      break;
    }
    AssetBundleId next = c->reqs.back();
    if (!Finish(next)) std::erase(c->reqs, next);  // already loaded by another path
  }
}

BundlePtr AssetBundleLoader::ResolveImmediate(AssetBundleId id, const AssetBundleSpan& deps) {
  if (_contexts.at(std::size_t(id)) == Done()) return _bundles[std::size_t(id)];
  if (_contexts[std::size_t(id)]) {
    CompleteResolveImmediate(id);
    // A resolve that failed leaves a null slot, and the code below then tries the reads again.
    if (_contexts[std::size_t(id)] == Done()) return _bundles[std::size_t(id)];
  }
  auto load = [&](AssetBundleId b) {
    if (!_bundles.at(std::size_t(b))) {
      if (_requests.contains(std::uint8_t(b))) Finish(b);
      // Finish logs a failed read instead of throwing, so the bundle is checked again and a second
      // read reports the error to this caller.
      if (!_bundles[std::size_t(b)])
        _bundles[std::size_t(b)] = ReadAssetBundle(_folder, b);  // throws when it cannot
    }
  };
  for (int i = 0; i < deps.Count(); ++i) load(deps[i]);
  load(id);
  return _bundles[std::size_t(id)];
}

void AssetBundleLoader::Update() {
  // The ids are copied first because Finish and the handlers it runs change the map.
  std::vector<std::uint8_t> pending;
  for (auto& [id, request] : _requests) pending.push_back(id);
  for (std::uint8_t id : pending) Finish(AssetBundleId(id));
}

}  // namespace vantor
