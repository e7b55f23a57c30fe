/*
 * Keeps one process-wide atlas and uses it to turn authored sprite strings into sprite pointers.
 * The atlas must be set before templates are read: fields read earlier are not resolved again when
 * it arrives.
 */
#include "engine/render/sprite_field.h"

namespace eng {
namespace {
std::shared_ptr<SpriteAtlas> shared;
}

void SetSharedSprites(std::shared_ptr<SpriteAtlas> atlas) {
  shared = std::move(atlas);
}
SpriteAtlas* SharedSprites() {
  return shared.get();
}

const FieldType& FieldTraits<SpritePtr>::Get() {
  static const FieldType type{"sprite",
                              [](const Node& node, void* f, ReadContext& c) {
                                auto& sprite = *static_cast<SpritePtr*>(f);
                                // An authored null clears the sprite without an error, unlike an
                                // unknown address.
                                if (node.IsNull()) return void(sprite = nullptr);
                                if (node.GetKind() != Node::Kind::String)
                                  return c.Fail(node, "expected a sprite address");
                                const std::string address = node.AsString();
                                c.CheckName(node, "sprite", address);
                                // Without an atlas the field keeps its earlier value, so CheckName
                                // has to come before this return to report on the name at all.
                                if (!shared) return;
                                sprite = shared->Find(address);
                                if (!sprite) c.Fail(node, "no sprite at address \"" + address + "\"");
                              },
                              [](const void* from, void* to, const CopyContext&) {
                                *static_cast<SpritePtr*>(to) = *static_cast<const SpritePtr*>(from);
                              }};
  return type;
}

}  // namespace eng
