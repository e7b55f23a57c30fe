/*
 * Builds small templates as FlexBuffers, either written to a fresh data folder or handed over as
 * bytes, and checks the objects or errors that loading them gives. Tests by address go through a
 * Templates instance and a parent object, while the damage test calls BuildFrom on a string
 * directly. The last test copies a live tree without a template. A test component with a
 * reference, a string and a number shows which values arrive.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flexbuffers.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/scene/loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_error.h"
#include "engine/templates/templates.h"
#include "temp_dir.h"

namespace eng {
namespace {

// Carries one field of each kind the tests follow: an object reference, a string and a number.
// Changed is the follow-up for writes made through the description, and it only counts, so a test
// can tell how often the loader called it.
class Pointer final : public Component {
 public:
  static void Describe(TypeBuilder<Pointer>& t) {
    t.Base<Component>()
        .Field<&Pointer::at>("at")
        .Field<&Pointer::label>("label")
        .Field<&Pointer::count>("count")
        .OnChange<&Pointer::Changed>();
  }
  void Changed() { ++changes; }
  int changes = 0;
  Ref<Object> at;
  std::string label;
  int count = 0;
};
// Registered during static initialisation, before a test runs, so that "type": "Pointer" in a
// template can be resolved to this component.
const RegisterType<Pointer> registered;

// Makes the smallest template used here: format, version and a root that has only a name.
std::string Packaged(const std::string& rootName) {
  flexbuffers::Builder b;
  b.Map([&] {
    b.String("format", "zintra-template");
    b.Int("version", 1);
    b.Map("root", [&] { b.String("name", rootName); });
  });
  b.Finish();
  return std::string(b.GetBuffer().begin(), b.GetBuffer().end());
}

// An address may hold slashes, so the parent folders are made for each file: "ui/panel" lands in
// aa/templates/ui/panel.flex. The stream is a temporary that closes at the end of its statement,
// so the bytes are on disk before Templates looks for them.
std::filesystem::path WriteTemplates(const std::map<std::string, std::string>& files) {
  auto data = testing::FreshTempDir("templates");
  for (auto& [address, bytes] : files) {
    auto file = data / "aa" / "templates" / (address + ".flex");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  return data;
}

// Turns the outcome of a load into text the caller can search. The handler for E has to stand
// before the general one, which would otherwise catch it too. A load that succeeds gives "no
// error", which holds no quoted address and so fails the caller's search.
template <typename E>
std::string ErrorOf(Templates& templates, std::string_view address, Object& parent) {
  try {
    templates.Instantiate(address, parent);
  } catch (const E& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("wrong kind of error: ") + e.what();
  }
  return "no error";
}

TEST(Templates, InstantiatesAPackagedTemplateUnderAParent) {
  Templates templates(WriteTemplates({{"ui/panel", Packaged("Panel")}}));
  Loop loop;
  auto& parent = loop.CreateScene("S").CreateObject("Canvas", nullptr, true);
  EXPECT_TRUE(templates.Has("ui/panel"));
  auto& made = templates.Instantiate("ui/panel", parent, {}, Activation::Inactive);
  EXPECT_EQ(made.Path(), "Canvas/Panel");
  EXPECT_FALSE(made.ActiveSelf());
  EXPECT_NE(dynamic_cast<RectTransform*>(&made.GetTransform()), nullptr) << "a rectangle under a rectangle";
  EXPECT_EQ(templates.Instantiate("ui/panel", parent).Path(), "Canvas/Panel")
      << "a second copy from the cache";
}

TEST(Templates, AMissingOrDamagedTemplateIsAnErrorNamingItsAddress) {
  std::string good = Packaged("Panel");
  flexbuffers::Builder other;
  other.Int(12);
  other.Finish();
  // Four kinds of damage: a buffer cut in half, plain text, no bytes at all, and a well-formed
  // buffer whose root is a number instead of a map.
  Templates templates(
      WriteTemplates({{"cut", good.substr(0, good.size() / 2)},
                      {"noise", "not a template at all"},
                      {"empty", ""},
                      {"number", std::string(other.GetBuffer().begin(), other.GetBuffer().end())}}));
  Loop loop;
  auto& parent = loop.CreateScene("S").CreateObject("Canvas");
  for (const char* address : {"cut", "noise", "empty", "number"}) {
    auto message = ErrorOf<TemplateError>(templates, address, parent);
    EXPECT_NE(message.find(std::string("template \"") + address + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("corrupt"), std::string::npos) << message;
  }
  // Addresses that climb out of the folder, start at the file system's root or are empty count as
  // missing, not as corrupt.
  for (const char* address : {"absent", "../escape", "/etc/passwd", ""}) {
    auto message = ErrorOf<MissingAssetError>(templates, address, parent);
    EXPECT_NE(message.find(std::string("\"") + address + "\""), std::string::npos) << message;
  }
  EXPECT_FALSE(templates.Has("../escape"));
  EXPECT_TRUE(parent.Children().empty()) << "nothing half-built is left behind";
}

// Damage that slips past the buffer check (a changed number, a renamed key) must still end in an
// error, so every byte of a small template is changed in turn.
TEST(Templates, NoSingleDamagedByteCrashesTheLoader) {
  flexbuffers::Builder b;
  b.Map([&] {
    b.String("format", "zintra-template");
    b.Int("version", 1);
    b.Map("root", [&] {
      b.String("name", "Card");
      b.Vector("components", [&] {
        b.Map([&] {
          b.String("type", "Pointer");
          b.String("at", "Face");
          b.Int("count", 3);
        });
      });
      b.Vector("children", [&] { b.Map([&] { b.String("name", "Face"); }); });
    });
  });
  b.Finish();
  const std::string good(b.GetBuffer().begin(), b.GetBuffer().end());
  auto card = Templates::BuildFrom(good, "card");
  ASSERT_EQ(card->Get<Pointer>()->count, 3);
  // The template writes two fields, at and count, yet one call is expected: the follow-up runs
  // once for the component, not once a field.
  EXPECT_EQ(card->Get<Pointer>()->changes, 1) << "a field's follow-up runs when the loader writes it";
  EXPECT_EQ(card->Get<Pointer>()->at.Get(), card->Find("Face"));
  int refused = 0;
  for (std::size_t i = 0; i < good.size(); ++i)
    for (unsigned char flip : {0x01, 0x80, 0xFF}) {
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ flip);
      try {
        // Loading may also succeed, since a changed letter in a name can still make a valid
        // template. An exception of another type is not caught here and fails the test.
        Templates::BuildFrom(bad, "card");
      } catch (const TemplateError&) {
        ++refused;
      } catch (const MissingAssetError&) {
        ++refused;
      }
    }
  EXPECT_GT(refused, 0);
}

TEST(Templates, ACopyOfALiveTreePointsInsideItselfAndKeepsItsLocalPlacement) {
  Loop loop;
  auto& scene = loop.CreateScene("S");
  auto& outside = scene.CreateObject("Outside");
  auto& original = scene.CreateObject("Card");
  original.GetTransform().SetLocalPosition({3, 4, 0});
  auto& face = scene.CreateObject("Face", &original);
  face.SetActive(false);
  auto& self = original.Add<Pointer>();
  self.at = Ref<Object>(face);
  self.label = "hello";
  self.count = 5;
  // This reference leads out of the copied tree, so there is no copy for it to be turned to.
  face.Add<Pointer>().at = Ref<Object>(outside);

  auto& holder = scene.CreateObject("Holder");
  holder.GetTransform().SetLocalPosition({100, 0, 0});
  auto& copy = Copy(original, holder);
  EXPECT_EQ(copy.Path(), "Holder/Card");
  // With the holder at x = 100, keeping the world position would have given a local x of -97.
  EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(3, 4, 0)) << "local placement, not world";
  auto* copied = copy.Get<Pointer>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->at.Get(), copy.Find("Face")) << "a reference inside points at the copy";
  EXPECT_EQ(copied->label, "hello");
  EXPECT_EQ(copied->count, 5);
  EXPECT_EQ(copy.Find("Face")->Get<Pointer>()->at.Get(), &outside) << "a reference outside is kept";
  EXPECT_FALSE(copy.Find("Face")->ActiveSelf());
}

}  // namespace
}  // namespace eng
