/*
 * Exercises the Json value as a builder, a parser and a plain copyable value. Lookups come in two
 * kinds: Find answers a missing member with an empty result, while Get throws JsonError, so
 * callers choose by whether absence is a fault.
 */
#include "engine/formats/json.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Json, KeepsMemberOrderAndEscapesStrings) {
  Json message = Json::Object();
  message.Set("postion", "0").Set("data", nullptr).Set("text", "a \"quoted\"\nline");
  EXPECT_EQ(message.Dump(), R"({"postion":"0","data":null,"text":"a \"quoted\"\nline"})");
  EXPECT_EQ(message.Keys(), (std::vector<std::string>{"postion", "data", "text"}));
}

TEST(Json, ReadsNumbersAndStringsAsText) {
  auto value =
      Json::Parse(R"({"type": 12, "msg": "{\"gameArchive\":\"\"}", "flag": true, "list": [1, 2.5]})");
  EXPECT_EQ(value.Get("type").Text(), "12");
  EXPECT_EQ(value.Get("type").AsInt(), 12);
  // The value of msg is itself JSON in a string, so it takes a second Parse to reach the member
  // inside.
  EXPECT_EQ(Json::Parse(value.Get("msg").AsString()).Get("gameArchive").AsString(), "");
  EXPECT_TRUE(value.Get("flag").AsBool());
  EXPECT_EQ(value.Get("list").Size(), 2u);
  EXPECT_DOUBLE_EQ(value.Get("list").At(1).AsDouble(), 2.5);
  EXPECT_FALSE(value.Has("nothing"));
  EXPECT_FALSE(value.Find("nothing"));
}

TEST(Json, FaultsAreJsonErrors) {
  EXPECT_THROW(Json::Parse("{\"a\": "), JsonError);
  EXPECT_FALSE(Json::TryParse("not json"));
  auto value = Json::Parse(R"({"a": "x", "n": 1.5})");
  EXPECT_THROW(value.Get("a").AsInt(), JsonError);
  // A fraction is refused, not cut to 1.
  EXPECT_THROW(value.Get("n").AsInt(), JsonError);
  EXPECT_THROW(value.Get("missing"), JsonError);
  // Indexing by position is for lists; on an object it throws.
  EXPECT_THROW(value.At(0), JsonError);
}

TEST(Json, CopiesAreIndependent) {
  Json a = Json::Object();
  a.Set("x", 1);
  Json b = a;
  b.Set("x", 2);
  EXPECT_EQ(a.Get("x").AsInt(), 1);
  EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace eng
