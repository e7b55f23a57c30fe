/*
 * Loads baked templates by address, builds object trees from them and places the trees in a scene.
 * Instantiate runs the whole path: Load reads and verifies the bytes once and keeps them,
 * BuildVerified checks the header and hands the root node to a TreeReader, and Place injects and
 * attaches the result. BuildFrom enters halfway with bytes of the caller's own, so it verifies
 * them on each call.
 */
#include "engine/templates/templates.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/io/file_io.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/flex_node.h"
#include "engine/templates/template_error.h"
#include "engine/templates/tree_reader.h"

namespace eng {
namespace {

// At run time the data was checked by the bake, so any fault means the file is damaged or stale.
class PackagedReader final : public TreeReader {
 public:
  // Throwing ends the read at the first fault, so the fallbacks TreeReader has for a Fail that
  // returns do not come into play here.
  void Fail(const Node& at, const std::string& message) override {
    throw TemplateError(fmt::format("{}: {}", at.Where(), message));
  }
};

// The address becomes part of a file path, so "ui/shop" passes, while "/shop" and "../shop" do
// not. Two dots are refused anywhere, even in "a..b".
bool SafeAddress(std::string_view address) {
  return !address.empty() && address.front() != '/' && address.find("..") == std::string_view::npos &&
         address.find('\\') == std::string_view::npos;
}

}  // namespace

// The ending is appended to the text, not put in place of an extension: "shop.v2" becomes
// aa/templates/shop.v2.flex.
static std::filesystem::path LoosePath(std::string_view address) {
  return std::filesystem::path("aa") / "templates" / (std::string(address) + ".flex");
}

Templates::Templates(std::filesystem::path packaged) : _source(MakeLooseFiles(std::move(packaged))) {}

bool Templates::Has(std::string_view address) const {
  return SafeAddress(address) && _source->Has(address, LoosePath(address));
}

// The reference stays good while other templates are loaded, since an unordered_map does not move
// its elements when it grows. Only a successful load is stored, so a failed one is tried again on
// the next call.
const std::string& Templates::Load(std::string_view address) {
  if (auto it = _loaded.find(std::string(address)); it != _loaded.end()) return it->second;
  if (!SafeAddress(address))
    throw MissingAssetError(fmt::format("\"{}\" is not a template address", address));
  const auto loose = LoosePath(address);
  std::optional<std::string> bytes;
  try {
    bytes = _source->Read(address, loose);
  } catch (const std::exception& e) {
    throw MissingAssetError(fmt::format("template \"{}\" cannot be read: {}", address, e.what()));
  }
  if (!bytes)
    throw MissingAssetError(fmt::format("template \"{}\" is missing: no {} (was content baked?)", address,
                                        _source->Where(address, loose)));
  // Checked before storing, so what _loaded holds has passed and Build can go straight to
  // BuildVerified.
  if (!FlexNode::Verify(*bytes))
    throw TemplateError(fmt::format("template \"{}\" is corrupt: {} is not packaged data", address,
                                    _source->Where(address, loose)));
  return _loaded.emplace(std::string(address), std::move(*bytes)).first->second;
}

std::shared_ptr<Object> Templates::BuildFrom(std::string_view bytes, const std::string& name,
                                             bool underRect) {
  if (!FlexNode::Verify(bytes))
    throw TemplateError(fmt::format("template \"{}\" is corrupt: not packaged data", name));
  return BuildVerified(bytes, name, underRect);
}

std::shared_ptr<Object> Templates::BuildVerified(std::string_view bytes, const std::string& name,
                                                 bool underRect) {
  // The nodes, and the clones the reader keeps for references, point at this string. It is
  // declared before the reader so that it outlives them, also when a fault throws.
  const std::string source = fmt::format("template \"{}\"", name);
  auto root = FlexNode::Root(bytes);
  // A missing key reads as a null value, so data without a format fails here, and data without a
  // version counts as version 0 and fails below.
  if (!root.IsMap() || root.AsMap()["format"].AsString().str() != "zintra-template")
    throw TemplateError(source + " is corrupt: not a packaged template");
  if (auto version = root.AsMap()["version"].AsInt64(); version != 1)
    throw TemplateError(
        fmt::format("{} has version {}; this program reads version 1 (bake again)", source, version));
  PackagedReader reader;
  return reader.Read(FlexNode(root.AsMap()["root"], &source, "root"), underRect);
}

std::shared_ptr<Object> Templates::Build(std::string_view address, bool underRect) {
  return BuildVerified(Load(address), std::string(address), underRect);
}

Object& Templates::Instantiate(std::string_view address, Object& parent, const Injector& inject,
                               Activation activation) {
  // Only matters for a root that has neither rect: nor transform:, which then gets the same kind
  // of transform as its parent.
  bool underRect = dynamic_cast<RectTransform*>(&parent.GetTransform()) != nullptr;
  return Place(Build(address, underRect), &parent, nullptr, inject, activation);
}

Object& Templates::Instantiate(std::string_view address, Scene& scene, const Injector& inject,
                               Activation activation) {
  return Place(Build(address), nullptr, &scene, inject, activation);
}

// Either parent or scene must be given; the parent wins when both are. An empty injector skips the
// injection.
Object& Place(std::shared_ptr<Object> tree, Object* parent, Scene* scene, const Injector& inject,
              Activation activation) {
  if (inject)
    for (Component* c : InjectableComponents(*tree)) inject(*c);
  // Done before attaching, because an active tree would wake as soon as it is placed.
  if (activation == Activation::Inactive) tree->SetActive(false);
  // Taken before the move below, which leaves tree empty.
  Object& placed = *tree;
  if (parent) {
    tree->SetParent(parent);
  } else {
    scene->Attach(std::move(tree));
  }
  return placed;
}

}  // namespace eng
