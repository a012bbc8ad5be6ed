#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <thread>
#include <string>
#include <vector>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "engine/config_file.hpp"
#include "engine/log.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "items/buff_makanan.hpp"
#include "items/penyimpanan.hpp"
#include "phone/order_online.hpp"
#include "phone/sms_inbox.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using eng::UserData;

namespace {

std::vector<uint8_t> bytes_of(const eng::Variant& v) {
  eng::Serializer ser;
  return *ser.encode(v);
}

std::span<const uint8_t> teks(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::optional<std::vector<uint8_t>> isi(const std::string& name) {
  return UserData::read_bytes(name);
}

void pindah(const std::string& dari, const std::string& ke) {
  std::filesystem::rename(*UserData::path(dari), *UserData::path(ke));
}

std::vector<std::string> baris_log() {
  std::vector<std::string> out;
  std::string s = UserData::read_text(SaveGame::LOG).value_or("");
  for (size_t pos = 0; pos <= s.size();) {
    size_t end = s.find("\r\n", pos);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(pos, end - pos));
    pos = end + 2;
  }
  return out;
}

class FakeRouter : public SceneRouter {
 public:
  std::optional<TitikSimpan> titik_simpan() const override { return titik; }
  std::optional<TitikSimpan> titik;
};

class CountingShop : public PadaroShop {
 public:
  void _simpan_rak() override { ++simpan; }
  int simpan = 0;
};

class SaveTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
  }
  void set_tanggal(int day, Season s = Season::PANAS, int year = 1, Phase p = Phase::PAGI) {
    cal->pasang_tanggal({day, s, year, p, 3});
  }
  // Every service holds something, as after some days of play.
  void isi_permainan() {
    SaveGame::new_game(PlayerProfile::Gender::COWOK, "  Budi  ");
    set_tanggal(12, Season::CERAH, 1, Phase::SIANG);
    cal->actions_left = 2;
    PlayerProfile::set_outfit("cowo_premium1");
    PlayerProfile::set_jadwal(3, "cowo_premium2");
    PadaroState::kas = PadaroState::kas_rapi(eng::Dictionary{{100, 5}, {5000, 2}, {100000, 1}});
    PadaroState::_kas_siap = true;
    PadaroState::stok = {{"nasi", 12}, {"mnm_teh", 600}};
    PadaroState::etalase = {"nasi", "", "ayam_goreng"};
    PadaroState::mutasi.push_back({"Gaji", 5000, "Tgl 3, Rabu, Pagi Hari", {}});
    PadaroState::total_pendapatan = 123450;
    Inventory::add("bandeng", 3);
    Inventory::add("hadiah_syal");
    Inventory::pancing_aktif = "pancing_karbon";
    SmsInbox::pesan.push_back(eng::Dictionary{{"dari", "Bu Lala"}, {"teks", "Halo"},
                                              {"hari", "Tgl 1, Senin"}, {"dibaca", false},
                                              {"hadiah", eng::Dictionary{}}});
    SmsInbox::_terkirim[0] = true;
    Relationship::tambah("bu_lala", 23);
    Relationship::hari_ngobrol["bu_lala"] = 40;
    Relationship::selera_terungkap["bu_lala"]["bandeng"] = "suka";
    GameFlags::set_flag("intro_warisan");
    GameFlags::set_flag("outfit_beli_cowo_outfit1", 12);
    GameFlags::set_flag("kerja_rumput", eng::Array{1, "x", 2.5});
    DailyReport::catat_masuk("padaro", 9000);
    DailyReport::riwayat.push_back({31, {5000, 2000, 100000}});
    GameSpeed::aktif = true;
    ReviewWarung::daftar.push_back({4, "Enak!"});
    BuffMakanan::aktif["mancing"] = "kafe_teh_manis";
    OrderOnline::pending.push_back({"toko_bangunan", "nampan", 2, 14});
    OrderOnline::ongkir_hari["toko_bangunan"] = 12;
    Penyimpanan::from_dict(eng::Dictionary{{"kangkung", 4}});
  }
  // The whole live state as one comparable value.
  eng::Dictionary keadaan() {
    eng::Dictionary d{{"padaro", PadaroState::to_dict()},  {"items", Inventory::items_ke_dict()},
                      {"pancing", Inventory::pancing_aktif}, {"sms", SmsInbox::to_dict()},
                      {"relasi", Relationship::to_dict()},  {"flags", GameFlags::flags},
                      {"laporan", DailyReport::to_dict()},  {"kecepatan", GameSpeed::to_dict()},
                      {"review", ReviewWarung::to_dict()},  {"buff", BuffMakanan::to_dict()},
                      {"order", OrderOnline::to_dict()},    {"simpan", Penyimpanan::to_dict()},
                      {"jadwal", PlayerProfile::jadwal_ke_dict()},
                      {"gender", int(PlayerProfile::gender)},
                      {"nama", PlayerProfile::panggilan_kustom},
                      {"outfit", PlayerProfile::outfit_cowok},
                      {"kalender", cal->to_dict()}};
    return d;
  }

  GameCalendar* cal = nullptr;
};

TEST_F(SaveTest, EveryServiceRoundTripsThroughASlot) {
  isi_permainan();
  auto router = std::make_unique<FakeRouter>();
  router->titik = SceneRouter::TitikSimpan{"scenes/maps/jalan2", {320.5f, 96.0f}, 6};
  root()->add_child(std::move(router));
  const eng::Dictionary before = keadaan();
  SaveGame::slot = 2;
  ASSERT_TRUE(SaveGame::save());

  std::optional<eng::Variant> raw = eng::Serializer().decode(*isi("save_2.dat"));
  ASSERT_TRUE(raw && raw->is_dictionary());
  const std::vector<eng::Variant> keys = raw->dictionary_ptr()->keys();
  const std::vector<eng::Variant> expected_keys = {
      "version", "gender", "nama", "outfit_cowok", "outfit_cewek", "jadwal_outfit", "calendar",
      "padaro", "inventory", "sms", "relasi", "flags", "laporan", "kecepatan", "review", "buff",
      "order", "penyimpanan", "map", "pos", "dir"};
  EXPECT_EQ(keys, expected_keys);

  SaveGame::new_game(PlayerProfile::Gender::CEWEK);
  SaveGame::from_title = false;
  ASSERT_NE(keadaan(), before);
  std::vector<std::string> signals;
  cal->day_changed.connect([&](int) { signals.push_back("day"); });
  ASSERT_TRUE(SaveGame::load_game());
  EXPECT_EQ(keadaan(), before);
  EXPECT_TRUE(signals.empty());  // loading sets the date without signals
  EXPECT_TRUE(SaveGame::from_title);
  EXPECT_EQ(SaveGame::pending_map, "scenes/maps/jalan2");
  EXPECT_EQ(SaveGame::pending_pos, eng::Vector2(320.5f, 96.0f));
  EXPECT_EQ(SaveGame::pending_dir, 6);
  EXPECT_EQ(SaveGame::alasan_gagal, "");
  EXPECT_EQ(SaveGame::slot, 2);
}

