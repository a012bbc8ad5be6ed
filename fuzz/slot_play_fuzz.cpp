// Loads arbitrary slot files and then runs what reads the loaded state later, as continuing a
// game does: the day's jobs (quests, orders, the stall's level, bills, random messages), the
// HUD's quest note, the bills' reminder and the morning report's panel. The loader's target
// stops at loading; numbers it lets through must not overflow in any of these, and whatever
// they leave must still save, also with every whole number of the slot at an extreme. As in
// the loader's target, each input is also tried with its header repaired, so mutations reach
// the loader rather than the checksum.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "akar_data.hpp"
#include "core/game_calendar.hpp"
#include "engine/scene_tree.hpp"
#include "engine/serializer.hpp"
#include "engine/task.hpp"
#include "phone/order_online.hpp"
#include "phone/sms_acak.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_tracker.hpp"
#include "repaired_header.hpp"
#include "save/save_game.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/tagihan.hpp"
#include "masukan.hpp"

namespace {

using namespace padaro;

// Every whole number of a slot set to n: the most a tampered slot can carry in each field.
void ke_ekstrem(eng::Variant& v, int64_t n) {
  if (v.is_int()) {
    v = eng::Variant(n);
  } else if (eng::Array* a = v.array_ptr()) {
    for (eng::Variant& x : *a) ke_ekstrem(x, n);
  } else if (eng::Dictionary* d = v.dictionary_ptr()) {
    for (const eng::Variant& k : d->keys()) ke_ekstrem(*d->find(k), n);
  }
}

void main_slot(const eng::Dictionary& slot) {
  // Never destroyed: at exit the engine's own tables go first.
  static eng::SceneTree& tree = *new eng::SceneTree;
  static GameCalendar* cal = GameCalendar::pastikan(tree);
  SaveGame::muat_data(slot);
  SaveGame::pulihkan_kalender();

  // What the game scene runs once on continuing, then at the next day.
  (void)DailyQuest::periksa_gagal();
  OrderOnline::kirim_jatuh_tempo();
  PadaroLevel2::harian();
  (void)PesananNpc::periksa_kedaluwarsa();
  (void)QuestTracker::teks();
  for (int hari = 0; hari < 2; ++hari) {
    PesananNpc::harian();
    Tagihan::harian();
    (void)SmsAcak::harian();
    Tagihan::kirim_pengingat(Tagihan::periode());
    (void)DailyQuest::tawaran();
    (void)DailyQuest::sisa_hari();
    (void)DailyQuest::judul(DailyQuest::aktif());
    for (const eng::Dictionary& p : PesananNpc::daftar()) (void)p;
    (void)QuestTracker::teks();
    DailyReport::catat_masuk("padaro", 1000);
    DailyReport::catat_keluar("padaro", 500);
    DailyReport::tutup_hari("Tgl 2, Selasa");
    cal->advance_phase();
    cal->advance_phase();
    cal->advance_phase();
  }
  // The morning report as the player sees it.
  eng::spawn(*tree.root(), DailyReportPanel::tampilkan(tree));
  tree.step(1.0 / 60.0);
  tree.step(1.0 / 60.0);
  if (DailyReportPanel* panel = DailyReportPanel::instance.get()) panel->queue_free();
  tree.step(1.0 / 60.0);

  // What was loaded and played can always be written again, as the next save writes it.
  if (!SaveGame::save("fuzz_slot.dat")) {
    using G = SaveGame::GagalSimpan;
    const G g = SaveGame::gagal_simpan;
    if (g != G::ADEGAN && g != G::TUTORIAL && g != G::BERKAS_LAIN) __builtin_trap();
  }
}

// The slot as it decodes, then once more with every whole number at one extreme (which one
// the input's first byte picks).
void check(std::span<const uint8_t> bytes) {
  std::optional<eng::Variant> value = eng::Serializer().decode(bytes);
  if (!value || !value->is_dictionary()) return;
  main_slot(*value->dictionary_ptr());
  const int64_t n = bytes[0] & 1 ? INT64_MAX : INT64_MIN;
  ke_ekstrem(*value, n);
  main_slot(*value->dictionary_ptr());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  // Saves go to a scratch user folder.
  static const padaro_fuzz::FolderPengguna pengguna;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check({data, size});
  if (auto fixed = padaro_fuzz::with_repaired_header({data, size})) check(*fixed);
  return 0;
}
