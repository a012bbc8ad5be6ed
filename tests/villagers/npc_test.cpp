// Villager placements: when a placement is in the world (schedule, days off, first day, village
// events, the builder's work, rain, availability, a talk in between), how it picks where to go,
// and how cutscenes take it over and give it back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "stall/padaro_level2.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_waypoint.hpp"
#include "villagers/palu_bangun.hpp"
#include "villagers/speech_bubble.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"

using namespace padaro;

namespace {

class NpcTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // The event, calendar and map must be there before a placement enters the tree, because it
    // decides on its presence at that moment.
    EventKampung::set_records({acara()});
    cal = GameCalendar::pastikan(tree());
    map = root()->make_child<GameMap>();
    layer = map->make_child<eng::Node2D>("NPC");
  }
  void TearDown() override {
    EventKampung::reset();
    Cuaca::reset();
    TestGame::TearDown();
  }
  // The kite contest on day 17 of the first season, morning and midday; pak_damar hosts.
  static EventKampung acara() {
    EventKampung e;
    e.id = "adu_layangan";
    e.musim = 0;
    e.hari = 17;
    e.peluang_hadir = 0.0;  // only the host attends
    e.map_event = "scenes/maps/lapangan_layangan";
    return e;
  }
  // Writes the fields directly, which is enough before a placement enters. Tests that need one
  // already in the world to react call set_phase or perbarui_kehadiran.
  void tanggal(int hari, Phase fase) {
    cal->day = hari;
    cal->phase = fase;
  }
  // The layer takes ownership and the returned pointer is for the test's use. The placement has
  // already decided its presence with default settings, so a later change to hadir_saat needs
  // perbarui_kehadiran.
  NPC* tempatkan(const std::string& id, eng::Vector2 at = {200, 200}) {
    auto n = std::make_unique<NPC>(id.empty() ? "Warga" : id);
    n->npc_id = id;
    n->set_position(at);  // the home point is where it enters the map
    return layer->add_child(std::move(n));
  }

  GameCalendar* cal = nullptr;
  GameMap* map = nullptr;
  eng::Node2D* layer = nullptr;
};