TEST_F(SaveTest, RefusedSavesTouchNoFile) {
  isi_permainan();
  ASSERT_TRUE(SaveGame::save());
  ASSERT_TRUE(SaveGame::save());
  ASSERT_TRUE(UserData::write_bytes_direct("save_1.dat.tmp", teks("sisa lama")));
  const auto slot = isi("save_1.dat"), bak = isi("save_1.dat.bak"), tmp = isi("save_1.dat.tmp");
  GameFlags::set_flag("baru");

  auto* director = root()->make_child<SceneDirector>();
  director->playing = true;
  EXPECT_TRUE(SaveGame::terkunci_adegan());
  EXPECT_FALSE(SaveGame::save());
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  director->playing = false;

  auto* shop = root()->make_child<CountingShop>();
  shop->tutorial = true;
  EXPECT_FALSE(SaveGame::save());
  EXPECT_EQ(shop->simpan, 0);
  EXPECT_EQ(isi("save_1.dat"), slot);
  EXPECT_EQ(isi("save_1.dat.bak"), bak);
  EXPECT_EQ(isi("save_1.dat.tmp"), tmp);

  // Outside the tutorial the open stall and the one closed for a while store their racks.
  shop->tutorial = false;
  auto* kept = root()->make_child<CountingShop>();
  PadaroShop::instance = shop;
  PadaroShop::sedang_jeda = kept;
  EXPECT_TRUE(SaveGame::save());
  EXPECT_EQ(shop->simpan, 1);
  EXPECT_EQ(kept->simpan, 1);
}

TEST_F(SaveTest, BackupRotationAndTheTemporaryFileFallback) {
  isi_permainan();
  ASSERT_TRUE(SaveGame::save());
  const auto first = isi("save_1.dat");
  GameFlags::set_flag("kedua");
  ASSERT_TRUE(SaveGame::save());
  EXPECT_EQ(isi("save_1.dat.bak"), first);
  EXPECT_NE(isi("save_1.dat"), first);
  EXPECT_FALSE(UserData::exists("save_1.dat.tmp"));

  // A slot that is empty, damaged or not a dictionary loads from its temporary file.
  const auto good = isi("save_1.dat");
  for (const std::vector<uint8_t>& broken :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{'P', 'D', 'R', 'S', 1},
        bytes_of(eng::Array{1, 2}), bytes_of(eng::Dictionary{})}) {
    ASSERT_TRUE(UserData::write_bytes_direct("save_1.dat", broken));
    ASSERT_TRUE(UserData::write_bytes_direct("save_1.dat.tmp", *good));
    GameFlags::reset();
    EXPECT_TRUE(SaveGame::load_game());
    EXPECT_TRUE(GameFlags::has("kedua"));
  }
}

TEST_F(SaveTest, LoadFailuresLeaveTheGameAsItWas) {
  isi_permainan();
  const eng::Dictionary before = keadaan();
  EXPECT_FALSE(SaveGame::load_game("save_4.dat"));
  EXPECT_EQ(SaveGame::alasan_gagal, "Simpanan tidak ditemukan.");
  ASSERT_TRUE(UserData::write_bytes_direct("save_4.dat", bytes_of(eng::Array{"bukan", "slot"})));
  EXPECT_FALSE(SaveGame::load_game("save_4.dat"));
  EXPECT_EQ(SaveGame::alasan_gagal, "Simpanan di slot ini rusak atau tidak bisa dibaca.");
  EXPECT_FALSE(SaveGame::load_game("../save_1.dat"));
  EXPECT_EQ(keadaan(), before);
}

TEST_F(SaveTest, FailedWritesAreReportedAsFailures) {
  isi_permainan();
  namespace fs = std::filesystem;
  ASSERT_TRUE(SaveGame::save());
  const auto saved = isi("save_1.dat");
  GameFlags::set_flag("baru");

  // A slot holding a game is never written in place: whatever stops the safe write, the slot
  // stays as it was, and the save says it failed.
  struct Gangguan {
    const char* nama;
    UserData::FailStep langkah;
    int kali;
  };
  for (const Gangguan& g : {Gangguan{"tmp cannot open", UserData::FailStep::OPEN, 1},
                            Gangguan{"short write", UserData::FailStep::WRITE, 1},
                            Gangguan{"sync", UserData::FailStep::SYNC, 1},
                            Gangguan{"close", UserData::FailStep::CLOSE, 1},
                            Gangguan{"full disk", UserData::FailStep::WRITE, 1000}}) {
    UserData::fail_writes(g.langkah, g.kali);
    EXPECT_FALSE(SaveGame::save()) << g.nama;
    UserData::fail_writes(UserData::FailStep::NONE, 0);
    EXPECT_TRUE(isi("save_1.dat") == saved) << g.nama;
    EXPECT_FALSE(UserData::exists("save_1.dat.tmp")) << g.nama;
  }
  fs::create_directory(*UserData::path("save_1.dat.tmp"));
  EXPECT_FALSE(SaveGame::save());
  EXPECT_TRUE(isi("save_1.dat") == saved);
  fs::remove(*UserData::path("save_1.dat.tmp"));

  // A slot held only in its temporary file is not truncated by the next save, even on a full
  // disk.
  pindah("save_1.dat", "save_1.dat.tmp");
  UserData::fail_writes(UserData::FailStep::WRITE, 1000);
  EXPECT_FALSE(SaveGame::save());
  UserData::fail_writes(UserData::FailStep::NONE, 0);
  GameFlags::reset();
  ASSERT_TRUE(SaveGame::load_game());
  EXPECT_FALSE(GameFlags::has("baru"));
  GameFlags::set_flag("baru");

  // A new slot, whose temporary file cannot be made, is written directly; a short write there
  // is a failure, not a success over a truncated slot.
  fs::create_directory(*UserData::path("save_2.dat.tmp"));
  eng::log::Capture capture;
  UserData::fail_next_write(UserData::FailStep::WRITE);
  EXPECT_FALSE(SaveGame::save("save_2.dat"));
  EXPECT_TRUE(capture.contains("SaveGame: gagal menulis save_2.dat.tmp"));
  EXPECT_TRUE(capture.contains("SaveGame: gagal menulis save_2.dat"));
  // (A sync or close that fails leaves a whole slot, which the next save may not write over.)
  UserData::fail_next_write(UserData::FailStep::SYNC);
  EXPECT_FALSE(SaveGame::save("save_2.dat"));
  UserData::remove("save_2.dat");
  UserData::fail_next_write(UserData::FailStep::CLOSE);
  EXPECT_FALSE(SaveGame::save("save_2.dat"));
  UserData::remove("save_2.dat");
  EXPECT_TRUE(SaveGame::save("save_2.dat"));  // the direct write itself works
  EXPECT_TRUE(SaveGame::flag_berkas("save_2.dat", "baru"));
  fs::remove(*UserData::path("save_2.dat.tmp"));

  // The slot cannot be replaced at all: the save fails, and the verified temporary file stays
  // for loading.
  GameFlags::set_flag("paling_baru");
  UserData::remove("save_1.dat");
  fs::create_directory(*UserData::path("save_1.dat"));
  EXPECT_FALSE(SaveGame::save());
  GameFlags::reset();
  ASSERT_TRUE(SaveGame::load_game());
  EXPECT_TRUE(GameFlags::has("paling_baru"));
}

