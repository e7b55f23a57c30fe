// The packaged clips, animators and timelines (aa/animation/<address>.flex, aa/timelines/...), read
// on first use and kept for the run. One is shared by the game once its data is open; tests add
// their own assets directly.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include "engine/io/packaged_source.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace eng {

struct TimelineAsset;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(std::filesystem::path packaged = {});
  // Clips, controllers and timelines found by address through `source`.
  explicit AnimationLibrary(std::shared_ptr<PackagedSource> source);
  ~AnimationLibrary();

  // MissingAssetError naming the address when there is none; TemplateError when it is damaged.
  const AnimationClip& Clip(std::string_view address);
  const AnimatorController& Controller(std::string_view address);
  const TimelineAsset& Timeline(std::string_view address);

  void Add(AnimationClip clip);
  void Add(AnimatorController controller);
  void Add(std::shared_ptr<TimelineAsset> timeline);

  static void SetShared(std::shared_ptr<AnimationLibrary> library);
  static AnimationLibrary* Shared();

 private:
  std::string Read(std::string_view folder, std::string_view address) const;

  std::shared_ptr<PackagedSource> _source;
  std::map<std::string, AnimationClip, std::less<>> _clips;
  std::map<std::string, AnimatorController, std::less<>> _controllers;
  std::map<std::string, std::shared_ptr<TimelineAsset>, std::less<>> _timelines;
};

}  // namespace eng
