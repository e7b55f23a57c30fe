/*
 * Resolves a path such as "color.a" once, in Find, into a field and a range of its channels; Get
 * and Set then go through the field's type functions on whichever owner is passed. The binding
 * keeps no owner, so one can serve many objects of the type it was found on.
 */
#include "engine/tween/field_binding.h"

namespace eng {
namespace {
int ChannelIndex(std::string_view name) {
  static constexpr std::string_view xyzw[] = {"x", "y", "z", "w"};
  static constexpr std::string_view rgba[] = {"r", "g", "b", "a"};
  for (int i = 0; i < 4; ++i)
    if (name == xyzw[i] || name == rgba[i]) return i;
  return -1;
}
}  // namespace

float FieldBinding::Get(Entity& owner, int channel) const {
  // `channel` counts from the binding's first: for "color.a", first is 3 and channel 0 reads the
  // field's channel 3.
  return field->type->getChannel(field->address(&owner), first + channel);
}

void FieldBinding::Set(Entity& owner, int channel, float value) const {
  field->type->setChannel(field->address(&owner), first + channel, value);
}

void FieldBinding::Changed(Entity& owner) const {
  if (field->changed) field->changed(&owner);
}

FieldBinding FieldBinding::Find(const TypeDesc& type, std::string_view path, std::string* why) {
  auto fail = [&](std::string message) {
    if (why) *why = std::move(message);
    return FieldBinding{};
  };
  std::string_view name = path, channel;
  // Only the first dot splits, so "color.a.b" asks for channel "a.b" and fails.
  if (auto dot = path.find('.'); dot != std::string_view::npos) {
    name = path.substr(0, dot);
    channel = path.substr(dot + 1);
  }
  const FieldDesc* field = type.FindField(name);
  if (!field) return fail(std::string(type.Name()) + " has no field \"" + std::string(name) + "\"");
  int channels = field->type->channels;
  // Checked here because Set calls setChannel without a test.
  if (channels <= 0 || !field->type->setChannel)
    return fail(std::string(type.Name()) + "." + std::string(name) + " is not a number that can move");
  if (channel.empty()) return {field, 0, channels};
  int index = ChannelIndex(channel);
  // A type with 2 channels takes "x" and "y" but refuses "z", whose index is 2.
  if (index < 0 || index >= channels)
    return fail(std::string(type.Name()) + "." + std::string(name) + " has no channel \"" +
                std::string(channel) + "\"");
  return {field, index, 1};
}

}  // namespace eng
