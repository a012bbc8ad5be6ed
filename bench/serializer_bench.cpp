// Encode and decode of a save-sized dictionary (about 200 KB on disk): nested dictionaries of
// strings, ints, floats and Vector2, many of them keyed by int, as the game's saves are.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/serializer.hpp"

namespace {

// Builds one fixed value with no random part, so each run encodes and decodes the same data.
// make_save nests its dictionaries up to three levels below the root, with 300 villagers, 800
// inventory slots and 24 maps of 120 crops each. The encode benchmark builds it once and encodes
// it per iteration; the decode benchmark also encodes it once, untimed, and then decodes those
// bytes again and again.
eng::Variant make_save() {
  using eng::Array;
  using eng::Dictionary;
  using eng::Vector2;
  Dictionary save;
  save.set("versi", 1);
  save.set("waktu_main", int64_t{987654});
  save.set("pemain", Dictionary{{"nama", "Sari Padaro"},
                                {"uang", int64_t{12500000}},
                                {"energi", 87.25},
                                {"posisi", Vector2(640.5f, 212.0f)},
                                {"hari", 143}});
  Dictionary npc;
  for (int id = 0; id < 300; ++id) {
    Dictionary flags;
    // The offset id % 7 stays below the step of 10, so the twelve keys never collide: id 9 gives
    // 2, 12, ... 112.
    for (int f = 0; f < 12; ++f) flags.set(f * 10 + id % 7, (f + id) % 3 == 0);
    Array gifts;
    // Ids wrap at 40, so villagers share gift strings: id 39 gets items 39, 0, 1 and 2.
    for (int g = 0; g < 4; ++g) gifts.push_back("item_hadiah_" + std::to_string((id + g) % 40));
    npc.set(id, Dictionary{{"nama", "Warga " + std::to_string(id)},
                           {"hubungan", id * 13 % 1000},
                           {"posisi", Vector2(id * 16.5f, id * -3.25f)},
                           {"suasana", id * 0.37},
                           {"bendera", flags},
                           {"hadiah", gifts}});
  }
  save.set("npc", npc);
  Dictionary inventory;
  for (int slot = 0; slot < 800; ++slot) {
    // Only 211 different ids occur over the 800 slots, so the same strings come back several
    // times.
    inventory.set(slot, Dictionary{{"id", "item_" + std::to_string(slot * 7 % 211)},
                                   {"jumlah", slot % 99 + 1},
                                   {"kualitas", slot / 800.0}});
  }
  save.set("inventori", inventory);
  Dictionary maps;
  for (int m = 0; m < 24; ++m) {
    Dictionary crops;
    for (int c = 0; c < 120; ++c) {
      // The keys are sparse but unique within a map, because m stays below 37: crop 3 of map 2
      // gets 3 × 37 + 2 = 113.
      crops.set(c * 37 + m, Dictionary{{"jenis", "tanaman_" + std::to_string(c % 9)},
                                      {"umur", c % 14},
                                      {"pos", Vector2(c * 32.0f, m * 32.0f)}});
    }
    maps.set("peta_" + std::to_string(m), Dictionary{{"dikunjungi", m % 2 == 0}, {"tanaman", crops}});
  }
  save.set("peta", maps);
  return save;
}

void BM_SerializerEncode(benchmark::State& state) {
  const eng::Variant save = make_save();
  eng::Serializer s;
  size_t bytes = 0;
  for (auto _ : state) {
    auto out = s.encode(save);
    if (!out) {
      state.SkipWithError("encode failed");
      return;
    }
    bytes = out->size();
    benchmark::DoNotOptimize(out->data());
  }
  state.counters["file_KB"] = static_cast<double>(bytes) / 1024.0;
  // Total bytes over all iterations, from which the library reports throughput; the size of the
  // last output serves for each, as the input never changes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerializerEncode)->Unit(benchmark::kMillisecond);

void BM_SerializerDecode(benchmark::State& state) {
  eng::Serializer s;
  // A failed encode ends the benchmark before the loop, since there would be nothing to decode.
  const auto file = s.encode(make_save());
  if (!file) {
    state.SkipWithError("encode failed");
    return;
  }
  for (auto _ : state) {
    auto value = s.decode(*file);
    if (!value) {
      state.SkipWithError("decode failed");
      return;
    }
    benchmark::DoNotOptimize(value->dictionary_ptr());
  }
  state.counters["file_KB"] = static_cast<double>(file->size()) / 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file->size()));
}
BENCHMARK(BM_SerializerDecode)->Unit(benchmark::kMillisecond);

}  // namespace
