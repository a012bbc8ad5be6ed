// A slot whose every whole number was tampered to an extreme still loads, plays a day through
// everything that reads it later and saves again. Run under the asan preset, any sum that runs
// over stops the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/log.hpp"
#include "engine/serializer.hpp"
#include "engine/task.hpp"
#include "engine/user_data.hpp"
#include "items/penyimpanan.hpp"
#include "main/main.hpp"
#include "phone/order_online.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_tracker.hpp"
#include "save/save_game.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "stall/tagihan.hpp"
#include "support/slot_fixture.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

// Every whole number in v, at any depth, replaced by n; keys stay as they are.
eng::Variant ganti_angka(const eng::Variant& v, int64_t n) {
  if (v.is_int()) return n;
  if (const eng::Array* a = v.array_ptr()) {
    eng::Array out;
    for (const eng::Variant& e : *a) out.push_back(ganti_angka(e, n));
    return out;
  }
  if (const eng::Dictionary* d = v.dictionary_ptr()) {
    eng::Dictionary out;
    for (const auto& [k, e] : *d) out.set(k, ganti_angka(e, n));
    return out;
  }
  return v;
}

class SlotEkstremTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    siapkan_dunia();
  }
  void TearDown() override {
    SaveGame::from_title = false;
    TestGame::TearDown();
  }

  Main* mulai() {
    auto main = Main::build();
    Main* m = main.get();
    tree().change_scene_to(std::move(main), Main::SCENE);
    step(3);
    return m;
  }

  // A game a few days in with something in every part of the slot that holds numbers: money
  // and the bank, stock, the bag and the storage, bills in arrears, an accepted villager order,
  // the day's ledger and villagers' points, reviews, an online order and the daily jobs' days.
  eng::Dictionary slot_asli() {
    padaro_test::mulai_slot_baru();
    SaveGame::from_title = true;
    mulai();
    GameCalendar* cal = GameCalendar::instance.get();
    for (int i = 0; i < 6; ++i) cal->sleep();
    step(3);
    PadaroState::terima_tunai(25000);
    PadaroState::bank_masuk(30000, "Gaji");
    PadaroState::stok["nasi"] = 12;
    Inventory::add("bandeng", 3);
    Penyimpanan::simpan("kangkung", 2);
    GameFlags::set_flag("tunggak_listrik", int64_t{15000});
    GameFlags::set_flag("tunggak_air", int64_t{5000});
    PadaroState::etalase = {"nasi", "ayam", "telur", "oreg"};
    const eng::Dictionary tawaran = PesananNpc::buat("mei");
    EXPECT_FALSE(tawaran.empty());
    PesananNpc::terima("mei");
    DailyReport::catat_masuk("padaro", 40000);
    DailyReport::catat_keluar("barang", 12000);
    DailyReport::catat_relasi("mei", 3);
    Relationship::tambah("mei", 10);
    ReviewWarung::tambah(4, "Enak");
    OrderOnline::tambah("bu_lala", "nasi", 2);
    if (SmsInbox* inbox = SmsInbox::instance.get()) {
      inbox->send("Mei", "Ini buat kamu", eng::Dictionary{{"bandeng", 1}});
    }
    step(3);
    EXPECT_TRUE(SaveGame::save(SaveGame::path_slot(1)));
    const std::optional<std::vector<uint8_t>> bytes = eng::UserData::read_bytes(SaveGame::path_slot(1));
    EXPECT_TRUE(bytes);
    eng::Serializer ser;
    const std::optional<eng::Variant> v = bytes ? ser.decode(*bytes) : std::nullopt;
    EXPECT_TRUE(v && v->is_dictionary());
    tree().change_scene_to(nullptr);
    step();
    return v && v->is_dictionary() ? v->as_dictionary() : eng::Dictionary();
  }
};

}  // namespace

TEST_F(SlotEkstremTest, EveryNumberAtAnExtremeLoadsPlaysADayAndSavesAgain) {
  const eng::Dictionary asli = slot_asli();
  ASSERT_FALSE(asli.empty());
  ASSERT_TRUE(asli.get_dictionary("flags").has(PesananNpc::KUNCI));

  constexpr int64_t NILAI[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), -1};
  for (int64_t n : NILAI) {
    SCOPED_TRACE(n);
    eng::Serializer ser;
    const std::optional<std::vector<uint8_t>> bytes = ser.encode(ganti_angka(asli, n));
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(eng::UserData::write_bytes_direct(SaveGame::path_slot(2), *bytes));
    ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(2)));
    SaveGame::slot = 2;
    Main* main = mulai();
    GameCalendar* cal = GameCalendar::instance.get();
    ASSERT_NE(cal, nullptr);

    // What the slot's numbers feed as soon as it is continued, then through a whole day.
    std::string catatan = QuestTracker::teks();
    Tagihan::kirim_pengingat(Tagihan::periode());
    cal->sleep();
    step(3);
    Tagihan::bayar(Tagihan::periode());
    PesananNpc::harian();
    catatan += QuestTracker::teks();
    eng::spawn(*main, DailyReportPanel::tampilkan(tree()));
    run_seconds(4.0);

    for (const eng::Dictionary& p : PesananNpc::daftar()) EXPECT_GE(PesananNpc::sisa_hari(p), 0);
    EXPECT_EQ(catatan.find("-Rp"), std::string::npos) << catatan;
    for (const eng::Variant& m : SmsInbox::pesan) {
      const std::string teks = m.as_dictionary().get_string("teks");
      EXPECT_EQ(teks.find("-Rp"), std::string::npos) << teks;
    }
    EXPECT_LE(std::abs(PadaroState::saldo_bank), simpanan::UANG_MAKS);
    EXPECT_LE(PadaroState::total_kas(), simpanan::UANG_MAKS);
    EXPECT_TRUE(SaveGame::save(SaveGame::path_slot(2)));
    tree().change_scene_to(nullptr);
    step();
  }
}

