/*
 * Checks that Serializer gives back exactly what it was given and refuses everything else in these
 * tables. Values are encoded, decoded and compared bit by bit; then saved bytes are cut, flipped,
 * or built by hand around a valid header to reach the payload decoder. The same limits are tested
 * on both the writing and the reading side. The last test compares fresh output with seed files on
 * disk, so the format cannot change unnoticed. Failures have to return an empty optional and leave
 * a message in last_error().
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/crc32.hpp"
#include "engine/engine.hpp"
#include "engine/serializer.hpp"

using namespace eng;

namespace {

using Bytes = std::vector<uint8_t>;

// Same types, same bits and same key order all the way down (Variant's == ignores order and
// treats -0.0 as 0.0).
::testing::AssertionResult identical(const Variant& a, const Variant& b) {
  // Types are compared first, so the float 3.0 and the integer 3 count as different even if their
  // values match.
  if (a.type() != b.type()) {
    return ::testing::AssertionFailure() << a.to_debug_string() << " vs " << b.to_debug_string();
  }
  // Comparing bit patterns lets a NaN equal itself and keeps -0.0 apart from 0.0; == on
  // floating-point numbers does neither.
  auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
  auto fbits = [](float f) { return std::bit_cast<uint32_t>(f); };
  bool same = true;
  switch (a.type()) {
    case Variant::Type::FLOAT: same = bits(a.as_float()) == bits(b.as_float()); break;
    case Variant::Type::VECTOR2:
      same = fbits(a.as_vector2().x) == fbits(b.as_vector2().x) &&
             fbits(a.as_vector2().y) == fbits(b.as_vector2().y);
      break;
    case Variant::Type::ARRAY: {
      const Array &x = *a.array_ptr(), &y = *b.array_ptr();
      if (x.size() != y.size()) return ::testing::AssertionFailure() << "array sizes differ";
      for (size_t i = 0; i < x.size(); ++i) {
        // The first mismatch found deeper down is passed up as it is, so the message names the
        // values that differ and not the whole containers.
        if (auto r = identical(x[i], y[i]); !r) return r;
      }
      break;
    }
    case Variant::Type::DICTIONARY: {
      const auto &x = a.dictionary_ptr()->entries(), &y = b.dictionary_ptr()->entries();
      if (x.size() != y.size()) return ::testing::AssertionFailure() << "dictionary sizes differ";
      // Entries are walked by position, so two dictionaries with equal content in another order
      // are reported as different.
      for (size_t i = 0; i < x.size(); ++i) {
        if (auto r = identical(x[i].first, y[i].first); !r) return r << " (key " << i << ")";
        if (auto r = identical(x[i].second, y[i].second); !r) return r;
      }
      break;
    }
    default: same = a == b; break;
  }
  if (!same) {
    return ::testing::AssertionFailure() << a.to_debug_string() << " vs " << b.to_debug_string();
  }
  return ::testing::AssertionSuccess();
}

// A well-formed header around any payload, so that the payload itself is what gets tested.
Bytes frame(const Bytes& payload, uint32_t format = Serializer::FORMAT) {
  Bytes out = {'P', 'D', 'R', 'S'};
  auto le32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  le32(format);
  le32(static_cast<uint32_t>(payload.size()));
  le32(crc32(payload));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// Builds deep nesting cheaply: repeat({0x91}, 2, {0xC0}) gives 91 91 C0, an array of one array
// holding nil.
Bytes repeat(std::initializer_list<uint8_t> unit, size_t times, std::initializer_list<uint8_t> tail) {
  Bytes out;
  for (size_t i = 0; i < times; ++i) out.insert(out.end(), unit);
  out.insert(out.end(), tail);
  return out;
}

// Wraps the number from the inside out. Depth 0 is the plain 1, and depth 2 is [[1]].
Variant nested_arrays(int depth) {
  Variant v = 1;
  for (int i = 0; i < depth; ++i) v = Array{v};
  return v;
}

// Mixes string and integer keys, nested containers, a float, non-ASCII text, a vector and a
// colour. It is also written as a seed file, so changing a value or the order of entries here
// changes the bytes expected on disk.
Variant small_save() {
  return Dictionary{
      {"versi", 1},
      {"pemain", Dictionary{{"nama", "Sari"}, {"uang", 125000}, {"posisi", Vector2(320.5f, -48)}}},
      {"hari", 12},
      {7, Array{true, nullptr, 2.5, "✓ selesai"}},
      {"warna", Color(0.25f, 0.5f, 1.0f, 0.75f)},
  };
}

}  // namespace

TEST(Crc32, MatchesTheStandardCheckValue) {
  const std::string s = "123456789";
  // 0xCBF43926 is the well-known check value of CRC-32 for these nine digits; an empty input gives
  // 0.
  EXPECT_EQ(crc32({reinterpret_cast<const uint8_t*>(s.data()), s.size()}), 0xCBF43926u);
  EXPECT_EQ(crc32({}), 0u);
}

TEST(Serializer, RoundTripsEveryPlainValueBitExact) {
  // A quiet NaN with extra low bits set, to show that the payload of a NaN survives and is not
  // replaced by a standard one.
  const double nan_payload = std::bit_cast<double>(uint64_t{0x7FF8000000000123});
  const struct {
    const char* name;
    Variant value;
  } cases[] = {
      {"nil", nullptr},
      {"true", true},
      {"false", false},
      {"zero", 0},
      {"small negative", -32},
      {"needs int8", -33},
      {"needs uint8", 200},
      {"int64 max", std::numeric_limits<int64_t>::max()},
      {"int64 min", std::numeric_limits<int64_t>::min()},
      {"tenth", 0.1},
      {"negative zero", -0.0},
      {"denormal", std::numeric_limits<double>::denorm_min()},
      {"largest", std::numeric_limits<double>::max()},
      {"infinity", -std::numeric_limits<double>::infinity()},
      {"nan payload", nan_payload},
      {"whole float stays float", 3.0},
      {"empty string", ""},
      {"unicode", "Hari ke-3 ✓ 日本 مرحبا 🐟"},
      {"embedded nul", std::string("a\0b", 3)},
      {"vector2", Vector2(1.5f, -2.25f)},
      {"vector2 extremes", Vector2(-0.0f, std::numeric_limits<float>::infinity())},
      {"color", Color(0.1f, 0.2f, 0.3f, 0.4f)},
      {"empty array", Array{}},
      {"empty dictionary", Dictionary{}},
      {"typed keys", Dictionary{{1, "int"}, {"1", "string"}, {1.5, "float"}, {true, "bool"},
                                {-0.0, "negative zero"}}},
      {"nested", Dictionary{{"a", Array{Array{}, Dictionary{{2, Array{Vector2(3, 4)}}}}}}},
      {"small save", small_save()},
  };
  // One serializer is reused for all the rows, so the check on last_error() also shows that no
  // state carries over.
  Serializer s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Bytes> bytes = s.encode(c.value);
    ASSERT_TRUE(bytes) << s.last_error();
    std::optional<Variant> back = s.decode(*bytes);
    ASSERT_TRUE(back) << s.last_error();
    EXPECT_TRUE(identical(c.value, *back));
    EXPECT_TRUE(s.last_error().empty());
  }
}

TEST(Serializer, KeepsInsertionOrderOfLargeIntKeyedDictionaries) {
  Dictionary d;  // past the index threshold, keys out of numeric order
  // 919, the remainder of 7919 by 1000, shares no factor with 1000, so the 300 keys are distinct.
  // They jump about: -500, 419, 338 and so on.
  for (int i = 0; i < 300; ++i) d.set((i * 7919) % 1000 - 500, Dictionary{{"id", i}});
  Serializer s;
  std::optional<Bytes> bytes = s.encode(d);
  ASSERT_TRUE(bytes);
  std::optional<Variant> back = s.decode(*bytes);
  ASSERT_TRUE(back);
  EXPECT_TRUE(identical(d, *back));
  // The key for i = 1 is 919 - 500 = 419, and looking it up by value must find id 1, so the index
  // works on the loaded dictionary too.
  EXPECT_EQ(back->dictionary_ptr()->get_dictionary(-500 + 7919 % 1000).get_int("id"), 1);
}

TEST(Serializer, RefusesToEncodeWhatCannotComeBack) {
  const struct {
    const char* name;
    Variant value;
  } cases[] = {
      {"invalid utf-8", std::string("\xC3\x28")},
      {"invalid utf-8 deep inside", Dictionary{{"a", Array{1, std::string("\xFF")}}}},
      {"array key", Dictionary{{Array{1}, 1}}},
      {"dictionary key", Dictionary{{Dictionary{}, 1}}},
      {"nil key", Dictionary{{nullptr, 1}}},
      {"vector2 key", Dictionary{{Vector2(1, 2), 1}}},
      {"nan key", Dictionary{{std::nan(""), 1}}},
      {"too deep", nested_arrays(65)},
  };
  Serializer s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(s.encode(c.value));
    EXPECT_FALSE(s.last_error().empty());
  }
  // 64 levels pass and 65 do not, which pins the default depth limit exactly.
  EXPECT_TRUE(s.encode(nested_arrays(64))) << "the depth limit itself is allowed";
}

TEST(Serializer, LimitsHoldOnBothSides) {
  const struct {
    const char* name;
    Serializer::Limits limits;
    Variant value;
  } cases[] = {
      {"elements", {.max_elements = 3}, Array{1, 2, 3, 4}},
      {"dictionary entries", {.max_elements = 1}, Dictionary{{1, 1}, {2, 2}}},
      {"string", {.max_string = 4}, "lima!"},
      {"depth", {.max_depth = 2}, nested_arrays(3)},
      {"values", {.max_values = 5}, Array{Array{1, 2}, Array{3, 4}}},
      {"bytes", {.max_bytes = 40}, std::string(30, 'x')},
  };
  Serializer defaults;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Serializer strict(c.limits);
    EXPECT_FALSE(strict.encode(c.value));
    // The strict serializer refuses to write the value, so a default one supplies valid bytes to
    // test the reading limit by itself.
    std::optional<Bytes> bytes = defaults.encode(c.value);
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(strict.decode(*bytes));
    EXPECT_FALSE(strict.last_error().empty());
  }
}

TEST(SerializerCorrupt, EveryTruncationFails) {
  Serializer s;
  std::optional<Bytes> good = s.encode(small_save());
  ASSERT_TRUE(good);
  // Runs from the empty input to one byte short of the whole, so cuts inside the header are
  // covered as well.
  for (size_t n = 0; n < good->size(); ++n) {
    EXPECT_FALSE(s.decode(std::span(good->data(), n))) << "prefix of " << n;
    EXPECT_FALSE(s.last_error().empty());
  }
}

TEST(SerializerCorrupt, EveryFlippedBitFails) {
  Serializer s;
  std::optional<Bytes> good = s.encode(small_save());
  ASSERT_TRUE(good);
  for (size_t i = 0; i < good->size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      // Starts from a fresh copy each time, so exactly one bit differs from the good file. A flip
      // in the payload breaks the checksum; one in the header has to be caught by the header
      // checks.
      Bytes bad = *good;
      bad[i] ^= static_cast<uint8_t>(1u << bit);
      EXPECT_FALSE(s.decode(bad)) << "byte " << i << " bit " << bit;
    }
  }
}

TEST(SerializerCorrupt, BadHeadersFail) {
  Serializer s;
  Bytes good = *s.encode(small_save());
  Bytes wrong_magic = good;
  wrong_magic[0] = 'X';
  Bytes size_too_big = good;
  // Byte 8 is the lowest byte of the size field, after the magic and the format, so the header now
  // claims one byte more than there is.
  size_too_big[8] += 1;
  Bytes trailing = good;
  // 0xC0 is a valid nil, but it lies beyond the size given in the header, and leftover bytes must
  // be refused.
  trailing.push_back(0xC0);
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"wrong magic", wrong_magic},
      {"a json file", {'{', '"', 'a', '"', ':', ' ', '1', '}', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"newer format", frame({0x01}, Serializer::FORMAT + 1)},
      {"format zero", frame({0x01}, 0)},
      {"size field too big", size_too_big},
      {"byte appended", trailing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(s.decode(c.bytes));
    EXPECT_FALSE(s.last_error().empty());
  }
}

TEST(SerializerCorrupt, HostilePayloadsWithValidChecksumFail) {
  // A map with one entry whose key is a 64-bit float holding NaN and whose value is nil. NaN does
  // not equal itself, so such a key could not be looked up.
  const Bytes nan_key = {0x81, 0xCB, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0, 0xC0};
  const struct {
    const char* name;
    Bytes payload;
  } cases[] = {
      {"empty payload", {}},
      {"array claims 4 billion entries", {0xDD, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"map claims 4 billion entries", {0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
      {"string claims 4 GiB", {0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
      {"ext claims 4 GiB", {0xC9, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
      // Each level claims just under the element limit: must not reserve for the claim.
      {"nested big claims", repeat({0xDD, 0x00, 0x0F, 0xFF, 0xFF}, 60, {0xC0})},
      {"array missing elements", {0x93, 0x01}},
      {"deep nesting", repeat({0x91}, 100000, {0xC0})},
      {"one level too deep", repeat({0x91}, 65, {0xC0})},
      {"binary", {0xC4, 0x01, 0x00}},
      {"unknown ext type", {0xD4, 0x05, 0x00}},
      {"vector2 ext of wrong size", {0xD6, Serializer::EXT_VECTOR2, 0, 0, 0, 0}},
      {"uint64 beyond int64", {0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"invalid utf-8", {0xA2, 0xC3, 0x28}},
      {"duplicate key", {0x82, 0x01, 0xC0, 0x01, 0xC0}},
      {"array as key", {0x81, 0x90, 0xC0}},
      {"map as key", {0x81, 0x80, 0xC0}},
      {"nil as key", {0x81, 0xC0, 0xC0}},
      {"nan as key", nan_key},
      {"vector2 as key", {0x81, 0xD7, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0}},
      {"two values", {0x01, 0x02}},
      {"reserved byte", {0xC1}},
  };
  Serializer s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // frame() computes a matching checksum, so the refusal has to come from the payload decoder
    // and not from the header check.
    EXPECT_FALSE(s.decode(frame(c.payload)));
    EXPECT_FALSE(s.last_error().empty());
  }
  EXPECT_TRUE(s.decode(frame(repeat({0x91}, 64, {0xC0})))) << "the depth limit itself is allowed";
  // CA marks a 32-bit float, and 3F C0 00 00 is 1.5, a number that both widths hold exactly, so it
  // can be compared with ==.
  std::optional<Variant> f32 = s.decode(frame({0xCA, 0x3F, 0xC0, 0x00, 0x00}));
  ASSERT_TRUE(f32) << "a float32 from another writer is still a number";
  EXPECT_EQ(*f32, Variant(1.5));
}

TEST(SerializerCorrupt, RandomBytesNeverCrash) {
  // The fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 rng(12345);
  Serializer s;
  for (int i = 0; i < 3000; ++i) {
    Bytes payload(rng() % 48);
    for (uint8_t& b : payload) b = static_cast<uint8_t>(rng());
    // Raw bytes exercise the header checks, and the framed copy takes the same bytes on to the
    // payload decoder.
    for (const Bytes& input : {payload, frame(payload)}) {
      std::optional<Variant> v = s.decode(input);
      if (!v) {
        EXPECT_FALSE(s.last_error().empty());
        continue;
      }
      // Whatever the decoder accepts must also be writable and come back identical; otherwise a
      // loaded save could not be stored again.
      std::optional<Bytes> again = s.encode(*v);
      ASSERT_TRUE(again) << s.last_error();
      std::optional<Variant> back = s.decode(*again);
      ASSERT_TRUE(back);
      EXPECT_TRUE(identical(*v, *back));
    }
  }
}

// The fuzz seeds double as a check that the file format does not drift: a save written by one
// build must load in the next. Regenerate with PADARO_UPDATE_SEEDS=1 after a deliberate change
// (and bump FORMAT).
TEST(SerializerFormat, MatchesTheCommittedSeedFiles) {
  // An unset or empty variable falls back to the built-in data root.
  const char* src = std::getenv("PADARO_SOURCE_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(src && *src ? src : eng::Engine::built_in_data_root()) / "fuzz/corpus/serializer_fuzz";
  // The presence of the variable is what counts; even an empty value switches on rewriting.
  const bool update = std::getenv("PADARO_UPDATE_SEEDS") != nullptr;
  Dictionary counts;
  // The keys run from 0 to 33 in steps of 3. Quarters are exact in binary, and whole results such
  // as 4 / 4.0 must still be stored as floats.
  for (int i = 0; i < 12; ++i) counts.set(i * 3, Dictionary{{"n", i}, {"f", i / 4.0}});
  const struct {
    const char* file;
    Variant value;
  } seeds[] = {
      {"small_save.bin", small_save()},
      {"int_keys.bin", counts},
      {"scalars.bin", Array{nullptr, false, -1, 1 << 20, 0.1, "teks", Vector2(-1, 2)}},
  };
  Serializer s;
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.file);
    std::optional<Bytes> bytes = s.encode(seed.value);
    ASSERT_TRUE(bytes);
    if (update) {
      std::filesystem::create_directories(dir);
      // The temporary stream closes at the end of this statement, so the file is fully written
      // before it is opened for reading below.
      std::ofstream(dir / seed.file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes->data()),
                 static_cast<std::streamsize>(bytes->size()));
    }
    std::ifstream in(dir / seed.file, std::ios::binary);
    ASSERT_TRUE(in) << "missing seed; run once with PADARO_UPDATE_SEEDS=1";
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    Bytes committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compares the bytes and not just the decoded value, so a changed encoding that still loads is
    // noticed as well.
    EXPECT_EQ(committed, *bytes);
    // Decodes what was read from disk, so this shows that an existing file still loads, which the
    // comparison above does not cover.
    std::optional<Variant> back = s.decode(committed);
    ASSERT_TRUE(back) << s.last_error();
    EXPECT_TRUE(identical(seed.value, *back));
  }
}
