/*
 * Checks the reading of JSON into records through their ReadFields methods, and the parser and
 * writer underneath. The records start from defaults that differ from zero and empty, so a member
 * that was left alone can be told from one that was read. Failure is a result to inspect, an error
 * text or a discarded value, and not an exception.
 */
#include "common/json_fields.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace sumweave {
namespace {

struct Part {
  int count = 7;

  void ReadFields(JsonFields& fields) { fields.Read("count", count); }
};

struct Sample {
  std::string name = "unnamed";
  int count = 7;
  float rate = 1;
  bool isOn = false;
  std::vector<std::string> tags;
  std::vector<Part> parts;

  void ReadFields(JsonFields& fields) {
    fields.Read("name", name);
    fields.Read("count", count);
    fields.Read("rate", rate);
    fields.Read("on", isOn);
    fields.Read("tags", tags);
    fields.Read("parts", parts);
  }
};

TEST(JsonFields, TakesQuotedNumbersAndKeepsWhatIsAbsent) {
  // A null name keeps its default, whereas a null within the list of tags still takes a place, as
  // an empty string. The number 4.0 is whole and so fits an int, and the empty part keeps its 7.
  const auto list = ParseJsonList<Sample>(
      R"([{"name":"a","count":"3","rate":0.5,"on":"true","tags":["x",null],"parts":[{"count":4.0},{}]},
          {"name":null,"unknown":[1]}])");
  ASSERT_TRUE(list.value) << list.error;
  const Sample& full = list.value->at(0);
  EXPECT_EQ(std::tuple(full.name, full.count, full.rate, full.isOn), std::tuple("a", 3, 0.5f, true));
  EXPECT_THAT(full.tags, testing::ElementsAre("x", ""));
  EXPECT_EQ(std::pair(full.parts.at(0).count, full.parts.at(1).count), std::pair(4, 7));
  EXPECT_EQ(list.value->at(1).name, "unnamed");
}

TEST(JsonFields, OneBadMemberFailsTheWholeText) {
  // The nesting sits under a key that no field reads, yet it must be refused, and without
  // exhausting the stack.
  const std::string deep = R"({"unknown":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // 2147483648 is one more than an int holds, and 1e60 is beyond a float. A fault within one part
  // of a list fails the whole record too.
  for (const std::string text :
       {"", "{", "[]", "7", R"({"count":2147483648})", R"({"count":1.5})", R"({"count":"many"})",
        R"({"rate":1e60})", R"({"on":2})", R"({"name":{}})", R"({"tags":"x"})", R"({"tags":[[]]})",
        R"({"parts":[3]})", R"({"parts":[{"count":[]}]})", deep.c_str()}) {
    const auto result = ParseJsonRecord<Sample>(text);
    EXPECT_FALSE(result.value) << text.substr(0, 40);
    EXPECT_NE(result.error, "");
  }
}

// Members go straight to the end of their object; the reader must still do what the library's own reader
// does.
TEST(JsonFields, AnObjectKeepsItsOrderAndARepeatedKeyItsFirstPlaceWithTheLastValue) {
  std::string text = "{";
  // The keys count down, so sorting them or reversing them would be noticed.
  for (int key = 2000; key > 0; --key) text += fmt::format(R"("k{}":{},)", key, key);
  text += R"("k7":"again","nested":{"b":[1,{"c":null}],"a":true,"b":2}})";
  const Json object = ParseJson(text);
  ASSERT_TRUE(object.is_object());
  std::vector<std::string> keys;
  for (const auto& member : object.items()) keys.push_back(member.key());
  ASSERT_EQ(keys.size(), 2001u);
  EXPECT_EQ(keys.front(), "k2000");
  // The repeated key adds no member: k7 stays at index 2000 - 7 = 1993, which is 2001 - 8.
  EXPECT_EQ(keys[keys.size() - 8], "k7");
  EXPECT_EQ(keys.back(), "nested");
  EXPECT_EQ(object.at("k7"), "again");
  EXPECT_EQ(WriteJson(object.at("nested")), R"({"b":2,"a":true})");
  EXPECT_EQ(WriteJson(ParseJson(R"([[],{},[{"x":[]}],"t",1.5,-2,3])")), R"([[],{},[{"x":[]}],"t",1.5,-2,3])");

  const std::string deepest = std::string(65, '[') + std::string(65, ']');
  // 65 levels are accepted, and the 66th, added on the next line, makes the whole text invalid.
  EXPECT_TRUE(ParseJson(deepest).is_array());
  EXPECT_TRUE(ParseJson("[" + deepest + "]").is_discarded());
  for (const char* broken : {"", "{\"a\":1", "{\"a\":1}x", "[1,]", "{\"a\" 1}"})
    EXPECT_TRUE(ParseJson(broken).is_discarded()) << broken;
}

}  // namespace
}  // namespace sumweave
