/*
 * Checks how Dictionary stores and reads typed entries and how Variant compares and copies nested
 * values. Keys and values keep their types, and containers are copied deeply.
 */
#include <gtest/gtest.h>

#include "engine/variant.hpp"

using namespace eng;

TEST(Dictionary, KeepsInsertionOrderAndTypedKeys) {
  Dictionary d;
  for (int i = 20; i > 0; --i) d.set(i, i * 10);  // past the index threshold
  d.set("1", "string key");
  d.set(1.0, "float key");
  ASSERT_EQ(d.size(), 22u);
  // The loop counts down, so the first key is 20, not the smallest.
  EXPECT_EQ(d.keys().front(), Variant(20));
  // 1, "1" and 1.0 are three separate keys.
  EXPECT_EQ(d.get_int(1), 10);
  EXPECT_EQ(d.get_string("1"), "string key");
  EXPECT_EQ(d.get_string(1.0), "float key");
  EXPECT_TRUE(d.erase(5));
  EXPECT_FALSE(d.has(5));
  // Key 4 was inserted right after 5, so its entry lies behind the gap.
  EXPECT_EQ(d.get_int(4), 40);  // index survives the erase
  EXPECT_EQ(d.size(), 21u);
}

TEST(Dictionary, TypedGettersFallBackToDefaults) {
  Dictionary d{{"n", 3}, {"f", 2.5}, {"s", "teks"}, {"b", true}, {"v", Vector2(1, 2)}};
  EXPECT_EQ(d.get_int("missing", 7), 7);
  EXPECT_EQ(d.get_int("s", 7), 7);
  EXPECT_EQ(d.get_int("f"), 2);  // a float count read as int
  EXPECT_DOUBLE_EQ(d.get_float("n"), 3.0);
  EXPECT_EQ(d.get_string("n", "x"), "x");
  // An integer is not read as a truth value: 3 gives the default, false.
  EXPECT_FALSE(d.get_bool("n"));
  EXPECT_EQ(d.get_vector2("v"), Vector2(1, 2));
  EXPECT_TRUE(d.get_array("s").empty());
}

TEST(Variant, DeepEqualityAndValueSemantics) {
  Dictionary inner{{"a", Array{1, 2, Dictionary{{"x", 1}}}}};
  Variant v1 = inner;
  Variant v2 = v1;
  EXPECT_EQ(v1, v2);
  v2.dictionary_ptr()->set("b", 1);
  EXPECT_NE(v1, v2);  // the copy is deep
  EXPECT_NE(Variant(1), Variant(1.0));
  // Insertion order does not count in equality.
  EXPECT_EQ(Dictionary({{"a", 1}, {"b", 2}}), Dictionary({{"b", 2}, {"a", 1}}));
  // Self-assignment from a nested value must not read freed memory.
  Variant nest = Array{Array{1, 2}};
  nest = (*nest.array_ptr())[0];
  EXPECT_EQ(nest, Variant(Array{1, 2}));
}
