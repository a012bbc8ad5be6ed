// Loading a slot in play: refused (and the game untouched) while the player is between maps, in
// a cutscene or a dialogue, or when the file is missing or damaged; otherwise every service comes
// from the file, the calendar is announced before the map changes, the phase autosave writes the
// current slot, and the player lands on the saved map, spot and facing.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/camera2d.hpp"
#include "engine/engine.hpp"
#include "engine/map_builder.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/task.hpp"
#include "engine/user_data.hpp"
#include "items/buff_makanan.hpp"
#include "items/outfit_data.hpp"
#include "items/penyimpanan.hpp"
#include "main/main.hpp"
#include "phone/order_online.hpp"
#include "phone/sms_acak.hpp"
#include "phone/sms_inbox.hpp"
#include "save/save_game.hpp"
#include "shell/dev_tools.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/review_warung.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"
#include "weather/world_classes.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using eng::Vector2;

namespace {

constexpr const char* SLOT_DEV = "dev_slot_1.dat";
// Off jalan1's walkable grid, far from its spawns: only the nearest-walkable rule lands it.
const Vector2 POS_SIMPAN{-100, 860};

// Day 12 of the clear season, year 2, midday with two actions left, on jalan1 facing up-left.
eng::Dictionary isi_slot(const std::string& map = "scenes/maps/jalan1") {
  eng::Dictionary d{
      {"version", SaveGame::VERSION},
      {"gender", 0},
      {"nama", "Budi"},
      {"calendar", eng::Dictionary{{"day", 12}, {"season", 1}, {"phase", 1}, {"year", 2}, {"actions_left", 2}}},
      {"inventory", eng::Dictionary{{"items", eng::Dictionary{{"ikan_lele", 4}}}}},
      {"flags", eng::Dictionary{{"dari_slot", true}}},
      {"pos", POS_SIMPAN},
      {"dir", 5},
  };
  if (!map.empty()) d.set("map", map);
  return d;
}

// Everything a load could change, as one value.
eng::Dictionary keadaan() {
  eng::Dictionary d;
  d.set("gender", static_cast<int>(PlayerProfile::gender));
  d.set("nama", PlayerProfile::panggilan_kustom);
  d.set("outfit", PlayerProfile::outfit_aktif());
  d.set("jadwal", PlayerProfile::jadwal_ke_dict());
  d.set("calendar", GameCalendar::instance->to_dict());
  d.set("padaro", PadaroState::to_dict());
  d.set("items", Inventory::items_ke_dict());
  d.set("pancing", Inventory::pancing_aktif);
  d.set("sms", SmsInbox::to_dict());
  d.set("relasi", Relationship::to_dict());
  d.set("flags", GameFlags::flags);
  d.set("laporan", DailyReport::to_dict());
  d.set("kecepatan", GameSpeed::to_dict());
  d.set("review", ReviewWarung::to_dict());
  d.set("buff", BuffMakanan::to_dict());
  d.set("order", OrderOnline::to_dict());
  d.set("penyimpanan", Penyimpanan::to_dict());
  d.set("slot", SaveGame::slot);
  d.set("from_title", SaveGame::from_title);
  d.set("pending_map", SaveGame::pending_map);
  if (auto t = SceneRouter::instance->titik_simpan()) {
    d.set("map", t->map);
    d.set("pos", t->pos);
    d.set("dir", t->dir);
  }
  return d;
}

class DevToolsTest : public padaro_test::TestGame {
 public:
  // The table cases below set the scene up through these.
  using TestGame::root;
  using TestGame::step;

 protected:
  void SetUp() override {
    TestGame::SetUp();
    router = siapkan_dunia();
    auto main = Main::build();
    tree().change_scene_to(std::move(main), Main::SCENE);
    step();
    player = router->player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(router->current_map(), nullptr);
    cal = GameCalendar::instance.get();

    cal->actions_changed.connect([this](int n) { catat("actions:" + std::to_string(n)); });
    cal->day_changed.connect([this](int d) { catat("day:" + std::to_string(d)); });
    cal->phase_changed.connect([this](Phase p) { catat("phase:" + std::to_string(static_cast<int>(p))); });
    router->map_changed.connect([this](GameMap* m) { catat("map:" + m->scene_path()); });
  }
  void TearDown() override {
    PadaroShop::sedang_jeda.reset();
    TestGame::TearDown();
  }

