/*
 * Checks how ParseYaml and YamlNode turn YAML text into typed nodes that know their file and line.
 * One document holds a value of each kind tested and is read back through Get, At and the As
 * calls; the other test feeds broken text and reads the exception.
 */
#include <gtest/gtest.h>

#include "bake/templates/yaml_node.h"

namespace bake {
namespace {

using Kind = eng::Node::Kind;

// The same digits give an Int when plain and a String when quoted, so quotes let an author keep a
// number as text. A path with a colon stays one string, as no space follows the colon.
TEST(YamlNode, TypesPlainScalarsAndKeepsQuotedOnesAsText) {
  auto doc = ParseYaml(
      "a: 12\n"
      "b: -1.5\n"
      "c: true\n"
      "d: ~\n"
      "e: \"12\"\n"
      "f: Panel/Button:Image\n"
      "g: [1, 2]\n",
      "t.yaml");
  YamlNode root(doc);
  struct Case {
    const char* key;
    Kind kind;
    int line;
  } cases[] = {{"a", Kind::Int, 1},    {"b", Kind::Float, 2},  {"c", Kind::Bool, 3}, {"d", Kind::Null, 4},
               {"e", Kind::String, 5}, {"f", Kind::String, 6}, {"g", Kind::List, 7}};
  for (auto& c : cases) {
    auto node = root.Get(c.key);
    ASSERT_TRUE(node) << c.key;
    EXPECT_EQ(node->GetKind(), c.kind) << c.key;
    EXPECT_EQ(node->Where(), "t.yaml:" + std::to_string(c.line)) << c.key;
  }
  EXPECT_EQ(root.Get("a")->AsInt(), 12);
  // An Int may also be read as a float, so "12" serves where 12.0 is wanted.
  EXPECT_DOUBLE_EQ(root.Get("a")->AsFloat(), 12.0);
  EXPECT_DOUBLE_EQ(root.Get("b")->AsFloat(), -1.5);
  EXPECT_EQ(root.Get("f")->AsString(), "Panel/Button:Image");
  EXPECT_EQ(root.Get("g")->At(1)->AsInt(), 2);
  EXPECT_EQ(root.Keys(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(root.Get("missing"), nullptr);
}

TEST(YamlNode, RefusesBrokenTextWithItsLine) {
  for (auto [text, line] : {std::pair{"a: 1\na: 2\n", ":2:"}, std::pair{"a: [1, 2\nb: 3\n", ":"}}) {
    try {
      ParseYaml(text, "bad.yaml");
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("bad.yaml") + line), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace bake
