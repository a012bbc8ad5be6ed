/*
 * Pins the exact output of stable_hash and the rules for hashing a Variant. Known vectors fix the
 * byte hash, and the Variant tests then check both directions: different values must not collide,
 * and values that count as equal must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/stable_hash.hpp"
#include "engine/variant.hpp"

using namespace eng;

TEST(StableHash, MatchesFnv1aVectors) {
  struct Case {
    const char* text;
    uint64_t hash;
  };
  const Case cases[] = {
      {"", 0xcbf29ce484222325ull},
      {"a", 0xaf63dc4c8601ec8cull},
      {"foobar", 0x85944171f73967e8ull},
  };
  for (const Case& c : cases) EXPECT_EQ(stable_hash(std::string_view(c.text)), c.hash) << c.text;
  // The explicit length keeps the bytes after the embedded zero; without it the view would stop at
  // "a".
  EXPECT_NE(stable_hash(std::string_view("a\0b", 3)), stable_hash("ab"));
}

TEST(StableHash, CombineIsOrderDependentAndFixed) {
  uint64_t a = stable_hash("a"), b = stable_hash("b");
  uint64_t seed = stable_hash("");
  EXPECT_NE(stable_hash_combine(stable_hash_combine(seed, a), b),
            stable_hash_combine(stable_hash_combine(seed, b), a));
  // The value's 8 bytes, little-endian, fed into FNV-1a: the same on every machine.
  std::string le("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
  // Folding 1 into the seed must equal hashing 01 followed by seven zero bytes, so the string
  // above needs its explicit length of 8.
  EXPECT_EQ(stable_hash_combine(0xcbf29ce484222325ull, 1), stable_hash(le));
}

TEST(StableHash, VariantsAreTypeTagged) {
  const Variant values[] = {Variant(), Variant(true), Variant(false), Variant(1), Variant(0),
                            Variant(1.0), Variant("1"), Variant(""), Variant(Array{}),
                            Variant(Array{1}), Variant(Array{Variant(Array{1}), 2}),
                            Variant(Array{Variant(Array{1, 2})}), Variant(Array{1, 2}),
                            Variant(Array{2, 1}), Variant(Dictionary{}),
                            Variant(Dictionary{{"1", 1}}), Variant(Dictionary{{1, "1"}})};
  std::set<uint64_t> hashes;
  // A set drops repeated hashes, so its size matches the number of values only if no two of them
  // collide.
  for (const Variant& v : values) hashes.insert(stable_hash(v));
  EXPECT_EQ(hashes.size(), std::size(values));

  // The string form is pinned: a type byte, then the UTF-8 bytes. Saved hashes rely on it.
  std::string tagged(1, static_cast<char>(Variant::Type::STRING));
  EXPECT_EQ(stable_hash(Variant("kopi")), stable_hash(tagged + "kopi"));
}

TEST(StableHash, EqualVariantsHashEqual) {
  // Same entries in opposite insertion order.
  EXPECT_EQ(stable_hash(Variant(Dictionary{{"a", 1}, {"b", Array{2.5, "x"}}})),
            stable_hash(Variant(Dictionary{{"b", Array{2.5, "x"}}, {"a", 1}})));
  EXPECT_EQ(stable_hash(Variant(-0.0)), stable_hash(Variant(0.0)));
  // NaNs that differ in sign and payload must share one hash.
  EXPECT_EQ(stable_hash(Variant(std::nan("1"))), stable_hash(Variant(-std::nan("2"))));
  EXPECT_EQ(stable_hash(Variant(Array{"kopi", 3})), stable_hash(Variant(Array{"kopi", 3})));
}