// A failed save names its cause, so the player is not told a tutorial is running when the
// disk is full; an autosave that fails raises one notice a phase, a refusal in a scene none.
TEST_F(SaveTest, AFailedSaveNamesItsCauseAndAFailedAutosaveRaisesOneNoticeAPhase) {
  isi_permainan();
  ASSERT_TRUE(SaveGame::save());
  using G = SaveGame::GagalSimpan;
  struct Kasus {
    const char* nama;
    UserData::FailStep langkah;
    int err;
    G sebab;
  };
  for (const Kasus& k : {Kasus{"full disk", UserData::FailStep::WRITE, 0, G::PENUH},
                         Kasus{"quota", UserData::FailStep::OPEN, EDQUOT, G::PENUH},
                         Kasus{"read-only folder", UserData::FailStep::OPEN, EROFS, G::TERKUNCI},
                         Kasus{"no permission", UserData::FailStep::OPEN, EACCES, G::TERKUNCI},
                         Kasus{"disk error", UserData::FailStep::SYNC, 0, G::LAIN}}) {
    for (const char* slot : {"save_1.dat", "save_4.dat"}) {  // a slot with a game, a new one
      UserData::fail_writes(k.langkah, 1000, 0, k.err);
      EXPECT_FALSE(SaveGame::save(slot)) << k.nama;
      UserData::fail_writes(UserData::FailStep::NONE, 0);
      EXPECT_EQ(SaveGame::gagal_simpan, k.sebab) << k.nama << " " << slot;
      UserData::remove("save_4.dat");
    }
  }
  EXPECT_TRUE(SaveGame::save());
  EXPECT_EQ(SaveGame::gagal_simpan, G::TIDAK);
  EXPECT_STREQ(SaveGame::sebab_gagal(G::PENUH), "ruang penyimpanan perangkat penuh");

  auto* director = root()->make_child<SceneDirector>();
  director->playing = true;
  EXPECT_FALSE(SaveGame::save());
  EXPECT_EQ(SaveGame::gagal_simpan, G::ADEGAN);
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  director->playing = false;
  auto* shop = root()->make_child<CountingShop>();
  shop->tutorial = true;
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  EXPECT_EQ(SaveGame::gagal_simpan, G::TUTORIAL);
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 0) << "a refusal in a scene or the tutorial is no fault";
  shop->tutorial = false;

  UserData::fail_writes(UserData::FailStep::WRITE, 1000);
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 1);
  EXPECT_EQ(SaveGame::gagal_otomatis, G::PENUH);
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 1) << "once a phase";
  set_tanggal(12, Season::CERAH, 1, Phase::MALAM);
  UserData::fail_writes(UserData::FailStep::OPEN, 1000, 0, EACCES);
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  UserData::fail_writes(UserData::FailStep::NONE, 0);
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 2);
  EXPECT_EQ(SaveGame::gagal_otomatis, G::TERKUNCI);
  EXPECT_TRUE(SaveGame::simpan_otomatis());
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 2);
}

// A slot's new name is only safe from a power cut once the folder is synced: a save whose
// folder cannot be synced says it failed, though the slot already holds the new game.
TEST_F(SaveTest, TheSlotsRenameReachesTheDisk) {
  isi_permainan();
  UserData::fail_next_write(UserData::FailStep::FOLDER_SYNC);
  EXPECT_FALSE(SaveGame::save("save_3.dat"));
  EXPECT_FALSE(UserData::exists("save_3.dat.tmp"));
  GameFlags::reset();
  ASSERT_TRUE(SaveGame::load_game("save_3.dat"));
  EXPECT_TRUE(GameFlags::has("intro_warisan"));
  EXPECT_TRUE(SaveGame::save("save_3.dat"));
}

TEST_F(SaveTest, AutosaveGuardsAgainstAnOlderCalendar) {
  set_tanggal(10);
  ASSERT_TRUE(SaveGame::save());
  EXPECT_EQ(SaveGame::hari_total_file("save_1.dat"), 10);
  set_tanggal(9);
  EXPECT_TRUE(SaveGame::simpan_otomatis());
  EXPECT_EQ(SaveGame::hari_total_file("save_1.dat"), 9);
  set_tanggal(10);
  ASSERT_TRUE(SaveGame::save());
  set_tanggal(8);
  const auto slot = isi("save_1.dat");
  EXPECT_FALSE(SaveGame::simpan_otomatis());
  EXPECT_EQ(isi("save_1.dat"), slot);
  std::vector<std::string> log = baris_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("autosave DITOLAK slot 1: file hari-total 10, sekarang 8 (kalender "
                        "mundur?)"),
            std::string::npos);

  // Total days of files: missing, not a slot, no calendar, normalised values.
  EXPECT_EQ(SaveGame::hari_total_file("save_5.dat"), 0);
  UserData::write_bytes_direct("a.dat", bytes_of(eng::Dictionary{{"calendar", eng::Dictionary{}}}));
  EXPECT_EQ(SaveGame::hari_total_file("a.dat"), 0);
  UserData::write_bytes_direct(
      "b.dat", bytes_of(eng::Dictionary{{"calendar", eng::Dictionary{{"year", 2}, {"season", 9},
                                                                     {"day", 0}}}}));
  EXPECT_EQ(SaveGame::hari_total_file("b.dat"), 84 + 56 + 1);
}