// Each case builds a fresh placement on a fresh map and reads the decision on entering.
TEST_F(NpcTest, PresenceFollowsScheduleEventsBuilderRainAndAvailability) {
  struct Case {
    const char* what;
    std::string id = "";
    // One bit per phase: 1 is morning, 2 midday, 4 night.
    int hadir_saat = NPC::SEMUA_FASE;
    // One bit per weekday from Monday: Friday is the fifth, so 1 << 4 = 16. Day 5 is a Friday and
    // falls on that bit; day 6 does not.
    int libur_hari = 0;
    int mulai_hari = 1;
    int hari = 1;  // day 1 is a Monday
    Phase fase = Phase::PAGI;
    std::string event_map = "";
    bool dalam = false;
    bool hujan = false;
    bool bangun = false;       // the stall's build is under way
    bool kerja_joko = false;   // the builder's work placement
    std::string flag = "";
    bool pasca = false;  // the evening gathering after the contest
    bool hadir = true;
  };
  const std::vector<Case> cases = {
      {.what = "no phases: never", .id = "rani", .hadir_saat = 0, .hadir = false},
      {.what = "morning only, at midday", .id = "rani", .hadir_saat = 1, .fase = Phase::SIANG, .hadir = false},
      {.what = "night bit at night", .id = "rani", .hadir_saat = 4, .fase = Phase::MALAM},
      {.what = "Friday off on a Friday", .id = "mei", .libur_hari = 16, .hari = 5, .hadir = false},
      {.what = "Friday off on a Saturday", .id = "mei", .libur_hari = 16, .hari = 6},
      {.what = "from day 10, on day 9", .id = "rani", .mulai_hari = 10, .hari = 9, .hadir = false},
      {.what = "from day 10, on day 10", .id = "rani", .mulai_hari = 10, .hari = 10},
      {.what = "host on his event's field, off schedule", .id = "pak_damar", .hadir_saat = 0, .hari = 17,
       .event_map = "adu_layangan"},
      {.what = "host elsewhere during his event", .id = "pak_damar", .hari = 17, .hadir = false},
      {.what = "non-attendee elsewhere during the event", .id = "rani", .hari = 17},
      {.what = "non-attendee on the event field", .id = "rani", .hari = 17, .event_map = "adu_layangan",
       .hadir = false},
      {.what = "host on the field at night after the contest", .id = "pak_damar", .hari = 17, .fase = Phase::MALAM,
       .event_map = "adu_layangan", .pasca = true},
      {.what = "host on the field at night without a gathering", .id = "pak_damar", .hari = 17,
       .fase = Phase::MALAM, .event_map = "adu_layangan", .hadir = false},
      {.what = "event field on another day", .id = "pak_damar", .hari = 16, .event_map = "adu_layangan",
       .hadir = false},
      {.what = "builder at the stall while building, at night", .id = "joko", .hadir_saat = 1, .hari = 1,
       .fase = Phase::MALAM, .bangun = true, .kerja_joko = true},
      {.what = "builder's shop while building", .id = "joko", .bangun = true, .hadir = false},
      {.what = "builder at the stall without a build", .id = "joko", .kerja_joko = true, .hadir = false},
      {.what = "builder's shop without a build", .id = "joko"},
      {.what = "rain keeps her home outdoors", .id = "rani", .hujan = true, .hadir = false},
      {.what = "rain indoors", .id = "rani", .dalam = true, .hujan = true},
      {.what = "the fisherman goes out in rain", .id = "pak_yanto", .hujan = true},
      {.what = "anonymous villager in rain", .id = "", .hujan = true, .hadir = false},
      {.what = "not yet available", .id = "laras", .hadir = false},
      {.what = "available once her flag is set", .id = "laras", .flag = "laras_terbuka"},
  };
  for (const Case& c : cases) {
    // Also ends a build begun by the case before: "builder at the stall without a build" comes
    // right after one that starts a build, and nothing else in the loop would stop it.
    GameFlags::reset();
    if (!c.flag.empty()) GameFlags::set_flag(c.flag);
    if (c.pasca) GameFlags::set_flag(EventKampung::FLAG_PASCA, std::string("adu_layangan"));
    tanggal(c.hari, c.fase);
    if (c.bangun) PadaroLevel2::mulai_pembangunan();
    // Rain stays the forced kind throughout and takes effect only while forcing is on, so a case
    // without rain must switch the forcing off again.
    Cuaca::paksa_aktif = c.hujan;
    Cuaca::paksa = Cuaca::Jenis::HUJAN;
    map->event_id = c.event_map;
    map->suasana = c.dalam ? GameMap::Suasana::DALAM_RUANGAN : GameMap::Suasana::LUAR;
    // Built by hand and not through tempatkan, since each field must be set before add_child
    // triggers the decision.
    auto n = std::make_unique<NPC>();
    n->npc_id = c.id;
    n->hadir_saat = c.hadir_saat;
    n->libur_hari = c.libur_hari;
    n->mulai_hari = c.mulai_hari;
    n->hanya_saat_bangun = c.kerja_joko;
    NPC* npc = layer->add_child(std::move(n));
    EXPECT_EQ(npc->present, c.hadir) << c.what;
    EXPECT_EQ(npc->is_visible(), c.hadir) << c.what;
    EXPECT_EQ(npc->is_in_group(Interactable::GROUP), c.hadir) << c.what;
    EXPECT_EQ(npc->is_in_group(Character2D::GROUP), c.hadir) << c.what;
    layer->remove_child(npc);
  }
}

TEST_F(NpcTest, PhaseChangeFadesOutButWaitsForTheEndOfATalk) {
  tanggal(1, Phase::PAGI);
  NPC* rani = tempatkan("rani");
  rani->hadir_saat = 1;
  rani->perbarui_kehadiran(false);
  ASSERT_TRUE(rani->present);

  rani->mulai_bicara();
  // The change falls due in mid-talk; the sixty steps show that leaving is held back and not
  // merely late.
  cal->set_phase(Phase::SIANG);
  step(60);
  EXPECT_TRUE(rani->present);
  EXPECT_TRUE(rani->is_visible());
  EXPECT_EQ(rani->state, NPC::State::TALK);

  rani->selesai_bicara();
  // Presence and the interaction group go at once when the talk ends, before any frame runs; only
  // the picture lingers for the fade.
  EXPECT_FALSE(rani->present);
  EXPECT_FALSE(rani->is_in_group(Interactable::GROUP));
  EXPECT_TRUE(rani->is_visible());  // fading
  run_seconds(rani->lama_fade + 0.2);
  EXPECT_FALSE(rani->is_visible());

  // Back the next morning, at once at home with its start pause.
  cal->set_phase(Phase::PAGI);
  EXPECT_TRUE(rani->present);
  EXPECT_EQ(rani->position(), eng::Vector2(200, 200));
  // No frame has run since the phase change, so the start pause is still whole and can be compared
  // exactly.
  EXPECT_DOUBLE_EQ(rani->timer(), rani->start_delay);
  run_seconds(rani->lama_fade + 0.2);
  EXPECT_FLOAT_EQ(rani->modulate().a, 1.0f);
}

