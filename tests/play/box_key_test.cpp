/*
 * Composes premium key pictures in a running game, samples their pixels, then puts one on a
 * UIBoxKey and switches it back to the plain texture. The repo hands out a picture by reference
 * for a definition, and its Composed count tells a reused picture from a newly drawn one. The repo
 * and the renderer are resolved from the project, which also injects the key before it is asked to
 * show a picture.
 */
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"
#include "lib/ui_canvas_kit/widgets/box_key.h"
#include "play.h"

namespace zintra::play {
namespace {

// A premium box key in the running game: the picture is composed once for its definition, with the
// hat and the bowtie over the key, and the key on the canvas shows it until it goes back to the plain
// key.
TEST(BoxKey, APremiumKeyIsComposedOnceADefinitionWithItsHatAndBowtieOverTheKey) {
  Game game;
  game.Do("wait 0.5");
  auto& project = game.Driver().App().Project();
  auto repo = project.Resolve<BoxKeyTextureRepo>();
  auto renderer = project.Resolve<eng::Renderer>();
  auto* sprites = eng::SharedSprites();
  ASSERT_TRUE(sprites);
  auto key = sprites->Get("hud/box_key"), hat = sprites->Get("hud/badge_dot"),
       bowtie = sprites->Get("hud/icon_gold");
  const BoxKeyDef def{hat, bowtie};
  eng::RenderTarget& picture = repo->Get(*key, def);
  // Another key sprite with the same definition gets the picture already made, so the sprite
  // passed first is the one that stays in it.
  EXPECT_EQ(&repo->Get(*sprites->Get("hud/icon_pencil"), def), &picture) << "the definition alone keys it";
  EXPECT_EQ(repo->Composed(), 1);

  const eng::Image image = renderer->ReadPixels(picture);
  ASSERT_EQ(image.width, BoxKeyTextureRepo::kSize);
  // Offsets count from pixel (256, 256) with y pointing up, while image rows run down: at(132,
  // 132) reads column 388, row 124.
  auto at = [&](int x, int y) { return image.At(256 + x, 256 - y); };
  EXPECT_EQ(at(-250, 250).a, 0) << "clear where nothing is drawn";
  EXPECT_GT(at(0, 40).a, 200) << "the key at the centre";
  const eng::Color32 onHat = at(132, 132);
  EXPECT_GT(onHat.a, 200) << "the hat at its place";
  EXPECT_GT(onHat.r, onHat.g + 60) << "in the hat's own red, over the key";
  const eng::Color32 onBowtie = at(-17, -17);
  EXPECT_GT(onBowtie.a, 200);
  // A grey pixel would fail here: with 200 in each channel, 400 is not above 500.
  EXPECT_GT(int(onBowtie.r) + onBowtie.g, 2 * onBowtie.b + 100) << "in the coin's honey";

  // A null bowtie is allowed and makes a definition of its own.
  repo->Get(*key, BoxKeyDef{hat, nullptr});
  EXPECT_EQ(repo->Composed(), 2) << "another definition, another picture";

  eng::Object& holder = game.Driver().App().GetLoop().Scenes().front()->CreateObject("BoxKey");
  auto& boxKey = holder.Add<UIBoxKey>();
  project.Inject(boxKey);
  *static_cast<eng::SpritePtr*>(boxKey.Type().FindField("keySprite")->address(&boxKey)) = key;
  EXPECT_EQ(boxKey.MainTexture(), key->texture.get());
  boxKey.SetPremiumKey(def);
  EXPECT_TRUE(boxKey.IsPremium());
  EXPECT_EQ(boxKey.MainTexture(), picture.GetTexture().get());
  // The count has not moved, so the key took the stored picture and drew nothing new.
  EXPECT_EQ(repo->Composed(), 2);
  boxKey.SetRegularKey();
  EXPECT_EQ(boxKey.MainTexture(), key->texture.get());
  holder.Destroy();
}

}  // namespace
}  // namespace zintra::play