TEST_F(SaveTest, RestoringTheSavedDate) {
  std::vector<std::string> signals;
  cal->actions_changed.connect([&](int n) { signals.push_back("actions " + std::to_string(n)); });
  cal->day_changed.connect([&](int d) { signals.push_back("day " + std::to_string(d)); });
  cal->phase_changed.connect([&](Phase p) { signals.push_back("phase " + std::to_string(int(p))); });

  set_tanggal(6, Season::HUJAN, 2, Phase::MALAM);
  cal->actions_left = 1;
  ASSERT_TRUE(SaveGame::save());
  ASSERT_TRUE(SaveGame::load_game());
  SaveGame::pulihkan_kalender();  // the same date: nothing happens
  EXPECT_TRUE(signals.empty());
  EXPECT_TRUE(SaveGame::kalender_dimuat.empty());

  ASSERT_TRUE(SaveGame::load_game());
  cal->reset();  // as a fresh game scene would show it
  SaveGame::pulihkan_kalender();
  EXPECT_EQ(signals, (std::vector<std::string>{"actions 1", "day 6", "phase 2"}));
  EXPECT_EQ(cal->get_total_day(), 84 + 56 + 6);
  std::vector<std::string> log = baris_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("pulihkan: kalender berbeda dari simpanan (kalender 1/0/1 fase 0, "
                        "simpanan 6/2/2 fase 2) -> dipasang ulang"),
            std::string::npos);

  // A slot loaded while no calendar exists keeps its date until one does.
  signals.clear();
  cal->queue_free();
  step();
  ASSERT_EQ(GameCalendar::instance.get(), nullptr);
  ASSERT_TRUE(SaveGame::load_game());
  EXPECT_FALSE(SaveGame::kalender_dimuat.empty());
  SaveGame::pulihkan_kalender();  // no calendar: still kept
  cal = GameCalendar::pastikan(tree());
  SaveGame::pulihkan_kalender();
  EXPECT_EQ(cal->get_total_day(), 84 + 56 + 6);
  EXPECT_EQ(cal->actions_left, 1);

  // A new game never inherits a date loaded before it.
  ASSERT_TRUE(SaveGame::load_game());
  SaveGame::new_game(PlayerProfile::Gender::CEWEK, "Ani");
  EXPECT_TRUE(SaveGame::kalender_dimuat.empty());
  EXPECT_EQ(cal->get_total_day(), 1);
}

// A tampered slot cannot make any total run over: money and counts are held to the game's
// maximum on loading, and the slot panel reads the same drawer.
TEST_F(SaveTest, ATamperedSlotIsHeldToTheGameMaximum) {
  constexpr int64_t BESAR = std::numeric_limits<int64_t>::max();
  constexpr int64_t UANG = simpanan::UANG_MAKS;
  constexpr int64_t JUMLAH = simpanan::JUMLAH_MAKS;
  eng::Dictionary kas;
  for (int64_t p : PadaroState::PECAHAN) kas.set(p, BESAR);
  kas.set(7, BESAR);  // no such note: paid in as change
  const eng::Dictionary tampered{
      {"calendar", eng::Dictionary{{"day", 3}}},
      {"padaro", eng::Dictionary{
                     {"kas", kas},
                     {"saldo_bank", BESAR},
                     {"total_pendapatan", BESAR},
                     {"stok", eng::Dictionary{{"nasi", BESAR}, {"telur", 5}}},
                     {"mutasi", eng::Array{eng::Dictionary{{"teks", "Gaji"}, {"jumlah", -BESAR}}}},
                 }},
      {"inventory", eng::Dictionary{{"items", eng::Dictionary{{"bandeng", BESAR}}}}},
      {"penyimpanan", eng::Dictionary{{"kangkung", BESAR}}},
  };
  ASSERT_TRUE(UserData::write_bytes_direct("save_2.dat", bytes_of(tampered)));
  ASSERT_TRUE(SaveGame::load_game("save_2.dat"));

  for (const auto& [p, n] : PadaroState::kas) EXPECT_EQ(n, JUMLAH) << "note " << p;
  EXPECT_LE(PadaroState::total_kas(), UANG);
  EXPECT_EQ(PadaroState::saldo_bank, UANG);
  EXPECT_EQ(PadaroState::total_pendapatan, UANG);
  ASSERT_EQ(PadaroState::mutasi.size(), 1u);
  EXPECT_EQ(PadaroState::mutasi[0].jumlah, -UANG);
  EXPECT_EQ(PadaroState::stok["nasi"], JUMLAH);
  EXPECT_EQ(PadaroState::stok["telur"], 5);
  EXPECT_EQ(Inventory::count("bandeng"), JUMLAH);
  EXPECT_EQ(Penyimpanan::count("kangkung"), JUMLAH);
  EXPECT_EQ(SaveGame::detail_slot(2).get_int("cash"), PadaroState::total_kas());
  EXPECT_EQ(SaveGame::summary("save_2.dat"), "Tgl 3 Pagi · Cash Rp 188.600.000.000");
}

TEST_F(SaveTest, FieldsOfTheWrongTypeTakeTheirDefaults) {
  isi_permainan();
  eng::Dictionary hostile{
      {"gender", "cowok"},
      {"nama", eng::Array{"x"}},
      {"outfit_cowok", "cewe_premium1"},
      {"outfit_cewek", 7},
      {"jadwal_outfit", "semua"},
      {"calendar", eng::Dictionary{{"day", "lima"}, {"season", 7}, {"year", -3}, {"phase", 1.0}}},
      {"padaro", eng::Array{}},
      {"inventory", eng::Dictionary{{"items", eng::Array{"bandeng"}}, {"pancing", 5}}},
      {"sms", eng::Dictionary{{"pesan", eng::Array{"teks", eng::Dictionary{{"dari", "Mei"}, {"teks", "Halo"}}}},
                              {"terkirim", eng::Dictionary{{"0", true}, {3, true}}}}},
      {"relasi", "semua teman"},
      {"flags", eng::Dictionary{{"ok", true}, {5, true}, {eng::Variant(1.5), "x"}}},
      {"laporan", 3},
      {"kecepatan", eng::Dictionary{{"aktif", "ya"}}},
      {"review", eng::Dictionary{{"daftar", eng::Array{eng::Dictionary{{"bintang", 5}}}}}},
      {"buff", eng::Dictionary{{"aktif", eng::Dictionary{{"mancing", "batu"}}}}},
      {"order", eng::Dictionary{{"pending", eng::Array{eng::Dictionary{{"toko", "t"}}}}}},
      {"penyimpanan", eng::Dictionary{{"a", -2}, {"b", 3}}},
      {"map", 12},
      {"pos", eng::Vector2(NAN, 4)},
      {"dir", 99},
      {"version", "ancient"},
  };
  ASSERT_TRUE(UserData::write_bytes_direct("save_3.dat", bytes_of(hostile)));
  ASSERT_TRUE(SaveGame::load_game("save_3.dat"));
  EXPECT_EQ(PlayerProfile::gender, PlayerProfile::Gender::CEWEK);
  EXPECT_EQ(PlayerProfile::panggilan_kustom, "");
  EXPECT_EQ(PlayerProfile::outfit_cowok, "cowo_biasa");
  EXPECT_EQ(PlayerProfile::outfit_cewek, "cewe_biasa");
  EXPECT_EQ(PlayerProfile::jadwal_cowok, PlayerProfile::Jadwal{});
  EXPECT_EQ(cal->day, 1);
  EXPECT_EQ(cal->season, Season::HUJAN);
  EXPECT_EQ(cal->year, 1);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  PadaroState::reset();
  const eng::Dictionary fresh_stall = PadaroState::to_dict();
  ASSERT_TRUE(SaveGame::load_game("save_3.dat"));
  EXPECT_EQ(PadaroState::to_dict(), fresh_stall);
  EXPECT_TRUE(Inventory::ids().empty());
  EXPECT_EQ(Inventory::pancing_aktif, "bambu");
  EXPECT_EQ(SmsInbox::pesan.size(), 1u);
  EXPECT_EQ(SmsInbox::_terkirim, (std::map<int64_t, bool>{{3, true}}));
  EXPECT_TRUE(Relationship::poin.empty());
  EXPECT_EQ(GameFlags::flags, (eng::Dictionary{{"ok", true}}));
  const eng::Dictionary laporan = DailyReport::to_dict();
  DailyReport::reset();
  EXPECT_EQ(laporan, DailyReport::to_dict());
  EXPECT_FALSE(GameSpeed::aktif);
  EXPECT_TRUE(ReviewWarung::daftar.empty());
  EXPECT_TRUE(BuffMakanan::aktif.empty());
  EXPECT_TRUE(OrderOnline::pending.empty());
  EXPECT_EQ(Penyimpanan::to_dict(), (eng::Dictionary{{"b", 3}}));
  EXPECT_EQ(SaveGame::pending_map, "");
  EXPECT_EQ(SaveGame::pending_pos, eng::Vector2());
  EXPECT_EQ(SaveGame::pending_dir, 2);
}