TEST_F(NpcTest, WithNowhereToGoAVillagerStaysAndChecksAgainEverySecond) {
  // None of them has a route: standing still needs none, and the two others find no waypoints.
  // Each must fall back to a timed pause rather than walk.
  for (NPC::Behavior b : {NPC::Behavior::DIAM, NPC::Behavior::PATROLI_BERURUTAN, NPC::Behavior::WAYPOINT_ACAK}) {
    NPC* n = tempatkan("rani");
    n->behavior = b;
    n->pilih_tujuan();
    EXPECT_EQ(n->state, NPC::State::IDLE);
    EXPECT_DOUBLE_EQ(n->timer(), NPC::JEDA_PERIKSA);
    EXPECT_EQ(n->position(), eng::Vector2(200, 200));
  }
}

TEST_F(NpcTest, RandomWaypointsAlternateBetweenTwoAndPatrolsGoInOrder) {
  // Route nodes are siblings of the placements, which is why the paths below begin with "../".
  // Waypoint i stands at x = 100 * (i + 1).
  auto rute = [&](const char* nama, int n) {
    auto* r = layer->make_child<eng::Node2D>(nama);
    for (int i = 0; i < n; ++i) r->make_child<NPCWaypoint>()->set_position({100.0f * (i + 1), 300});
  };
  rute("Dua", 2);
  rute("Satu", 1);
  rute("Tiga", 3);
  NPC* acak = tempatkan("dani");
  acak->behavior = NPC::Behavior::WAYPOINT_ACAK;
  acak->rute_path = "../Dua";
  ASSERT_EQ(acak->get_waypoints().size(), 2u);
  std::vector<int> urutan;
  // With two waypoints, never repeating means strict alternation. An even, free draw would get
  // through the seven comparisons by luck only once in 128 times.
  for (int i = 0; i < 8; ++i) {
    acak->pilih_tujuan();
    urutan.push_back(acak->waypoint_index());
    EXPECT_EQ(acak->state, NPC::State::WALK);
  }
  for (size_t i = 1; i < urutan.size(); ++i) EXPECT_NE(urutan[i], urutan[i - 1]) << i;

  NPC* satu = tempatkan("dani");
  satu->behavior = NPC::Behavior::WAYPOINT_ACAK;
  satu->rute_path = "../Satu";
  // With one waypoint the rule against repeats has to give way, or there would be nothing to
  // choose.
  for (int i = 0; i < 3; ++i) {
    satu->pilih_tujuan();
    EXPECT_EQ(satu->waypoint_index(), 0);
  }

  NPC* patroli = tempatkan("dani");
  patroli->behavior = NPC::Behavior::PATROLI_BERURUTAN;
  patroli->rute_path = "../Tiga";
  // The first pick is index 0, and after the last the patrol wraps to the start: three waypoints
  // give 0, 1, 2, 0.
  for (int expect : {0, 1, 2, 0}) {
    patroli->pilih_tujuan();
    EXPECT_EQ(patroli->waypoint_index(), expect);
  }
}

TEST_F(NpcTest, PatrolWalksToItsWaypointAndTakesItsPauseAndFacing) {
  auto* r = layer->make_child<eng::Node2D>("Rute");
  auto* wp = r->make_child<NPCWaypoint>();
  wp->set_position({300, 200});
  wp->wait_time = 4.0;
  wp->face = NPCWaypoint::Face::ATAS;
  NPC* n = tempatkan("dani");
  n->behavior = NPC::Behavior::PATROLI_BERURUTAN;
  n->rute_path = "../Rute";
  n->start_delay = 0.0;
  n->pilih_tujuan();
  run_seconds(100.0 / n->walk_speed + 0.3);
  EXPECT_EQ(n->state, NPC::State::IDLE);
  EXPECT_EQ(n->global_position(), eng::Vector2(300, 200));
  // It walked to the right, so facing up shows that the waypoint's face wins over the walking
  // direction.
  EXPECT_EQ(n->dir_index, NPCWaypoint::face_dir(NPCWaypoint::Face::ATAS));
  // The run goes on for up to 0.3 seconds past the walk, so part of the pause is already spent;
  // hence the tolerance.
  EXPECT_NEAR(n->timer(), 4.0, 0.5);
}