  void catat(std::string e) {
    events.push_back(std::move(e));
    frames.push_back(eng::Engine::process_frames());
  }
  // A stall closed for a while in this phase, kept aside as the stall does until it is resumed.
  eng::NodeRef<PadaroShop> jeda_warung() {
    auto* shop = root()->make_child<PadaroShop>();
    PadaroShop::instance.reset();
    shop->kunci_jeda = PadaroState::kunci_fase();
    PadaroShop::sedang_jeda = shop;
    return eng::NodeRef<PadaroShop>(shop);
  }
  static void tulis(const std::string& path, const eng::Dictionary& d) {
    ASSERT_TRUE(SaveGame::_tulis_aman(path, d));
    eng::UserData::remove(path + ".bak");
  }

 public:
  SceneRouter* router = nullptr;
  Player* player = nullptr;
  GameCalendar* cal = nullptr;
  std::vector<std::string> events;
  std::vector<uint64_t> frames;
};

struct Tolakan {
  const char* nama;
  void (*siapkan)(DevToolsTest&);
  const char* path;
  const char* alasan;
};

void PrintTo(const Tolakan& k, std::ostream* os) { *os << k.nama; }

class DevToolsTolakTest : public DevToolsTest, public ::testing::WithParamInterface<Tolakan> {};

TEST_P(DevToolsTolakTest, LeavesTheRunningGameAsItWas) {
  const Tolakan& k = GetParam();
  tulis(SLOT_DEV, isi_slot());
  eng::NodeRef<PadaroShop> warung = jeda_warung();
  k.siapkan(*this);
  if (HasFatalFailure()) return;
  GameMap* map = router->current_map();
  const eng::Dictionary sebelum = keadaan();
  // Left over from an earlier failed load: a refusal must not show it again.
  SaveGame::alasan_gagal = SaveGame::PESAN_RUSAK;
  events.clear();

  EXPECT_FALSE(DevTools::muat_path(k.path));
  EXPECT_EQ(SaveGame::alasan_gagal, k.alasan);
  EXPECT_TRUE(events.empty()) << events.front();
  EXPECT_EQ(router->current_map(), map);
  EXPECT_TRUE(keadaan() == sebelum);
  EXPECT_EQ(PadaroShop::sedang_jeda.get(), warung.get());
  step();
  EXPECT_TRUE(warung);
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(1)));  // nothing was autosaved
}

INSTANTIATE_TEST_SUITE_P(
    Kasus, DevToolsTolakTest,
    ::testing::Values(
        Tolakan{"DoorTransfer",
                [](DevToolsTest& t) {
                  eng::spawn(*t.router, t.router->transfer("scenes/maps/jalan2", "", "", true));
                  ASSERT_TRUE(t.router->busy);
                },
                SLOT_DEV, ""},
        Tolakan{"Cutscene", [](DevToolsTest&) { SceneDirector::instance->playing = true; }, SLOT_DEV, ""},
        Tolakan{"Dialogue",
                [](DevToolsTest& t) {
                  DialogueBox* box = DialogueBox::instance.get();
                  if (!box) box = t.root()->make_child<DialogueBox>();
                  DialogueData data;
                  data.entries.emplace_back();
                  data.entries.back().lines = {"Sebentar, ya."};
                  eng::spawn(*box, box->start(std::move(data)));
                  t.step();
                  ASSERT_TRUE(DialogueBox::is_active());
                },
                SLOT_DEV, DevTools::PESAN_DIALOG},
        Tolakan{"MissingFile", [](DevToolsTest&) {}, "save_4.dat", ""},
        Tolakan{"DamagedFile",
                [](DevToolsTest&) {
                  const std::string sampah = "bukan simpanan";
                  ASSERT_TRUE(eng::UserData::write_bytes_direct(
                      "save_2.dat", std::span(reinterpret_cast<const uint8_t*>(sampah.data()), sampah.size())));
                },
                "save_2.dat", SaveGame::PESAN_RUSAK}),
    [](const ::testing::TestParamInfo<Tolakan>& info) { return std::string(info.param.nama); });