TEST_F(SaveTest, SlotFilesDeletionAndLegacyMigration) {
  for (int n : {1, 2}) ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(n)));
  EXPECT_EQ(SaveGame::path_slot(0), "save_1.dat");
  EXPECT_EQ(SaveGame::path_slot(7), "save_5.dat");
  ASSERT_TRUE(UserData::copy("save_1.dat", "save.dat"));
  EXPECT_TRUE(SaveGame::has_save(3));  // the legacy file moved into the first free slot
  EXPECT_FALSE(UserData::exists("save.dat"));
  EXPECT_EQ(SaveGame::slot_kosong(), 4);
  EXPECT_FALSE(SaveGame::has_save(7));
  EXPECT_FALSE(SaveGame::has_save(-1));

  for (int n : {4, 5}) ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(n)));
  ASSERT_TRUE(UserData::copy("save_1.dat", "save.dat"));
  EXPECT_EQ(SaveGame::slot_kosong(), 0);
  EXPECT_TRUE(SaveGame::has_save());
  EXPECT_TRUE(UserData::exists("save.dat"));  // nowhere to go: it stays

  // A number that names no slot deletes nothing.
  for (int n : {-1, 6, 99}) {
    EXPECT_FALSE(SaveGame::delete_slot(n)) << n;
    EXPECT_EQ(SaveGame::slot_kosong(), 0) << n;
  }
  EXPECT_TRUE(SaveGame::delete_slot(3));
  EXPECT_EQ(SaveGame::slot_kosong(), 3);
  EXPECT_TRUE(SaveGame::delete_slot(3));  // already gone
  UserData::remove("save.dat");
  EXPECT_TRUE(SaveGame::delete_slot(0));
  EXPECT_FALSE(SaveGame::has_save());

  // The player's deletion takes the name, the backup and the temporary file too.
  ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(2)));
  ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(2)));
  ASSERT_TRUE(UserData::write_bytes_direct("save_2.dat.tmp", teks("x")));
  ASSERT_TRUE(SlotNama::atur(2, "Toko"));
  EXPECT_FALSE(SaveGame::hapus_slot(0));
  EXPECT_TRUE(SaveGame::hapus_slot(2));
  for (const char* f : {"save_2.dat", "save_2.dat.bak", "save_2.dat.tmp"}) {
    EXPECT_FALSE(UserData::exists(f)) << f;
  }
  EXPECT_EQ(SlotNama::ambil(2), "");
  EXPECT_NE(baris_log().back().find("slot 2 DIHAPUS pemain"), std::string::npos);
}

TEST_F(SaveTest, SlotDetailsAreReadWithoutLoading) {
  platform.utc_offset_minutes = 420;
  eng::Dictionary slot{{"calendar", eng::Dictionary{{"day", 5}, {"season", 7}, {"phase", 1}}},
                       {"padaro", eng::Dictionary{{"kas", eng::Dictionary{{5000, 2}, {"100", 3},
                                                                          {25000, 1}}}}}};
  ASSERT_TRUE(UserData::write_bytes_direct("save_2.dat", bytes_of(slot)));
  // 2026-01-01 23:30 UTC is already the 2nd on the player's clock in Western Indonesia.
  const int64_t t = 1767225600 + 23 * 3600 + 30 * 60;
  utimbuf times{t, t};
  ASSERT_EQ(::utime(UserData::path("save_2.dat")->c_str(), &times), 0);
  const int64_t before = PadaroState::total_kas();

  eng::Dictionary d = SaveGame::detail_slot(2);
  EXPECT_EQ(d, (eng::Dictionary{{"ada", true}, {"hari", 5}, {"musim", 2}, {"fase", 1},
                                {"cash", 10000 + 300 + 25000}, {"waktu", "02/01/2026 06:30"}}));
  EXPECT_EQ(PadaroState::total_kas(), before);
  EXPECT_EQ(SaveGame::summary("save_2.dat"), "Tgl 5 Siang · Cash Rp 35.300");
  EXPECT_EQ(SaveGame::detail_slot(3),
            (eng::Dictionary{{"ada", false}, {"hari", 1}, {"musim", 0}, {"fase", 0},
                             {"cash", 0}, {"waktu", ""}}));
  EXPECT_EQ(SaveGame::detail_slot(9).get_bool("ada"), false);
  EXPECT_EQ(SaveGame::summary("save_3.dat"), "");
  ASSERT_TRUE(UserData::write_bytes_direct("save_3.dat", bytes_of(eng::Dictionary{{"x", 1}})));
  EXPECT_EQ(SaveGame::summary("save_3.dat"), "Tgl 1 Pagi · Cash Rp 0");

  // A slot file that loading would refuse, with no backup to come back from, is marked damaged.
  for (const std::vector<uint8_t>& broken :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{'P', 'D', 'R', 'S', 1},
        bytes_of(eng::Array{1, 2}), bytes_of(eng::Dictionary{})}) {
    ASSERT_TRUE(UserData::write_bytes_direct("save_4.dat", broken));
    d = SaveGame::detail_slot(4);
    EXPECT_TRUE(d.get_bool("ada"));
    EXPECT_TRUE(d.get_bool("rusak"));
    EXPECT_EQ(d.get_int("cash"), 0);
  }
  EXPECT_FALSE(SaveGame::detail_slot(2).get_bool("rusak"));
  EXPECT_FALSE(SaveGame::detail_slot(3).get_bool("rusak"));
}

