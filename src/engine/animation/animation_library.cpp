/*
 * Finds clips, controllers and timelines by address, reading each from the packaged source on its
 * first request and answering from a map afterwards. A miss goes through Read for the bytes and
 * Load for checking, parsing and storing. A load that throws stores nothing, so the next request
 * tries again. Map elements do not move when others are added, which lets callers keep the
 * returned references while the library lives.
 */
#include "engine/animation/animation_library.h"

#include "engine/animation/timeline_asset.h"
#include "engine/core/errors.h"
#include "engine/io/file_io.h"
#include "engine/templates/flex_node.h"
#include "engine/templates/template_error.h"

namespace eng {
namespace {

std::shared_ptr<AnimationLibrary>& SharedSlot() {
  static std::shared_ptr<AnimationLibrary> library;
  return library;
}

// The bake refused every fault already; one here means the packaged file does not match this build.
class PackagedContext final : public ReadContext {
 public:
  // Throwing ends the read at the first fault, so a half-read asset never reaches the cache.
  void Fail(const Node& at, const std::string& message) override {
    throw TemplateError(at.Where() + ": " + message);
  }
  void ResolveRef(const Node& at, const TypeDesc*, std::function<void(Entity*)>) override {
    Fail(at, "a reference has no place here");
  }
};

template <typename T, typename Reader>
const T& Load(std::map<std::string, T, std::less<>>& cache, std::string_view address,
              const std::string& bytes, Reader read) {
  // The bytes are verified before any node is made over them.
  if (!FlexNode::Verify(bytes)) throw TemplateError("damaged animation data: " + std::string(address));
  std::string name(address);
  PackagedContext context;
  // The node is given the address of `name`, so the string stays in place here and the reader gets
  // a copy.
  FlexNode file(FlexNode::Root(bytes), &name);
  auto root = file.Get("root");
  if (!root) throw TemplateError("damaged animation data: " + name);
  return cache.emplace(name, read(*root, name, context)).first->second;
}

}  // namespace

// With an empty path there is no source, and any address not put in by Add ends in
// MissingAssetError.
AnimationLibrary::AnimationLibrary(std::filesystem::path packaged)
    : _source(packaged.empty() ? nullptr : MakeLooseFiles(std::move(packaged))) {}
AnimationLibrary::AnimationLibrary(std::shared_ptr<PackagedSource> source) : _source(std::move(source)) {}
AnimationLibrary::~AnimationLibrary() = default;

std::string AnimationLibrary::Read(std::string_view folder, std::string_view address) const {
  // For "animation" and "cats/idle" the file is aa/animation/cats/idle.flex and the catalog name
  // animation/cats/idle.
  std::filesystem::path file = std::filesystem::path("aa") / folder / (std::string(address) + ".flex");
  // In the catalog an animation asset is named with its folder: a template of the same name exists.
  auto bytes = _source ? _source->Read(std::string(folder) + "/" + std::string(address), file) : std::nullopt;
  if (!bytes)
    throw MissingAssetError("no " + std::string(folder) + " asset \"" + std::string(address) + "\"");
  return *bytes;
}

const AnimationClip& AnimationLibrary::Clip(std::string_view address) {
  if (auto it = _clips.find(address); it != _clips.end()) return it->second;
  return Load(_clips, address, Read("animation", address), ReadClip);
}

// Controllers share the "animation" folder with clips but have their own cache, so the method
// called decides how the file is read.
const AnimatorController& AnimationLibrary::Controller(std::string_view address) {
  if (auto it = _controllers.find(address); it != _controllers.end()) return it->second;
  return Load(_controllers, address, Read("animation", address), ReadController);
}

const TimelineAsset& AnimationLibrary::Timeline(std::string_view address) {
  if (auto it = _timelines.find(address); it != _timelines.end()) return *it->second;
  return *Load(_timelines, address, Read("timelines", address),
               [](const Node& n, std::string a, ReadContext& c) {
                 return std::make_shared<TimelineAsset>(ReadTimeline(n, std::move(a), c));
               });
}

void AnimationLibrary::Add(AnimationClip clip) {
  // The address is copied first because the clip is moved from in the same call. An existing entry
  // is assigned in place: references to it stay valid but show the new content.
  std::string address = clip.address;
  _clips.insert_or_assign(address, std::move(clip));
}
void AnimationLibrary::Add(AnimatorController controller) {
  std::string address = controller.address;
  _controllers.insert_or_assign(address, std::move(controller));
}
// Here a replaced entry swaps the pointer, so a reference to the former timeline lasts only while
// someone else holds it.
void AnimationLibrary::Add(std::shared_ptr<TimelineAsset> timeline) {
  std::string address = timeline->address;
  _timelines.insert_or_assign(address, std::move(timeline));
}

// The slot shares ownership while Shared hands out a bare pointer. Animators keep pointers into
// the library's assets, so it has to outlive their use.
void AnimationLibrary::SetShared(std::shared_ptr<AnimationLibrary> library) {
  SharedSlot() = std::move(library);
}
AnimationLibrary* AnimationLibrary::Shared() {
  return SharedSlot().get();
}

}  // namespace eng
