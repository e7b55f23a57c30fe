/*
 * Builds sprite paths from game keys and looks them up in an atlas, the one handed in or else the
 * shared one. The lookups end in FindSprite, which gives null for a missing picture, and each
 * loader decides what to make of that: pass it on, log it, remember it or put white in its place.
 * Only gift pictures are remembered here, in a map that lasts until Clear. Portraits go another
 * way, as asynchronous loads by address.
 */
#include "modules/game_asset/resource_loaders.h"

#include "engine/core/log.h"
#include "engine/render/sprite_field.h"
#include "engine/tasks/task_source.h"
#include "lib/asset_loader/vantor.h"
#include "lib/core/number_text.h"

namespace zintra {
namespace {

// With neither an atlas given nor a shared one set, the result is null, the same as for a missing
// picture.
eng::SpritePtr FindSprite(const std::string& path, const eng::SpriteAtlas* atlas) {
  if (!atlas) atlas = eng::SharedSprites();
  return atlas ? atlas->Find(path) : nullptr;
}

std::map<GiftKey, eng::SpritePtr>& GiftSprites() {
  static std::map<GiftKey, eng::SpritePtr> sprites;
  return sprites;
}

}  // namespace

// The returned reference is to one static string that the next call rewrites, so copy the path if
// it must last beyond that, and do not call this from two threads at once.
const std::string& CatThumbnailLoader::GetPath(CatType cat, std::string_view suffix) {
  static std::string sb = "CatThumbnails/";
  // 14 is the length of "CatThumbnails/", so this cuts off the last cat and suffix but keeps the
  // folder. Change the two together.
  sb.resize(14);
  sb += CatTypeUtils::ToResourceKeyString(cat);
  sb += suffix;
  return sb;
}

eng::SpritePtr CatThumbnailLoader::Load(CatType cat, const eng::SpriteAtlas* atlas) {
  return FindSprite(GetPath(cat), atlas);
}

eng::SpritePtr CatThumbnailLoader::LoadAlbumHidden(CatType cat, const eng::SpriteAtlas* atlas) {
  return FindSprite(GetPath(cat, "_Hidden"), atlas);
}

eng::SpritePtr CatThumbnailLoader::LoadAlbumGlow(CatType cat, const eng::SpriteAtlas* atlas) {
  return FindSprite(GetPath(cat, "_Glow"), atlas);
}

std::string CatDiarySpriteLoader::GetPath(CatType cat) {
  return "CatDiarySprites/" + CatTypeUtils::ToResourceKeyString(cat) + "_Diary";
}

eng::SpritePtr CatDiarySpriteLoader::Load(CatType cat, const eng::SpriteAtlas* atlas) {
  return FindSprite(GetPath(cat), atlas);
}

std::string FriendMedalLoader::BuildPath(CatType cat) {
  return "FriendMedals/" + CatTypeUtils::ToResourceKeyString(cat);
}

eng::SpritePtr FriendMedalLoader::Load(CatType cat, const eng::SpriteAtlas* atlas) {
  std::string path = BuildPath(cat);
  eng::SpritePtr sprite = FindSprite(path, atlas);
  if (!sprite) eng::LogWarning("no picture at {}", path);
  return sprite;
}

// The lookup, and the warning for a missing medal, happen during this call and not when the task
// is awaited.
eng::Task<eng::SpritePtr> FriendMedalLoader::LoadAsync(CatType cat, const eng::SpriteAtlas* atlas) {
  eng::TaskSource<eng::SpritePtr> done;
  done.TrySetResult(Load(cat, atlas));  // the packaged pictures are at hand: the task is done at once
  return done.GetTask();
}

std::string GiftSpriteCache::GetPath(GiftKey gift) {
  return "Gifts/" + SmallNumberUtils::ToTwoDigits(gift);
}

eng::SpritePtr GiftSpriteCache::Get(GiftKey gift, const eng::SpriteAtlas* atlas) {
  auto& sprites = GiftSprites();
  // The test is for the key and not for the picture, so a gift remembered as null is not looked up
  // again. The key leaves the atlas out: `atlas` matters only for a gift's first lookup, until
  // Clear.
  if (auto it = sprites.find(gift); it != sprites.end()) return it->second;
  return sprites[gift] = FindSprite(GetPath(gift), atlas);
}

bool GiftSpriteCache::Has(GiftKey gift) {
  return GiftSprites().contains(gift);
}

// Gifts remembered as having no picture are forgotten too, so their next Get searches the atlas
// again.
void GiftSpriteCache::Clear() {
  GiftSprites().clear();
}

// Two digits for each part keep the parts apart: cat 1 with treasure 12 gives "0112", cat 11 with
// treasure 2 gives "1102".
std::string TreasurePhotoLoader::GetPath(TreasureKey treasure) {
  std::string path = "TreasurePhotos/";
  path += SmallNumberUtils::ToTwoDigits(int(treasure.Cat()));
  path += SmallNumberUtils::ToTwoDigits(int(treasure.Index()));
  return path;
}

eng::SpritePtr TreasurePhotoLoader::Load(TreasureKey treasure, const eng::SpriteAtlas* atlas) {
  if (eng::SpritePtr photo = FindSprite(GetPath(treasure), atlas)) return photo;
  // The white sprite is made once, at the first missing photo, and shared by every later one.
  static const eng::SpritePtr white = eng::Sprite::FromTexture(eng::Texture::White());
  return white;
}

std::string NpcPortraitLoader::GetAddress(NpcKey npc) {
  return "Npc_" + SmallNumberUtils::ToTwoDigits(int(npc));
}

// Nothing is kept here: each call asks the loader, and the caller holds the operation.
vantor::IAssetOp<vantor::AssetBytes> NpcPortraitLoader::LoadAsync(NpcKey npc) {
  return vantor::Vantor::LoadAssetAsync<vantor::AssetBytes>(GetAddress(npc));
}

}  // namespace zintra
