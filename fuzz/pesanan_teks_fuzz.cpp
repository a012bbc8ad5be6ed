// Arbitrary bytes as the villagers' order texts: the reader must never crash, every offer a
// villager sends still reads as an offer the phone can accept or refuse, and no message it
// sends (offers, the disappointment when an order lapses) is empty, on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "akar_data.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "masukan.hpp"

using namespace padaro;

namespace {

// The newest message, as the phone shows it; traps when it is empty.
const eng::Dictionary& terbaru(size_t sebelum) {
  if (SmsInbox::pesan.size() != sebelum + 1) __builtin_trap();
  const eng::Dictionary& m = *SmsInbox::pesan[0].dictionary_ptr();
  if (m.get_string("teks").empty() || SmsInbox::teks_tampil(m).empty()) __builtin_trap();
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The villagers and the menu, for the senders' names and the packs' prices.
  static const padaro_fuzz::AkarData akar({"assets/data/npc", "assets/minigame/menu.json"});
  // Never destroyed: at exit the engine's own tables go first.
  static eng::SceneTree& tree = *new eng::SceneTree;
  static GameCalendar* cal = GameCalendar::pastikan(tree);
  static SmsInbox* inbox = tree.root()->make_child<SmsInbox>();
  (void)inbox;
  akar.tulis(PesananNpc::PATH, std::span(data, size));
  PadaroState::etalase = {"nasi", "ayam", "telur", "oreg"};
  cal->pasang_tanggal({10, Season::PANAS, 1, Phase::PAGI, 3});
  eng::RandomNumberGenerator rng;
  rng.seed(size);

  // Every villager's offer, refused at once so the next may come.
  for (const char* npc : NpcData::URUTAN) {
    const size_t sebelum = SmsInbox::pesan.size();
    if (PesananNpc::buat(npc, &rng).empty()) continue;
    if (!PesananNpc::teks_tawaran(terbaru(sebelum).get_string("teks"))) __builtin_trap();
    PesananNpc::tolak(npc);
  }
  // Three orders that lapsed yesterday: one disappointed message each.
  eng::Array lewat;
  for (const char* npc : {NpcData::URUTAN[size % 13], NpcData::URUTAN[(size + 5) % 13], "tamu"}) {
    lewat.push_back(eng::Dictionary{{"npc", npc}, {"hari", int64_t{4}}, {"batas", int64_t{9}},
                                    {"isi", eng::Array{NasiBungkus::buat_id({"nasi", "ayam"})}},
                                    {"hadiah", int64_t{30000}}});
  }
  GameFlags::set_flag(PesananNpc::KUNCI, lewat);
  const size_t sebelum = SmsInbox::pesan.size();
  if (!PesananNpc::periksa_kedaluwarsa()) __builtin_trap();
  if (SmsInbox::pesan.size() != sebelum + 3) __builtin_trap();
  for (size_t i = 0; i < 3; ++i) {
    const eng::Dictionary& m = *SmsInbox::pesan[i].dictionary_ptr();
    if (m.get_string("teks").empty() || SmsInbox::teks_tampil(m).empty()) __builtin_trap();
  }
  // Every toast shown, one a step, so what this input made goes with it and the leak check
  // runs only for real leaks.
  for (int i = 0; i < 20; ++i) tree.step(SmsInbox::TOAST_TOTAL);
  SmsInbox::reset();
  GameFlags::reset();
  Relationship::reset();
  PesananNpc::muat_ulang();
  eng::Resources::clear_cache();
  return 0;
}
