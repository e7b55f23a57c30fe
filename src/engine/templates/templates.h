// Screens as data: builds the baked templates (aa/templates/<address>.flex) into scene objects, and
// copies live object trees. A tree is built inactive, outside any scene; then each component with
// injected fields is handed to the injector (the container); only then is it placed, where it wakes
// and enables, so that injection comes before Awake. Loaded templates stay loaded for the run.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/packaged_source.h"
#include "engine/scene/object.h"

namespace eng {

class Scene;

using Injector = std::function<void(Component&)>;
// Inactive leaves the new root inactive under its parent (a pool's spare, a popup not yet shown).
enum class Activation { Active, Inactive };

class Templates {
 public:
  // `packaged` is the baked data folder (build/data), read as loose files.
  explicit Templates(std::filesystem::path packaged);
  // Templates found by address through `source` (the game's catalog of bundles).
  explicit Templates(std::shared_ptr<PackagedSource> source) : _source(std::move(source)) {}

  // MissingAssetError naming the address when there is no such template; TemplateError naming it
  // and the place when its data is corrupt.
  Object& Instantiate(std::string_view address, Object& parent, const Injector& inject = {},
                      Activation activation = Activation::Active);
  Object& Instantiate(std::string_view address, Scene& scene, const Injector& inject = {},
                      Activation activation = Activation::Active);
  bool Has(std::string_view address) const;

  // The tree alone, outside any scene and not injected; `underRect` as the parent it is meant for.
  std::shared_ptr<Object> Build(std::string_view address, bool underRect = false);
  // Builds from packaged bytes that `name` stands for in messages (tests, the bake's round trip).
  static std::shared_ptr<Object> BuildFrom(std::string_view bytes, const std::string& name,
                                           bool underRect = false);

 private:
  const std::string& Load(std::string_view address);  // verified once, when first read
  static std::shared_ptr<Object> BuildVerified(std::string_view bytes, const std::string& name,
                                               bool underRect);

  std::shared_ptr<PackagedSource> _source;
  std::unordered_map<std::string, std::string> _loaded;
};

// Copies a live tree through the type descriptions: every described field, with references into the
// copied tree pointing at the copies and references outside it kept. The copy keeps the original's
// local placement. Types that cannot be made from data cannot be copied (logic_error naming them).
Object& Copy(const Object& original, Object& parent, const Injector& inject = {},
             Activation activation = Activation::Active);
Object& Copy(const Object& original, Scene& scene, const Injector& inject = {},
             Activation activation = Activation::Active);
std::shared_ptr<Object> CopyTree(const Object& original);

// Injects, then places the tree under the parent (or as a root of the scene), where it wakes.
Object& Place(std::shared_ptr<Object> tree, Object* parent, Scene* scene, const Injector& inject,
              Activation activation);

}  // namespace eng