// What loading accepts, a save can write back: every part of a slot that can grow is cut to the
// most a game may hold, with a warning naming what was dropped, and the slot saves again.
TEST_F(SlotEkstremTest, TheLargestSlotLoadingAcceptsSavesAgain) {
  // The 12 MB slot of 150,000 short messages players met: it loaded and then never saved.
  {
    eng::Array pesan;
    for (int i = 0; i < 150'000; ++i) pesan.push_back(eng::Dictionary{{"dari", "Mei"}, {"teks", "Halo"}});
    const eng::Dictionary slot{{"calendar", eng::Dictionary{{"day", 3}}}, {"sms", eng::Dictionary{{"pesan", pesan}}}};
    eng::Serializer ser;
    ASSERT_TRUE(eng::UserData::write_bytes_direct(SaveGame::path_slot(2), *ser.encode(slot)));
    eng::log::Capture log;
    ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(2)));
    EXPECT_EQ(SmsInbox::pesan.size(), simpanan::PESAN_MAKS);
    EXPECT_TRUE(log.contains("pesan")) << "the warning names the messages dropped";
    EXPECT_TRUE(SaveGame::save(SaveGame::path_slot(2)));
  }

  // Every growing part one past its limit, each entry as large as a reader keeps it.
  auto peta = [](size_t n, const std::string& awal) {
    eng::Dictionary d;
    for (size_t i = 0; i < n; ++i) d.set(awal + std::to_string(i), int64_t(i + 1));
    return d;
  };
  const eng::Dictionary hadiah = peta(simpanan::HADIAH_PESAN_MAKS + 1, "ikan_");
  eng::Array pesan;
  for (size_t i = 0; i <= simpanan::PESAN_MAKS; ++i) {
    pesan.push_back(eng::Dictionary{{"dari", "Mei"}, {"teks", "Halo"}, {"hari", "Tgl 1"}, {"dibaca", true},
                                    {"hadiah", hadiah}, {"npc", "mei"}, {"tier", "teman"}, {"romantis", true},
                                    {"sistem", true}, {"pesanan", true}, {"balasan", "ya"}, {"respons", "ok"}});
  }
  eng::Dictionary flags;
  for (size_t i = 0; flags.size() * 5 <= simpanan::NILAI_FLAG_MAKS; ++i) {
    flags.set("flag_" + std::to_string(i), eng::Array{int64_t(1), int64_t(2), int64_t(3)});
  }
  eng::Dictionary suka;
  for (size_t i = 0; i <= simpanan::SELERA_MAKS; ++i) suka.set("barang_" + std::to_string(i), "suka");
  eng::Dictionary selera;
  for (size_t i = 0; i <= simpanan::SELERA_MAKS; ++i) selera.set("warga_" + std::to_string(i), suka);
  eng::Array pending;
  for (size_t i = 0; i <= simpanan::JENIS_MAKS; ++i) pending.push_back(eng::Dictionary{{"toko", "bu_lala"}, {"id", "nasi"}});
  const eng::Dictionary slot{
      {"calendar", eng::Dictionary{{"day", 3}}},
      {"padaro", eng::Dictionary{{"stok", peta(simpanan::JENIS_MAKS + 1, "s")},
                                 {"harga", peta(simpanan::JENIS_MAKS + 1, "h")},
                                 {"peralatan", peta(simpanan::JENIS_MAKS + 1, "p")},
                                 {"rak_matang", peta(simpanan::JENIS_MAKS + 1, "r")}}},
      {"inventory", eng::Dictionary{{"items", peta(simpanan::JENIS_MAKS + 1, "barang_")}}},
      {"penyimpanan", peta(simpanan::JENIS_MAKS + 1, "simpan_")},
      {"sms", eng::Dictionary{{"pesan", pesan}}},
      {"relasi", eng::Dictionary{{"poin", peta(simpanan::JENIS_MAKS + 1, "a")},
                                 {"ngobrol", peta(simpanan::JENIS_MAKS + 1, "b")},
                                 {"hadiah", peta(simpanan::JENIS_MAKS + 1, "c")},
                                 {"terungkap", selera}}},
      {"flags", flags},
      {"laporan", eng::Dictionary{{"relasi", peta(simpanan::JENIS_MAKS + 1, "d")}}},
      {"buff", eng::Dictionary{{"aktif", peta(simpanan::JENIS_MAKS + 1, "e")}}},
      {"order", eng::Dictionary{{"ongkir_hari", peta(simpanan::JENIS_MAKS + 1, "f")}, {"pending", pending}}},
  };
  eng::Serializer ser;
  const std::optional<std::vector<uint8_t>> bytes = ser.encode(slot);
  ASSERT_TRUE(bytes) << ser.last_error();
  ASSERT_TRUE(eng::UserData::write_bytes_direct(SaveGame::path_slot(3), *bytes));
  eng::log::Capture log;
  ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(3)));
  EXPECT_EQ(SmsInbox::pesan.size(), simpanan::PESAN_MAKS);
  EXPECT_EQ(Inventory::ids().size(), simpanan::JENIS_MAKS);
  EXPECT_LE(simpanan::hitung_nilai(GameFlags::flags), simpanan::NILAI_FLAG_MAKS);
  for (const char* bagian : {"pesan", "tas", "penyimpanan", "flag", "pesanan online"}) {
    EXPECT_TRUE(log.contains(bagian)) << bagian;
  }
  EXPECT_TRUE(SaveGame::save(SaveGame::path_slot(3)));
}
