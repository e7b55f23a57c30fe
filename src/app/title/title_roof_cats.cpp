// The roof cats on screen: they pop up on their anchors when the title is shown and hop down out of
// sight when the game starts.
#include "app/title/title_utils.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "features/world_objects/cat_clip_player.h"
#include "modules/game_asset/cat_clip_cache.h"

namespace zintra {

RoofCat TitleUtils::InstantiateCat(CatType cat, eng::Templates& templates, CatClipPlayers& players,
                                   eng::Object& parent) {
  eng::Object* placed = nullptr;
  try {
    const vantor::AssetBytes& clip = CatClipCache::Get(cat);
    placed = &eng::Place(eng::Templates::BuildFrom(clip.bytes, CatClipCache::GetAddress(cat)), &parent,
                         nullptr, {}, eng::Activation::Active);
  } catch (const std::exception& e) {
    // A cat whose figure cannot be had still sits on the roof, in the bare rig.
    eng::LogError("[TitleUtils] no figure for {} on the roof: {}", CatTypeUtils::ToStringFast(cat), e.what());
    placed = &templates.Instantiate("cats/cat_rig", parent);
  }
  auto& figure = *placed;
  auto looper = std::make_shared<SwfRandomSequenceLooper>(players.For(figure));
  looper->SetSequences({kSequenceNames.begin(), kSequenceNames.end()},
                       {kSequenceWeights.begin(), kSequenceWeights.end()});
  looper->Play();
  return {eng::Ref<eng::Object>(figure), looper};
}

void TitleUtils::ShowCatsOnRoof(CatMask cats, eng::Templates& templates, CatClipPlayers& players,
                                eng::Random& random, eng::Object& anchors, std::vector<RoofCat>& out) {
  const auto& places = anchors.Children();
  for (const auto& plan : PlanCatsOnRoof(cats, random)) {
    if (plan.anchor >= static_cast<int>(places.size())) continue;  // a roof with fewer places
    eng::Object& anchor = *places[plan.anchor];
    out.push_back(InstantiateCat(plan.cat, templates, players, anchor));
    // Squashed and hidden until its delay is over, then it springs up to its own size.
    auto& t = anchor.GetTransform();
    const float sx = t.LocalScale().x;
    t.SetLocalScale({sx * 1.2f, 0.4f, 1});
    anchor.SetActive(false);
    eng::Ref<eng::Object> shown(anchor);
    eng::Tweens::Scale(t, {sx, 1, 1}, 0.4f)
        .SetEase(eng::EaseType::OutBack)
        .SetDelay(plan.delay)
        .OnStart([shown] {
          if (shown) shown->SetActive(true);
        });
  }
}

void TitleUtils::HideCatsOnRoof(std::vector<RoofCat>& cats, eng::Random& random) {
  for (const auto& cat : cats) {
    const float delay = random.Range(0.05f, 0.3f);
    if (!cat.figure) continue;
    auto& t = cat.figure->GetTransform();
    eng::Tweens::Kill(t);
    eng::Tweens::MoveLocalY(t, -0.6f, 0.2f).SetEase(eng::EaseType::InBack).SetDelay(delay);
    eng::Ref<eng::Object> figure = cat.figure;
    auto looper = cat.looper;
    eng::Tweens::Scale(t, {1, 0.4f, 1}, 0.2f)
        .SetEase(eng::EaseType::InBack)
        .SetDelay(delay)
        .OnComplete([figure, looper] {
          if (looper) looper->DisposeWithoutStop();
          if (figure) figure->Destroy();
        });
  }
  cats.clear();
}

}  // namespace zintra