TEST_F(NpcTest, AWanderPointIsNeverWithinFortyPixelsAndStaysInTheEllipse) {
  eng::seed_global(7);
  NPC* n = tempatkan("rani", {500, 500});
  n->wander_radius = 60.0;  // small, so that near points come up often
  for (int i = 0; i < 300; ++i) {
    eng::Vector2 p;
    if (!n->titik_acak(p)) continue;
    EXPECT_GT((p - n->global_position()).length(), NPC::JARAK_ACAK_MIN);
    // The ellipse is half as high as it is wide, with radii 60 and 30. The sum below is at most 1
    // inside it, with a little room for float rounding.
    const float dx = (p.x - 500) / 60.0f, dy = (p.y - 500) / 30.0f;
    EXPECT_LE(dx * dx + dy * dy, 1.0001f);
  }
  // The farthest points are now 30 pixels away, under the minimum of 40, so no draw can succeed.
  n->wander_radius = 30.0;  // every point of the ellipse is too near
  eng::Vector2 p;
  EXPECT_FALSE(n->titik_acak(p));
}

TEST_F(NpcTest, CutsceneHandOverHidesAndGivesBackByTheScheduleNow) {
  tanggal(1, Phase::PAGI);
  NPC* n = tempatkan("rani");
  n->hadir_saat = 1;
  n->perbarui_kehadiran(false);
  n->set_position({260, 240});  // walked off meanwhile

  n->sembunyi_untuk_adegan();
  EXPECT_TRUE(n->dikendalikan);
  EXPECT_TRUE(n->present);
  EXPECT_FALSE(n->is_in_group(Interactable::GROUP));
  run_seconds(n->lama_fade + 0.2);
  EXPECT_FALSE(n->is_visible());
  cal->set_phase(Phase::SIANG);  // no decisions while controlled
  EXPECT_TRUE(n->present);

  // The decision put off during the scene is made here: it is midday and hadir_saat is 1, so the
  // villager leaves.
  n->kembali_dari_adegan();  // no longer scheduled: stays hidden
  EXPECT_FALSE(n->present);
  EXPECT_FALSE(n->is_visible());

  cal->set_phase(Phase::PAGI);
  // No frame runs between hiding and return, so the second call must cancel the fade begun by the
  // first and put full opacity back.
  n->sembunyi_untuk_adegan();
  n->kembali_dari_adegan();  // scheduled: back at once at home
  EXPECT_TRUE(n->present);
  EXPECT_TRUE(n->is_visible());
  EXPECT_FLOAT_EQ(n->modulate().a, 1.0f);
  EXPECT_EQ(n->position(), eng::Vector2(200, 200));
  EXPECT_TRUE(n->is_in_group(Interactable::GROUP));
}

TEST_F(NpcTest, TheBuilderAtWorkKeepsFacingHisWork) {
  NPC* joko = tempatkan("joko");
  joko->hanya_saat_bangun = true;
  joko->behavior = NPC::Behavior::DIAM;
  joko->arah_awal = NPCWaypoint::Face::KIRI;
  // The point lies straight below him, which would mean facing down. With hanya_saat_bangun set he
  // must show arah_awal instead; rani, without it, turns.
  joko->face_toward({200, 500});
  EXPECT_EQ(joko->dir_index, NPCWaypoint::face_dir(NPCWaypoint::Face::KIRI));
  NPC* rani = tempatkan("rani");
  rani->face_toward({200, 500});
  EXPECT_EQ(rani->dir_index, Character2D::DIR_DOWN);
  rani->face_toward({500, 200});
  EXPECT_EQ(rani->dir_index, 0);
  EXPECT_EQ(rani->get_interact_label(), "Sapa Warga");
}

}  // namespace

