/*
 * Keeps one process-wide state: the data folder and, from first use on, the VantorImpl built from
 * it. Install records the folder, Impl builds the object when first asked, and the end of the
 * scope clears both. A load hashes its address, asks the catalog which bundle holds it, then
 * either fills an operation block for an asynchronous load or reads the bytes at once.
 */
#include "lib/asset_loader/vantor.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace vantor {
namespace {

std::shared_ptr<const std::string> LoadCatalogBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CatalogError(fmt::format("{}: cannot be read (was the content baked?)", file.string()));
  std::ostringstream s;
  s << in.rdbuf();
  return std::make_shared<const std::string>(std::move(s).str());
}

struct State {
  std::filesystem::path packaged;
  bool installed = false;
  std::unique_ptr<VantorImpl> impl;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

// The catalog is declared before the loader, so it is initialised first and can give its bundle
// count; swapping the two members would read the count from an unmade catalog.
VantorImpl::VantorImpl(const std::filesystem::path& packaged)
    : _catalog(LoadCatalogBytes(PathConfig::CatalogBin(packaged)), PathConfig::CatalogBin(packaged).string()),
      _loader(PathConfig::RuntimePath(packaged), _catalog.GetBundleCount()) {}

VantorImpl::~VantorImpl() = default;

AssetOpBlock* VantorImpl::GetOpBlock(std::string_view address) {
  Address hash = AddressUtils::Hash(address);
  AssetBundleId bundle = _catalog.GetContainingBundle(hash);  // before any operation exists
  AssetOpBlock* b;
  if (_opBlockPool.empty()) {
    _blocks.push_back(std::make_unique<AssetOpBlock>());
    b = _blocks.back().get();
    b->loader = &_loader;
    b->catalog = &_catalog;
    b->pool = &_opBlockPool;
  } else {
    // A reused block keeps the loader, catalog and pool pointers set when it was made, so only the
    // address, bundle and text are replaced below.
    b = _opBlockPool.back();
    _opBlockPool.pop_back();
  }
  b->address = hash;
  b->bundle = bundle;
  b->text.assign(address);
  return b;
}

AssetBytes VantorImpl::LoadBytes(std::string_view address) {
  Address hash = AddressUtils::Hash(address);
  AssetBundleId id = _catalog.GetContainingBundle(hash);
  BundlePtr bundle;
  if (!_loader.TryGetResolvedBundle(id, bundle))
    bundle = _loader.ResolveImmediate(id, _catalog.GetDependencies(id));
  // A null bundle and a bundle without the asset end in the same MissingAsset error.
  auto bytes = bundle ? bundle->Find(hash) : std::nullopt;
  if (!bytes)
    throw MissingAsset(fmt::format("\"{}\" ({}) is not in bundle {}", address, AddressUtils::Name(hash),
                                   AssetBundleIdUtils::Name(id)));
  return {bundle, *bytes};
}

bool VantorImpl::Has(std::string_view address) const {
  AssetBundleId id;
  return _catalog.TryGetContainingBundle(AddressUtils::Hash(address), id);
}

eng::Scope Vantor::Install(std::filesystem::path packaged) {
  // Drops what was built from an earlier folder, so the next Impl reads the new catalog.
  TheState().impl.reset();
  TheState().packaged = std::move(packaged);
  TheState().installed = true;
  return eng::Scope([] { TheState() = {}; });
}

bool Vantor::Installed() {
  return TheState().installed;
}

VantorImpl& Vantor::Impl() {
  State& s = TheState();
  if (!s.impl) {
    if (!s.installed) throw CatalogError("assets are loaded before the game has said where its data is");
    s.impl = std::make_unique<VantorImpl>(s.packaged);  // a failure keeps nothing; the next use tries again
  }
  return *s.impl;
}

void Vantor::Update() {
  if (TheState().impl) TheState().impl->Loader().Update();
}

}  // namespace vantor