TEST_F(DevToolsTest, LoadsEveryServiceAndLandsThePlayerOnTheSavedSpot) {
  tulis(SLOT_DEV, isi_slot());
  SaveGame::slot = 3;
  eng::NodeRef<PadaroShop> warung = jeda_warung();
  eng::Camera2D* cam = player->camera();
  ASSERT_NE(cam, nullptr);

  ASSERT_TRUE(DevTools::muat_path(SLOT_DEV));
  // The shift left closed belonged to the old game.
  EXPECT_FALSE(PadaroShop::sedang_jeda);
  EXPECT_TRUE(SaveGame::alasan_gagal.empty());
  EXPECT_EQ(PlayerProfile::gender, PlayerProfile::Gender::COWOK);
  EXPECT_EQ(PlayerProfile::panggilan_kustom, "Budi");
  EXPECT_EQ(Inventory::count("ikan_lele"), 4);
  EXPECT_TRUE(GameFlags::has("dari_slot"));
  EXPECT_EQ(cal->day, 12);
  EXPECT_EQ(cal->season, Season::CERAH);
  EXPECT_EQ(cal->year, 2);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  EXPECT_EQ(cal->actions_left, 2);
  EXPECT_EQ(SaveGame::slot, 3);  // a developer slot does not become the current slot
  EXPECT_TRUE(SaveGame::from_title);
  EXPECT_TRUE(SaveGame::pending_map.empty());
  // The sheet of the loaded player, not the one the game started with.
  EXPECT_EQ(player->sprite()->sprite_frames(),
            eng::SpriteFrames::load(OutfitData::frames_path(PlayerProfile::outfit_aktif())));

  GameMap* map = router->current_map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->scene_path(), "scenes/maps/jalan1");
  EXPECT_EQ(player->parent(), map);
  const Vector2 tujuan = map->titik_walkable_terdekat(POS_SIMPAN);
  EXPECT_NE(tujuan, POS_SIMPAN);
  EXPECT_EQ(player->global_position(), tujuan);
  EXPECT_EQ(player->dir_index, 5);
  EXPECT_EQ(player->sprite()->animation().rfind("idle", 0), 0u) << player->sprite()->animation();
  // Snapped: the view does not glide over from the spawn the map put the player on first.
  const Vector2 pandang = cam->get_screen_center_position();
  step();
  EXPECT_LT(cam->get_screen_center_position().distance_to(pandang), 0.5f);
  EXPECT_FALSE(warung);
}

// A slot saved on the evening of the kite fight (day 12 of the clear season), after the contest,
// with the player sent to bed: loaded in place it comes back as it would from the title. The
// event's flags stay as saved, the day's and the eve's announcements are not sent again and the
// day's random message is not drawn a second time.
TEST_F(DevToolsTest, ALoadInPlaceOnAnEventDayBeginsNoDayAgain) {
  eng::Dictionary slot = isi_slot();
  eng::Dictionary kalender = slot.get_dictionary("calendar");
  kalender.set("phase", 2);
  slot.set("calendar", kalender);
  slot.set("flags", eng::Dictionary{{"intro_warisan", true},
                                    {EventKampung::FLAG_PASCA, true},
                                    {EventKampung::FLAG_WAJIB_TIDUR, true}});
  const eng::Array pesan{eng::Dictionary{{"dari", EventDirector::PENGIRIM},
                                         {"teks", "Adu Layangan sudah dimulai di lapangan."},
                                         {"hari", "Tgl 12, Sabtu"},
                                         {"dibaca", true},
                                         {"hadiah", eng::Dictionary{}}}};
  slot.set("sms", eng::Dictionary{{"pesan", pesan}});
  // The inbox as that day left it: the messages due by then already sent. Bu Lala knows the
  // player well enough to send a random message, and the generator is set so that a roll now
  // would send one.
  SaveGame::muat_data(slot);
  SmsInbox::instance->check();
  Relationship::tambah("bu_lala", 40);
  slot.set("sms", SmsInbox::to_dict());
  slot.set("relasi", Relationship::to_dict());
  SaveGame::slot = 2;
  tulis(SaveGame::path_slot(2), slot);
  const eng::Dictionary sms_dimuat = SmsInbox::to_dict();
  uint64_t benih = 1;
  while (eng::RandomNumberGenerator(benih).randf() > SmsAcak::PELUANG) ++benih;
  eng::seed_global(benih);

  ASSERT_TRUE(DevTools::muat_path(SaveGame::path_slot(2)));
  step(3);
  EXPECT_TRUE(GameFlags::has(EventKampung::FLAG_PASCA));
  EXPECT_TRUE(GameFlags::has(EventKampung::FLAG_WAJIB_TIDUR));
  EXPECT_EQ(SmsInbox::to_dict(), sms_dimuat) << "no message sent again";
  EXPECT_EQ(cal->phase, Phase::MALAM);
}

TEST_F(DevToolsTest, CalendarIsAnnouncedBeforeTheMapChangesInOneFrame) {
  tulis(SLOT_DEV, isi_slot());
  ASSERT_TRUE(DevTools::muat_path(SLOT_DEV));
  EXPECT_EQ(events, (std::vector<std::string>{"actions:2", "day:12", "phase:1", "map:scenes/maps/jalan1"}));
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames.front(), frames.back());
}

