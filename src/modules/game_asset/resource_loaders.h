// Pictures that ship among the packaged sprites rather than in bundles, found by a path made from a
// game key: a cat's thumbnails, diary picture and friend medal, a gift's picture, a treasure's photo.
// A missing picture is an empty result (a treasure photo falls back to plain white), never an error:
// these are looked up while a screen is drawn. Each loader reads the atlas the game draws from unless
// it is handed another.
#pragma once
#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "lib/asset_loader/asset_op.h"
#include "modules/game_base/cat_traits.h"
#include "modules/game_base/cat_type.h"
#include "modules/game_base/interior_key.h"

namespace zintra {

struct CatThumbnailLoader {
  // "CatThumbnails/03_Unicorn" + suffix ("", "_Hidden", "_Glow"); one builder, cut back each call.
  static const std::string& GetPath(CatType cat, std::string_view suffix = {});
  static eng::SpritePtr Load(CatType cat, const eng::SpriteAtlas* atlas = nullptr);
  static eng::SpritePtr LoadAlbumHidden(CatType cat, const eng::SpriteAtlas* atlas = nullptr);
  static eng::SpritePtr LoadAlbumGlow(CatType cat, const eng::SpriteAtlas* atlas = nullptr);
};

struct CatDiarySpriteLoader {
  static std::string GetPath(CatType cat);  // "CatDiarySprites/03_Unicorn_Diary"
  static eng::SpritePtr Load(CatType cat, const eng::SpriteAtlas* atlas = nullptr);
};

struct FriendMedalLoader {
  static std::string BuildPath(CatType cat);  // "FriendMedals/03_Unicorn"
  // A missing medal is logged as well as empty.
  static eng::SpritePtr Load(CatType cat, const eng::SpriteAtlas* atlas = nullptr);
  static eng::Task<eng::SpritePtr> LoadAsync(CatType cat, const eng::SpriteAtlas* atlas = nullptr);
};

// Each gift's picture, looked up once: a gift without one is remembered as empty.
class GiftSpriteCache {
 public:
  static std::string GetPath(GiftKey gift);  // "Gifts/07"
  static eng::SpritePtr Get(GiftKey gift, const eng::SpriteAtlas* atlas = nullptr);
  static bool Has(GiftKey gift);  // looked up already, picture or not
  static void Clear();
};

struct TreasurePhotoLoader {
  static std::string GetPath(TreasureKey treasure);  // "TreasurePhotos/0302": cat, then treasure
  // The photo, or a plain white picture when it is missing.
  static eng::SpritePtr Load(TreasureKey treasure, const eng::SpriteAtlas* atlas = nullptr);
};

// The portraits of the people who are not cats, in bundles ("Npc_00").
struct NpcPortraitLoader {
  static std::string GetAddress(NpcKey npc);
  static vantor::IAssetOp<vantor::AssetBytes> LoadAsync(NpcKey npc);
};

}  // namespace zintra
