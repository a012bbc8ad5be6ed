// Arbitrary bytes as one of the phone's message tables (the schedule, the random messages, the
// replies, the romantic chats): the reader must never crash, every scheduled message it keeps
// arrives from someone saying something, and the lookups the inbox makes work on whatever it
// holds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "akar_data.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/scene_tree.hpp"
#include "phone/sms_inbox.hpp"
#include "phone/sms_konten.hpp"
#include "masukan.hpp"

using padaro::SmsKonten;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const padaro_fuzz::AkarData akar({"assets/sms", "assets/data/npc"});
  // Never destroyed: at exit the engine's own tables go first.
  static eng::SceneTree& tree = *new eng::SceneTree;
  static padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree);
  static padaro::SmsInbox* inbox = tree.root()->make_child<padaro::SmsInbox>();
  if (size < 1) return 0;
  static constexpr const char* TABEL[] = {"jadwal.json", "acak.json", "balasan.json", "romantis.json"};
  const std::string nama = std::string(SmsKonten::FOLDER) + TABEL[data[0] % 4];
  akar.tulis(nama, std::span(data + 1, size - 1));
  SmsKonten::muat_ulang();
  // Late in the game every row that is due arrives, from someone and saying something.
  padaro::SmsInbox::reset();
  padaro::Inventory::reset();
  padaro::GameFlags::reset();
  cal->pasang_tanggal({20, padaro::Season::HUJAN, 3, padaro::Phase::PAGI, 3});
  inbox->check();
  for (const eng::Variant& m : padaro::SmsInbox::pesan) {
    const eng::Dictionary& d = *m.dictionary_ptr();
    if (d.get_string("dari").empty() || d.get_string("teks").empty() || padaro::SmsInbox::teks_tampil(d).empty()) {
      __builtin_trap();
    }
  }
  for (const auto& [npc, tiers] : SmsKonten::acak()) {
    for (const auto& [tier, isi] : tiers) (void)SmsKonten::daftar(SmsKonten::acak(), npc, tier);
  }
  for (const auto& [npc, tiers] : SmsKonten::balasan()) (void)SmsKonten::punya(SmsKonten::balasan(), npc);
  (void)SmsKonten::daftar(SmsKonten::romantis(), "rani", "1");
  return 0;
}