TEST_F(DevToolsTest, ASlotWithNoDateStartsOnTheFirstMorningNotOnTheRunningDate) {
  eng::Dictionary isi = isi_slot();
  isi.erase("calendar");
  tulis(SLOT_DEV, isi);
  cal->pasang_tanggal({.day = 20, .season = Season::HUJAN, .year = 3, .phase = Phase::MALAM, .actions_left = 1});
  ASSERT_EQ(cal->day, 20);

  ASSERT_TRUE(DevTools::muat_path(SLOT_DEV));
  EXPECT_EQ(cal->day, 1);
  EXPECT_EQ(cal->season, Season::PANAS);
  EXPECT_EQ(cal->year, 1);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  EXPECT_EQ(cal->actions_left, cal->jatah_action());
  EXPECT_TRUE(GameFlags::has("dari_slot"));
}

class DevToolsTanpaPetaTest : public DevToolsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DevToolsTanpaPetaTest, LeavesThePlayerWhereItStands) {
  tulis(SLOT_DEV, isi_slot(GetParam()));
  GameMap* map = router->current_map();
  const Vector2 pos = player->global_position();
  events.clear();

  ASSERT_TRUE(DevTools::muat_path(SLOT_DEV));
  EXPECT_EQ(router->current_map(), map);
  EXPECT_EQ(player->parent(), map);
  EXPECT_EQ(player->global_position(), pos);
  EXPECT_EQ(events, (std::vector<std::string>{"actions:2", "day:12", "phase:1"}));
  EXPECT_EQ(cal->day, 12);
  EXPECT_TRUE(GameFlags::has("dari_slot"));
  EXPECT_TRUE(SaveGame::pending_map.empty());
}

// No saved map, and a saved map that no longer exists.
INSTANTIATE_TEST_SUITE_P(Kasus, DevToolsTanpaPetaTest, ::testing::Values("", "scenes/maps/tidak_ada"));

struct Autosave {
  const char* nama;
  int hari_di_slot;  // days the current slot's file is ahead of the loaded day; -1: no file
};

void PrintTo(const Autosave& k, std::ostream* os) { *os << k.nama; }

class DevToolsAutosaveTest : public DevToolsTest, public ::testing::WithParamInterface<Autosave> {};

// A developer slot loaded in play is a test bench, not the player's game: neither the map and
// phase autosaves nor any other save without a chosen file writes it over the current slot.
// Only the player's own save into a slot from the settings does.
TEST_P(DevToolsAutosaveTest, ADeveloperSlotIsNeverAutosavedOverARegularSlot) {
  const Autosave& k = GetParam();
  const int dimuat = (2 - 1) * GameCalendar::DAYS_PER_YEAR + 1 * GameCalendar::DAYS_PER_SEASON + 12;
  SaveGame::slot = 2;
  if (k.hari_di_slot >= 0) {
    tulis(SaveGame::path_slot(2),
          eng::Dictionary{{"calendar", eng::Dictionary{{"day", 12 + k.hari_di_slot}, {"season", 1}, {"year", 2}}}});
  }
  const std::optional<std::vector<uint8_t>> sebelum = eng::UserData::read_bytes(SaveGame::path_slot(2));
  tulis(SLOT_DEV, isi_slot());

  ASSERT_TRUE(DevTools::muat_path(SLOT_DEV));
  step();
  cal->advance_phase();
  step(2);
  EXPECT_FALSE(SaveGame::save());
  EXPECT_EQ(eng::UserData::read_bytes(SaveGame::path_slot(2)), sebelum);
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(2) + ".bak"));
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(1)));

  ASSERT_TRUE(SaveGame::simpan_ke_slot(3)) << "the player's own choice of slot";
  EXPECT_EQ(SaveGame::slot, 3);
  EXPECT_EQ(SaveGame::hari_total_file(SaveGame::path_slot(3)), dimuat);
  cal->advance_phase();
  step(2);
  EXPECT_EQ(SaveGame::hari_total_file(SaveGame::path_slot(3)), dimuat + 1) << "now the player's game";
  EXPECT_EQ(eng::UserData::read_bytes(SaveGame::path_slot(2)), sebelum);
}

INSTANTIATE_TEST_SUITE_P(Kasus, DevToolsAutosaveTest,
                         ::testing::Values(Autosave{"NoFile", -1}, Autosave{"OneDayAhead", 1},
                                           Autosave{"TenDaysAhead", 10}),
                         [](const ::testing::TestParamInfo<Autosave>& info) { return std::string(info.param.nama); });

}  // namespace