// The slot list, the continue button and a new game see the slot that loading would load: a
// slot held only in its temporary file is a slot; a damaged temporary file alone is none.
TEST_F(SaveTest, ASlotHeldInItsTemporaryFileIsStillASlot) {
  isi_permainan();
  set_tanggal(12, Season::CERAH, 1, Phase::SIANG);
  for (int n : {1, 2}) ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(n)));
  pindah("save_2.dat", "save_2.dat.tmp");
  ASSERT_TRUE(UserData::write_bytes_direct("save_3.dat.tmp", teks("PDRS rusak")));
  ASSERT_TRUE(SaveGame::load_game("save_2.dat"));
  platform.utc_offset_minutes = 420;
  const int64_t t = 1767225600;
  utimbuf times{t, t};
  ASSERT_EQ(::utime(UserData::path("save_2.dat.tmp")->c_str(), &times), 0);

  EXPECT_TRUE(SaveGame::has_save(2));
  EXPECT_FALSE(SaveGame::has_save(3));
  EXPECT_EQ(SaveGame::slot_kosong(), 3);
  const eng::Dictionary d = SaveGame::detail_slot(2);
  EXPECT_TRUE(d.get_bool("ada"));
  EXPECT_EQ(d.get_int("hari"), 12);
  EXPECT_EQ(d.get_int("fase"), 1);
  EXPECT_EQ(d.get_int("cash"), 100500 + 10000);
  EXPECT_EQ(d.get_string("waktu"), "01/01/2026 07:00");
  EXPECT_FALSE(SaveGame::detail_slot(3).get_bool("ada"));

  pindah("save_1.dat", "save_1.dat.tmp");
  ASSERT_TRUE(UserData::remove("save_2.dat.tmp"));
  EXPECT_TRUE(SaveGame::has_save());
  EXPECT_EQ(SaveGame::slot_kosong(), 2);
  // Emptying the slot for a new game takes the temporary file with it.
  EXPECT_TRUE(SaveGame::delete_slot(1));
  EXPECT_FALSE(SaveGame::has_save());
  EXPECT_EQ(SaveGame::slot_kosong(), 1);
}

// The backup copy a save leaves is the last way back: when neither the slot nor its temporary
// file loads, the slot comes back from its backup, says so, and the next save keeps that
// backup rather than backing up the damaged file over it.
TEST_F(SaveTest, ASlotThatWillNotLoadComesBackFromItsBackup) {
  struct Kasus {
    const char* nama;
    std::optional<std::vector<uint8_t>> slot, tmp;  // nullopt: no file
  } kasus[] = {
      {"damaged slot", std::vector<uint8_t>{'P', 'D', 'R', 'S', 1}, std::nullopt},
      {"damaged slot and temporary file", bytes_of(eng::Array{1}), std::vector<uint8_t>{'x'}},
      {"empty slot", std::vector<uint8_t>{}, std::nullopt},
      {"no slot file at all", std::nullopt, std::nullopt},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    SaveGame::hapus_berkas("save_1.dat");
    isi_permainan();
    set_tanggal(7);
    ASSERT_TRUE(SaveGame::save());
    set_tanggal(9);
    ASSERT_TRUE(SaveGame::save());  // day 7 is now the backup
    if (k.slot) {
      ASSERT_TRUE(UserData::write_bytes_direct("save_1.dat", *k.slot));
    } else {
      ASSERT_TRUE(UserData::remove("save_1.dat"));
    }
    if (k.tmp) {
      ASSERT_TRUE(UserData::write_bytes_direct("save_1.dat.tmp", *k.tmp));
    }

    EXPECT_TRUE(SaveGame::has_save(1));
    const eng::Dictionary d = SaveGame::detail_slot(1);
    EXPECT_TRUE(d.get_bool("ada"));
    EXPECT_FALSE(d.get_bool("rusak"));
    EXPECT_TRUE(d.get_bool("cadangan")) << "the panel tells the older copy was restored";
    EXPECT_EQ(d.get_int("hari"), 7);

    SaveGame::new_game(PlayerProfile::Gender::CEWEK);
    ASSERT_TRUE(SaveGame::load_game()) << SaveGame::alasan_gagal;
    EXPECT_EQ(cal->day, 7);
    EXPECT_EQ(PlayerProfile::panggilan_kustom, "Budi");

    set_tanggal(8);
    ASSERT_TRUE(SaveGame::save());
    EXPECT_EQ(SaveGame::hari_total_file("save_1.dat"), 8);
    EXPECT_EQ(SaveGame::hari_total_file("save_1.dat.bak"), 7) << "the good backup stays";
    EXPECT_FALSE(SaveGame::detail_slot(1).get_bool("cadangan"));
  }
  // The player's deletion takes the backup too: nothing comes back.
  ASSERT_TRUE(SaveGame::hapus_slot(1));
  EXPECT_FALSE(SaveGame::has_save(1));
}

TEST_F(SaveTest, TheLogKeepsItsLastSixtyLines) {
  platform.unix_time = 1767225600;  // 07:00 local
  for (int i = 1; i <= 61; ++i) ASSERT_FALSE(SaveGame::hapus_slot(100 + i));
  for (int i = 1; i <= 61; ++i) SaveGame::hapus_slot(i % 5 + 1);
  std::vector<std::string> log = baris_log();
  ASSERT_EQ(log.size(), 60u);
  EXPECT_EQ(log.front(), "2026-01-01 07:00:00  slot 3 DIHAPUS pemain");
  EXPECT_EQ(log.back(), "2026-01-01 07:00:00  slot 2 DIHAPUS pemain");
  std::string raw = *UserData::read_text(SaveGame::LOG);
  EXPECT_NE(raw.back(), '\n');
  EXPECT_EQ(raw.find("\n\r"), std::string::npos);
}

