// Saving and loading one slot as after a season of play: every key of the slot filled (a
// month of messages, the year's daily history, a full ledger and review list, a bag and stock
// of a few dozen ids, a few hundred story flags). Saving includes the temporary file, its
// read-back, the backup copy and the fsyncs; loading refills every service.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "engine/scene_tree.hpp"
#include "engine/user_data.hpp"
#include "items/buff_makanan.hpp"
#include "items/penyimpanan.hpp"
#include "phone/order_online.hpp"
#include "phone/sms_inbox.hpp"
#include "save/save_game.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "villagers/relationship.hpp"

#include "temp_folder.hpp"

namespace {

using namespace padaro;

// Fills the game's services with fixed, made-up data, then times writing that state to a slot or
// reading it back. Most of the state is static and outlives a benchmark, so both call
// isi_satu_musim, which starts a new game and lays the data over it. The folder is created before
// the tree and the data, and is destroyed last, so it is there for each save and load.
const char* const VILLAGERS[] = {"bu_lala", "kang_cecep", "bu_yani", "pak_yanto", "jamal",
                                 "ustad_saipul", "rani", "pak_damar", "mei", "tirto",
                                 "laras", "joko", "dani"};

void isi_satu_musim(eng::SceneTree& tree) {
  GameCalendar* cal = GameCalendar::pastikan(tree);
  SaveGame::new_game(PlayerProfile::Gender::CEWEK, "Sari");
  cal->pasang_tanggal({3, Season::CERAH, 1, Phase::SIANG, 2});
  for (int d = 0; d < 7; ++d) PlayerProfile::set_jadwal(d, d % 2 ? "cewe_premium1" : "");

  PadaroState::kas = PadaroState::kas_rapi(eng::Dictionary{
      {100, 37}, {500, 21}, {1000, 18}, {2000, 9}, {5000, 7}, {10000, 4}, {20000, 3},
      {50000, 2}, {100000, 1}});
  // Marked ready by hand, since cash and stock are written straight into the fields here rather
  // than through a setup call.
  PadaroState::_kas_siap = PadaroState::_stok_siap = true;
  for (int i = 0; i < 30; ++i) {
    PadaroState::mutasi.push_back(
        {"Bayar QRIS pelanggan " + std::to_string(i), 12500 + i * 500, "Tgl 12, Jumat, Malam Hari"});
    PadaroState::stok["lauk_" + std::to_string(i)] = 10 + i;
    PadaroState::harga["lauk_" + std::to_string(i)] = 5000 + 500 * i;
  }
  // Every third place is left empty: of the 16, i = 0, 3, 6, 9, 12 and 15 hold no id. The other
  // ten name dishes below lauk_30, so each has the stock and price set above.
  for (int i = 0; i < 16; ++i) PadaroState::etalase.push_back(i % 3 ? "lauk_" + std::to_string(i) : "");
  PadaroState::peralatan["papan_jeda"] = 1;
  PadaroState::total_pendapatan = 8750000;

  for (int i = 0; i < 40; ++i) Inventory::add("barang_" + std::to_string(i), i % 9 + 1);
  for (int i = 0; i < 60; ++i) {
    // The 13 must match the length of VILLAGERS; a larger divisor would read past its end.
    SmsInbox::pesan.push_back(eng::Dictionary{
        {"dari", VILLAGERS[i % 13]},
        {"teks", "Halo Sari, besok jangan lupa mampir ke warung ya, ada titipan buat kamu."},
        {"hari", "Tgl " + std::to_string(i % 28 + 1) + ", Senin"},
        {"dibaca", i > 3},
        {"hadiah", eng::Dictionary{}},
        {"balasan", i % 4 ? "Siap!" : ""}});
  }
  for (int i = 0; i < 8; ++i) SmsInbox::_terkirim[i] = true;
  for (const char* id : VILLAGERS) {
    Relationship::poin[id] = 37;
    Relationship::hari_ngobrol[id] = 30;
    Relationship::hari_hadiah[id] = 29;
    Relationship::selera_terungkap[id] = {{"hadiah_syal", "suka"}, {"bandeng", "tidak_suka"}};
    GameFlags::set_flag(std::string("kenal_") + id);
  }
  // Mixes value types: each fifth flag holds an int (0, 5, ... 295, 60 in all) and the other 240
  // hold true.
  for (int i = 0; i < 300; ++i) GameFlags::set_flag("cerita_" + std::to_string(i), i % 5 ? eng::Variant(true) : eng::Variant(i));
  // The amounts grow with the day, so no two entries are alike: day 30 holds 1,230,000, 360,000
  // and 2,700,000.
  for (int d = 1; d <= 30; ++d) DailyReport::riwayat.push_back({d, {d * 41000, d * 12000, d * 90000}});
  DailyReport::catat_masuk("padaro", 64000);
  GameSpeed::aktif = true;
  for (int i = 0; i < 15; ++i) ReviewWarung::daftar.push_back({i % 5 + 1, "Nasinya pulen, sambalnya mantap!"});
  BuffMakanan::aktif["mancing"] = "kafe_teh_manis";
  for (int i = 0; i < 5; ++i) OrderOnline::pending.push_back({"toko_" + std::to_string(i), "nampan", 1, 32});
  eng::Dictionary simpan;
  for (int i = 0; i < 20; ++i) simpan.set("simpan_" + std::to_string(i), i + 1);
  Penyimpanan::from_dict(simpan);
}

using bench_support::Folder;

void BM_SaveSlot(benchmark::State& state) {
  Folder folder;
  eng::SceneTree tree;
  isi_satu_musim(tree);
  for (auto _ : state) {
    if (!SaveGame::save()) state.SkipWithError("save failed");
  }
  // Read once after the loop, while the folder still exists. The state does not change between
  // iterations, so the last file stands for the others.
  state.counters["bytes"] = static_cast<double>(
      std::filesystem::file_size(folder.path / SaveGame::path_slot(1)));
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

// One untimed save provides the file that each iteration loads. The first load replaces the state
// filled in by hand; later ones replace what the load before them left.
void BM_LoadSlot(benchmark::State& state) {
  Folder folder;
  eng::SceneTree tree;
  isi_satu_musim(tree);
  if (!SaveGame::save()) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (!SaveGame::load_game()) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

}  // namespace
