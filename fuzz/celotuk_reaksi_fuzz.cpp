// Arbitrary bytes as the villagers' chatter record and as the stall's reaction lines: the
// readers must never crash, and picking a remark or a reaction for any villager works on
// whatever they hold.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "akar_data.hpp"
#include "engine/random_number_generator.hpp"
#include "stall/reaksi.hpp"
#include "villagers/npc_celotuk.hpp"
#include "masukan.hpp"

using namespace padaro;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const padaro_fuzz::AkarData akar({"assets/data/npc"});
  akar.tulis(NpcCelotuk::PATH, std::span(data, size));
  akar.tulis(ReaksiHarga::PATH, std::span(data, size));
  NpcCelotuk::muat();
  ReaksiHarga::lupakan();
  eng::RandomNumberGenerator rng;
  rng.seed(size);
  for (const char* id : {"bu_lala", "rani", "joko", "", "tidak_ada"}) {
    (void)NpcCelotuk::ada(id);
    for (const char* jenis : {"sapa", "pagi", "hujan", ""}) (void)NpcCelotuk::daftar(id, jenis);
    (void)ReaksiHarga::batal(id, rng);
    (void)ReaksiHarga::mahal(id, rng);
    for (const char* jenis : {"mahal", "kemahalan", "kurang", "lebih", "mode"}) (void)ReaksiGoda::baris(id, jenis, rng);
  }
  return 0;
}