namespace {

TEST_F(NpcTest, TheHammerFadesWithDistanceAndKeepsStillWhileTheBuilderTalks) {
  PaluBangun palu;
  // Linear from -3 dB at 0 to -20 dB at 1400, and held at those ends outside the range: halfway,
  // 700 gives -3 - 17 * 0.5 = -11.5.
  for (auto [jarak, db] : {std::pair{0.0, -3.0}, {700.0, -11.5}, {1400.0, -20.0}, {3000.0, -20.0}, {-1.0, -3.0}}) {
    EXPECT_DOUBLE_EQ(palu.volume_untuk(jarak), db) << jarak;
  }

  tanggal(1, Phase::PAGI);
  // The build must be under way before he enters, since a placement with hanya_saat_bangun is
  // present only during one. The hammer is hung on him before he joins the layer.
  PadaroLevel2::mulai_pembangunan();
  auto n = std::make_unique<NPC>("JokoKerja");
  n->npc_id = "joko";
  n->hanya_saat_bangun = true;
  n->add_child(std::make_unique<PaluBangun>());
  NPC* joko = layer->add_child(std::move(n));
  auto* p = dynamic_cast<PaluBangun*>(joko->find_child("PaluBangun"));
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(joko->present);
  EXPECT_TRUE(p->aktif());
  run_seconds(12.0);
  const int sebelum = p->jumlah_pukulan();
  EXPECT_GE(sebelum, 2);

  joko->mulai_bicara();
  EXPECT_FALSE(p->aktif());
  run_seconds(10.0);
  EXPECT_EQ(p->jumlah_pukulan(), sebelum);
  joko->selesai_bicara();
  // He keeps still for resume_delay after the talk, and the hammer must stay silent until that is
  // over.
  run_seconds(joko->resume_delay - 0.1);  // still keeping still after the talk
  EXPECT_EQ(p->jumlah_pukulan(), sebelum);
  run_seconds(0.2);
  EXPECT_EQ(joko->state, NPC::State::IDLE);
  // The run crosses the end of the resume delay by about 0.1 seconds, so the hammer has taken a
  // fresh wait of JEDA_SETELAH_DIAM, with at most 0.2 of it gone.
  EXPECT_GE(p->tunggu(), PaluBangun::JEDA_SETELAH_DIAM - 0.2);

  // The day is only written here; the set_phase call after it is what makes him decide again.
  cal->day = 10;  // the build is over: he leaves, the hammer stops
  cal->set_phase(Phase::SIANG);
  EXPECT_FALSE(joko->present);
  EXPECT_FALSE(p->aktif());
}

}  // namespace

namespace {

TEST_F(NpcTest, TheBubbleWrapsLongLinesAndSitsAboveItsScaledTarget) {
  // Own lines give a placement its bubble, whatever the chatter table holds.
  auto own = std::make_unique<NPC>("rani");
  own->npc_id = "rani";
  own->celetukan = {"Halo"};
  own->set_position({300, 400});
  NPC* n = layer->add_child(std::move(own));
  SpeechBubble* b = n->balon();
  ASSERT_NE(b, nullptr);
  // The limit lies between 26 and 27 characters: this text stays on one line, while the next, one
  // character longer, is wrapped.
  b->say(std::string(26, 'a'));
  EXPECT_FALSE(b->terbungkus());
  EXPECT_EQ(b->baris().size(), 1u);
  b->say("Selamat pagi, semuanya ya!!");  // 27 characters
  EXPECT_TRUE(b->terbungkus());
  EXPECT_GE(b->ukuran_panel().x, SpeechBubble::LEBAR_MIN);
  b->say("Hari ini pasar ramai sekali, jangan lupa beli sayur yang segar untuk warungmu");
  EXPECT_GT(b->baris().size(), 1u);

  EXPECT_EQ(b->anchor()->position(), eng::Vector2(300, 400 - n->tinggi_balon()));
  n->set_scale({0.5f, 0.5f});
  // Places the anchor anew without waiting for a frame. At half scale the lift above the target
  // halves with it.
  b->tempatkan();
  EXPECT_EQ(b->anchor()->position(), eng::Vector2(300, 400 - n->tinggi_balon() * 0.5f));

  // Shown for its time, then gone; a talk hides it at once.
  b->say("Halo!", 1.0);
  EXPECT_TRUE(b->is_showing());
  // Growing and fading come on top of the second it is shown, so all three must pass before it is
  // gone.
  run_seconds(1.0 + SpeechBubble::TUMBUH + SpeechBubble::PUDAR + 0.1);
  EXPECT_FALSE(b->is_showing());
  n->say("Mampir ya!");
  EXPECT_TRUE(b->is_showing());
  EXPECT_GE(NPC::waktu_balon_terakhir, 0);
  n->mulai_bicara();
  EXPECT_FALSE(b->is_showing());
}

}  // namespace