TEST_F(SaveTest, SlotNamesAreCleanedAndHostileFilesRefused) {
  EXPECT_TRUE(SlotNama::atur(3, "  Toko   Bu  Sari  "));
  EXPECT_EQ(SlotNama::ambil(3), "Toko Bu Sari");
  EXPECT_TRUE(SlotNama::atur(4, "abcdefghijklmnopqrstuvwxy"));
  EXPECT_EQ(SlotNama::ambil(4), "abcdefghijklmnopqrst");
  EXPECT_TRUE(SlotNama::atur(3, "   "));
  eng::ConfigFile cfg;
  ASSERT_TRUE(cfg.load(SlotNama::BERKAS));
  EXPECT_FALSE(cfg.has_section_key("nama", "slot_3"));
  EXPECT_TRUE(cfg.has_section_key("nama", "slot_4"));
  EXPECT_FALSE(SlotNama::atur(0, "x"));
  EXPECT_FALSE(SlotNama::atur(6, "x"));
  EXPECT_EQ(SlotNama::ambil(6), "");

  // Names edited by hand or planted: wrong types, endless text, line breaks, bad bytes.
  const std::string huge(100000, 'a');
  ASSERT_TRUE(UserData::write_bytes_direct(
      SlotNama::BERKAS, teks("[nama]\nslot_1 = 5\nslot_2 = \"" + huge +
                             "\"\nslot_3 = \"a\\nb\\tc\"\nslot_4 = [\"x\"]\nslot_5 = \"\\u0007z\"\n")));
  EXPECT_EQ(SlotNama::ambil(1), "");
  EXPECT_EQ(SlotNama::ambil(2), std::string(20, 'a'));
  EXPECT_EQ(SlotNama::ambil(3), "a b c");
  EXPECT_EQ(SlotNama::ambil(4), "");
  EXPECT_EQ(SlotNama::ambil(5), "z");
  ASSERT_TRUE(UserData::write_bytes_direct(SlotNama::BERKAS, teks("[nama\nslot_1 = ")));
  EXPECT_EQ(SlotNama::ambil(1), "");
  EXPECT_TRUE(SlotNama::atur(1, "\xff\xfe" "Baru"));  // a broken file is replaced
  EXPECT_EQ(SlotNama::ambil(1), "\xef\xbf\xbd\xef\xbf\xbd" "Baru");
}

// --- Saves written off the frame ------------------------------------------------------------

using Mode = SaveGame::ModeTulis;

// The frame hands the state over and goes on; callers hear of it in a later frame, in the order
// they saved, and saves that queue up behind a slow write are written once, as the newest.
TEST_F(SaveTest, OffTheFrameCallersHearInALaterFrameInTheOrderTheySaved) {
  isi_permainan();
  ASSERT_TRUE(SaveGame::save());
  SaveGame::atur_mode_tulis(Mode::LATAR);
  std::promise<void> lepas;
  std::shared_future<void> boleh = lepas.get_future().share();
  std::atomic<int> ditulis{0};
  SaveGame::titik_uji_tulis = [boleh, &ditulis](int tahap) {
    if (tahap == 1 && ditulis++ == 0) boleh.wait();  // the first write is held at its start
  };
  std::vector<std::pair<int, bool>> jawaban;
  for (int n = 1; n <= 3; ++n) {
    GameFlags::set_flag("putaran", n);
    EXPECT_TRUE(SaveGame::simpan_lalu([&jawaban, n](bool ok) { jawaban.emplace_back(n, ok); }));
    while (ditulis == 0) std::this_thread::yield();  // the first is on the worker
  }
  SaveGame::ambil_hasil_tulis(tree().frame() + 1);
  EXPECT_TRUE(jawaban.empty()) << "told before its slot was written";
  EXPECT_TRUE(SaveGame::ada_tulis_tertunda());
  lepas.set_value();
  SaveGame::tunggu_tulis();
  EXPECT_EQ(ditulis, 2) << "the two saves waiting behind the first are written once";
  SaveGame::ambil_hasil_tulis(tree().frame());
  EXPECT_TRUE(jawaban.empty()) << "told in the frame that saved";
  SaveGame::ambil_hasil_tulis(tree().frame() + 1);
  EXPECT_EQ(jawaban, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
  EXPECT_FALSE(SaveGame::ada_tulis_tertunda());
  EXPECT_EQ(SaveGame::flag_berkas("save_1.dat", "putaran"), eng::Variant(3));
  // The slot that replaced the first write's is its backup: the older state, never a newer one.
  GameFlags::reset();
  UserData::remove("save_1.dat");
  ASSERT_TRUE(SaveGame::load_game());
  EXPECT_EQ(GameFlags::flags.get("putaran"), eng::Variant(1));
  SaveGame::atur_mode_tulis(Mode::SINKRON);
}

// A write that fails off the frame is reported when its result comes in: the autosave notice,
// setelah(false), the guard against an older calendar in the log. The slot stays as it was.
TEST_F(SaveTest, AWriteThatFailsOffTheFrameIsReportedWhenItsResultComesIn) {
  isi_permainan();
  ASSERT_TRUE(SaveGame::save());
  const auto saved = isi("save_1.dat");
  SaveGame::atur_mode_tulis(Mode::LATAR_TERTIB);
  GameFlags::set_flag("baru");
  UserData::fail_writes(UserData::FailStep::WRITE, 1000);
  std::optional<bool> jawab;
  EXPECT_TRUE(SaveGame::simpan_otomatis()) << "handed over";
  EXPECT_TRUE(SaveGame::simpan_lalu([&jawab](bool ok) { jawab = ok; }));
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 0);
  SaveGame::ambil_hasil_tulis(tree().frame() + 1);  // the next frame waits for them
  UserData::fail_writes(UserData::FailStep::NONE, 0);
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 1);
  EXPECT_EQ(SaveGame::gagal_otomatis, SaveGame::GagalSimpan::PENUH);
  EXPECT_EQ(jawab, false);
  EXPECT_TRUE(isi("save_1.dat") == saved);

  set_tanggal(3);
  EXPECT_TRUE(SaveGame::simpan_otomatis());
  SaveGame::ambil_hasil_tulis(tree().frame() + 1);
  EXPECT_TRUE(isi("save_1.dat") == saved);
  const std::vector<std::string> log = baris_log();
  ASSERT_FALSE(log.empty());
  const std::string ditolak =
      "autosave DITOLAK slot 1: file hari-total " + std::to_string(SaveGame::hari_total_file("save_1.dat"));
  EXPECT_NE(log.back().find(ditolak + ", sekarang 3"), std::string::npos) << log.back();
  EXPECT_EQ(SaveGame::gagal_otomatis_ke, 1) << "a refusal is no fault";
}

// Whatever reads or writes a slot while its autosave is on its way sees the finished write: a
// brand-new slot, whose file appears only at the write's end, is the hardest case.
TEST_F(SaveTest, EveryReaderAndWriterOfASlotSeesTheWriteOnItsWay) {
  isi_permainan();
  ASSERT_TRUE(SaveGame::save());
  const int hari = SaveGame::hari_total_file("save_1.dat");
  struct Kasus {
    const char* nama;
    std::function<void()> periksa;
  };
  const std::string dua = SaveGame::path_slot(2);
  auto putaran = [&] { return SaveGame::flag_berkas(dua, "putaran"); };
  const Kasus kasus[] = {
      {"load", [] {
         GameFlags::reset();
         ASSERT_TRUE(SaveGame::load_game());
         EXPECT_EQ(GameFlags::flags.get("putaran"), eng::Variant(7));
       }},
      {"has_save", [] { EXPECT_TRUE(SaveGame::has_save(2)); }},
      {"slot_kosong", [] { EXPECT_EQ(SaveGame::slot_kosong(), 3); }},
      {"detail_slot", [] {
         const eng::Dictionary d = SaveGame::detail_slot(2);
         EXPECT_TRUE(d.get_bool("ada"));
         EXPECT_FALSE(d.get_bool("rusak"));
       }},
      {"flag_berkas", [&] { EXPECT_EQ(putaran(), eng::Variant(7)); }},
      {"summary", [] { EXPECT_NE(SaveGame::summary(), ""); }},
      {"hari_total_file", [&] { EXPECT_EQ(SaveGame::hari_total_file(dua), hari); }},
      {"cloud meta", [&] { EXPECT_EQ(CloudSave::meta_lokal(dua, 2).get_int("hari_total"), hari); }},
      {"hapus_slot", [&] {
         EXPECT_TRUE(SaveGame::hapus_slot(2));
         SaveGame::tunggu_tulis();
         EXPECT_FALSE(SaveGame::has_save(2)) << "a deleted slot came back";
       }},
      {"delete_slot", [&] {
         EXPECT_TRUE(SaveGame::delete_slot(2));
         SaveGame::tunggu_tulis();
         EXPECT_FALSE(SaveGame::has_save(2));
       }},
      {"save over it", [&] {
         GameFlags::set_flag("putaran", 8);
         ASSERT_TRUE(SaveGame::save());
         EXPECT_EQ(putaran(), eng::Variant(8)) << "the earlier state landed over the later";
       }},
      {"cloud restore", [&] {
         ASSERT_TRUE(SaveGame::_tulis_aman(dua, eng::Dictionary{{"flags", eng::Dictionary{{"putaran", 9}}}}));
         EXPECT_EQ(putaran(), eng::Variant(9));
       }},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    SaveGame::slot = 2;
    SaveGame::atur_mode_tulis(Mode::LATAR);
    // Slow steps: a reader that did not wait would find no slot 2 at all.
    SaveGame::titik_uji_tulis = [](int tahap) {
      if (tahap == 1 || tahap == 3) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    };
    GameFlags::set_flag("putaran", 7);
    ASSERT_TRUE(SaveGame::simpan_otomatis());
    k.periksa();
    SaveGame::atur_mode_tulis(Mode::SINKRON);
    SaveGame::titik_uji_tulis = nullptr;
    SaveGame::hapus_berkas(dua);
  }
}

// A save killed at any moment, from each starting state, leaves a slot that loads and is never
// older than the last save that reported success.
enum class AwalBunuh { BIASA, TMP_SAJA, TMP_GAGAL, DISK_PENUH };

struct BarisBunuh {
  const char* nama;
  AwalBunuh awal;
  bool latar = false;  // written off the frame: "success" is the answer in a later frame
};

// What the child does before its n-th save, to put the slot's files in the row's state.
void siapkan_simpan(AwalBunuh awal, int n) {
  switch (awal) {
    case AwalBunuh::BIASA:
      break;
    case AwalBunuh::TMP_SAJA:  // the last save was cut short after its check, before its rename
      if (UserData::exists("save_1.dat")) pindah("save_1.dat", "save_1.dat.tmp");
      break;
    case AwalBunuh::TMP_GAGAL:  // every other temporary file cannot even be opened
      if (n % 2) UserData::fail_next_write(UserData::FailStep::OPEN);
      break;
    case AwalBunuh::DISK_PENUH:  // every other save meets a disk that refuses every write
      UserData::fail_writes(UserData::FailStep::WRITE, n % 2 ? 1000 : 0);
      break;
  }
}

TEST_F(SaveTest, AKilledSaveNeverLosesTheLastGoodSave) {
  isi_permainan();
  for (int i = 0; i < 1000; ++i) Inventory::add("barang_" + std::to_string(i), i + 1);
  GameFlags::set_flag("putaran", 0);
  ASSERT_TRUE(SaveGame::save());
  // The child's last save that returned true, seen by the parent after the kill.
  void* bersama = ::mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(bersama, MAP_FAILED);
  auto* terakhir = static_cast<volatile int64_t*>(bersama);

  const BarisBunuh baris[] = {
      {"biasa", AwalBunuh::BIASA},
      {"hanya tmp", AwalBunuh::TMP_SAJA},
      {"tmp tidak bisa ditulis", AwalBunuh::TMP_GAGAL},
      {"disk penuh", AwalBunuh::DISK_PENUH},
      {"di latar", AwalBunuh::BIASA, true},
  };
  eng::RandomNumberGenerator rng;
  rng.seed(77);
  int64_t dimuat = 0;
  for (const BarisBunuh& b : baris) {
    for (int round = 0; round < 20; ++round) {
      *terakhir = dimuat;
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        if (b.latar) SaveGame::atur_mode_tulis(SaveGame::ModeTulis::LATAR);
        for (int n = static_cast<int>(dimuat) + 1; n < 1000000; ++n) {
          siapkan_simpan(b.awal, n);
          GameFlags::set_flag("putaran", n);
          if (!b.latar) {
            if (SaveGame::save()) *terakhir = n;
            continue;
          }
          // Frame after frame, as the game hands over its autosaves.
          SaveGame::simpan_lalu([terakhir, n](bool ok) {
            if (ok) *terakhir = n;
          });
          SaveGame::ambil_hasil_tulis(std::numeric_limits<uint64_t>::max());
        }
        ::_exit(0);
      }
      ::usleep(static_cast<useconds_t>(rng.randi_range(0, 120000)));
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);

      GameFlags::reset();
      ASSERT_TRUE(SaveGame::load_game()) << b.nama << ", round " << round;
      dimuat = GameFlags::flags.get("putaran").as_int();
      EXPECT_GE(dimuat, *terakhir) << b.nama << ", round " << round;
      EXPECT_EQ(Inventory::count("barang_999"), 1000);
    }
  }
  ::munmap(bersama, sizeof(int64_t));
}

}  // namespace
