// The village's stories as shipped: every scene record reads without a warning and everything it
// names exists (maps, spawns, markers, villagers, dialogue files and their English, sounds,
// emotions, minigames, keepsakes, effect forms); the story beats other parts wait for are all
// there; and each record plays on its own map in the game scene, its conditions met, to the
// player being back in control.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/kuli_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/box_container.hpp"
#include "engine/engine.hpp"
#include "engine/po_catalog.hpp"
#include "engine/gui.hpp"
#include "engine/tiled_map.hpp"
#include "hud/emote_bubble.hpp"
#include "items/amplop_mei.hpp"
#include "items/surat_dani.hpp"
#include "items/syal_laras.hpp"
#include "minigames/mei_minigame.hpp"
#include "shops/gear_shop_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "support/game_scene_shot.hpp"
#include "villagers/cerita_npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using Tipe = SceneStep::Tipe;

namespace {

namespace fs = std::filesystem;

std::string akar() { return eng::Engine::built_in_data_root() + "/"; }

std::vector<std::string> file_adegan() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(akar() + SceneDirector::FOLDER)) {
    if (e.path().extension() == ".json") out.push_back(e.path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> kata(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool bilangan_bulat(const std::string& s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  return i < s.size() && std::all_of(s.begin() + long(i), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Peta {
  std::set<std::string> titik;
  std::set<std::string> spawn;
};

Peta baca_peta(const std::string& path) {
  Peta p;
  const eng::TiledMapData map = eng::TiledMap::read_map(path + ".tmj");
  EXPECT_TRUE(map.loaded) << path;
  for (const eng::TiledObject& o : map.objects) {
    if (o.class_name == "CutsceneMarker") p.titik.insert(o.name);
    if (o.class_name == "SpawnPoint") p.spawn.insert(o.name);
  }
  return p;
}

// What the shipped scenes do, gathered over all of them, for the beats other parts wait for.
struct Isi {
  std::map<std::string, std::string> flag;  // flag -> the scene that sets it
  std::set<std::string> barang, minigame, aksi_dialog, efek_pilihan;
  bool sumbangan = false, tunai = false, sms = false;
};

// An effect list's pieces, checked for form and for the villagers they name.
void periksa_efek(const std::string& daftar, const std::string& sumber, Isi& isi) {
  std::istringstream in(daftar);
  for (std::string potong; std::getline(in, potong, '|');) {
    const std::vector<std::string> w = kata(potong);
    if (w.empty()) continue;
    SCOPED_TRACE(sumber + ": " + potong);
    if (w[0] == "uang") {
      ASSERT_TRUE(w.size() == 2 || w.size() == 4);
      EXPECT_TRUE(bilangan_bulat(w[1]));
      if (w.size() == 4) {
        EXPECT_TRUE(NpcData::has(w[2]));
        EXPECT_TRUE(bilangan_bulat(w[3]));
        isi.sumbangan = true;
      }
    } else if (w[0] == "tunai") {
      ASSERT_EQ(w.size(), 2u);
      EXPECT_TRUE(bilangan_bulat(w[1]));
      isi.tunai = true;
    } else if (w[0] == "relasi") {
      ASSERT_EQ(w.size(), 3u);
      EXPECT_TRUE(NpcData::has(w[1]));
      EXPECT_TRUE(bilangan_bulat(w[2]));
    } else if (w[0] == "flag") {
      ASSERT_GE(w.size(), 2u);
      isi.flag.emplace(w[1], sumber);
    } else {
      ADD_FAILURE() << "unknown effect";
    }
  }
}

// `jumlah_baris` grows by the file's spoken lines, so a scene's length can be checked over all its files.
void periksa_dialog(const std::string& file, const eng::PoCatalog& po, Isi& isi, size_t& jumlah_baris) {
  SCOPED_TRACE(file);
  std::optional<DialogueData> data = DialogueParser::load_file(file);
  ASSERT_TRUE(data);
  EXPECT_TRUE(DialogueParser::last_errors.empty());
  const auto tujuan = [&](const std::string& t, bool pilihan) {
    if (t.empty() || t.front() != '@') return;
    const std::string aksi = t.substr(1);
    isi.aksi_dialog.insert(aksi);
    if (aksi.starts_with("efek:")) {
      periksa_efek(aksi.substr(5), file, isi);
      if (pilihan) isi.efek_pilihan.insert(aksi.substr(5));
    } else {
      EXPECT_EQ(aksi, "beli_pancing");  // the only other ending a scene acts on
    }
  };
  for (const DialogueEntry& e : data->entries) {
    jumlah_baris += e.lines.size();
    for (const std::string& baris : e.lines) {
      std::string teks;
      DialogueBox::pisah_tag(baris, teks);
      EXPECT_TRUE(po.find(teks)) << teks;
    }
    for (const DialogueChoice& c : e.choices) {
      EXPECT_TRUE(po.find(c.text)) << c.text;
      tujuan(c.next_id, true);
    }
    tujuan(e.next_id, false);
  }
}

bool kenangan(const std::string& id) { return AmplopMei::adalah(id) || SuratDani::adalah(id) || SyalLaras::adalah(id); }

TEST(CeritaWarga, EveryRecordReadsCleanlyAndNamesOnlyWhatExists) {
  const std::optional<eng::PoCatalog> po = eng::PoCatalog::load(akar() + "assets/i18n/en.po");
  ASSERT_TRUE(po);
  Isi isi;
  std::set<std::string> ids;
  std::map<std::string, int> cerita;  // villager -> scenes of its story
  for (const std::string& file : file_adegan()) {
    SCOPED_TRACE(file);
    std::ifstream in(file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    std::vector<std::string> peringatan;
    const std::optional<SpecialScene> scene = SpecialScene::dari_json(j, file, peringatan);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(peringatan.empty()) << peringatan.front();
    EXPECT_TRUE(ids.insert(scene->id).second) << "id twice";
    EXPECT_EQ(fs::path(file).stem().string(), scene->id);
    const std::string pemilik = CeritaNpc::npc_dari_adegan(scene->id);
    EXPECT_TRUE(NpcData::has(pemilik) || pemilik == "player") << pemilik;
    ++cerita[pemilik];
    if (!scene->relasi_npc.empty()) {
      EXPECT_TRUE(NpcData::has(scene->relasi_npc));
    }
    ASSERT_FALSE(scene->map.empty());
    Peta peta = baca_peta(scene->map);
    size_t baris = 0;  // spoken lines over the scene's dialogues, romance extras included
    for (const SceneStep& s : scene->langkah) {
      SCOPED_TRACE(SceneStep::nama_tipe(s.tipe));
      for (const std::string& nama : {s.titik_muncul, s.titik_tujuan}) {
        if (!nama.empty()) {
          EXPECT_TRUE(peta.titik.contains(nama)) << nama;
        }
      }
      for (const std::string& warga : {s.npc_scene, s.npc_scene_alt}) {
        if (!warga.empty()) {
          EXPECT_TRUE(warga.starts_with("scenes/npc/"));
          EXPECT_TRUE(fs::exists(akar() + warga + ".tj")) << warga;  // the villager as the maps place them
          EXPECT_TRUE(NpcData::has(warga.substr(warga.rfind('/') + 1))) << warga;
        }
      }
      if (!s.file_dialog.empty()) periksa_dialog(s.file_dialog, *po, isi, baris);
      switch (s.tipe) {
        case Tipe::SFX:
        case Tipe::LONCAT:
          if (!s.teks.empty()) {
            EXPECT_TRUE(fs::exists(akar() + "assets/sfx/" + s.teks + ".ogg")) << s.teks;
          }
          break;
        case Tipe::EMOTE:
          EXPECT_TRUE(EmoteBubble::dikenal(s.teks)) << s.teks;
          break;
        case Tipe::MINIGAME:
          EXPECT_TRUE(s.teks == "tutor_minuman" || s.teks == "kuli_pasir" || s.teks == "kuli_karung" ||
                      s.teks == "kuli_bata" || MeiMinigame::terdaftar(s.teks))
              << s.teks;
          if (!s.id.empty()) {
            EXPECT_TRUE(NpcData::has(s.id)) << s.id;
          }
          isi.minigame.insert(s.teks);
          break;
        case Tipe::BERI_BARANG:
          EXPECT_TRUE(kenangan(s.id)) << s.id;
          EXPECT_GT(s.jumlah, 0);
          isi.barang.insert(s.id);
          break;
        case Tipe::TAMBAH_RELASI:
          EXPECT_TRUE(NpcData::has(s.id)) << s.id;
          break;
        case Tipe::SET_FLAG:
          isi.flag.emplace(s.teks, scene->id);
          break;
        case Tipe::KIRIM_SMS:
          EXPECT_FALSE(s.teks.empty());
          EXPECT_TRUE(po->find(s.isi_sms)) << s.isi_sms;
          isi.sms = true;
          break;
        case Tipe::SET_FASE:
          EXPECT_TRUE(s.teks == "pagi" || s.teks == "siang" || s.teks == "malam") << s.teks;
          break;
        case Tipe::TEKS_LAYAR:
          EXPECT_TRUE(po->find(s.teks)) << s.teks;
          break;
        case Tipe::PINDAH_MAP:
          peta = baca_peta(s.map_tujuan);
          EXPECT_TRUE(s.spawn_tujuan.empty() || peta.spawn.contains(s.spawn_tujuan)) << s.spawn_tujuan;
          break;
        default:
          break;
      }
    }
    // A story beat needs room to be told, but not so much that the player only taps through it.
    EXPECT_GE(baris, 10u);
    EXPECT_LE(baris, 25u);
  }

  // Every villager's story runs to two scenes at least (the phone counts "Cerita 1/2").
  EXPECT_GE(NpcData::DATA().size(), 13u);
  for (const auto& [id, _] : NpcData::DATA()) {
    const std::string* npc = id.string_ptr();
    ASSERT_TRUE(npc);
    EXPECT_GE(cerita[*npc], 2) << *npc;
  }

  // The beats other parts of the game wait for.
  for (const char* flag :
       {"laras_terbuka", "tirto_cs1_antrean", "padaro_lv2_selesai", "bu_yani_cutscene_01_complete",
        "bu_yani_cutscene_02_side_bu_lala", "bu_yani_cutscene_02_side_bu_yani", "jamal_promise_not_skip_school",
        "jamal_learned_from_defeat", "jamal_character_growth_complete", "ustad_hantu_gunung", "dani_polisi",
        "lala_diskon", "laras_diskon"}) {
    EXPECT_TRUE(isi.flag.contains(flag) || ids.contains(flag)) << "nothing sets " << flag;
  }
  // Jamal grows up in story order.
  EXPECT_LT(isi.flag["jamal_promise_not_skip_school"], isi.flag["jamal_learned_from_defeat"]);
  EXPECT_LT(isi.flag["jamal_learned_from_defeat"], isi.flag["jamal_character_growth_complete"]);
  // Bu Yani's quarrel: the player takes a side by a choice.
  for (const char* sisi : {"bu_yani_cutscene_02_side_bu_lala", "bu_yani_cutscene_02_side_bu_yani"}) {
    EXPECT_TRUE(std::any_of(isi.efek_pilihan.begin(), isi.efek_pilihan.end(),
                            [&](const std::string& e) { return e.find(std::string("flag ") + sisi) != std::string::npos; }))
        << sisi;
  }
  for (const char* barang : {"surat_dani", "amplop_mei_kecil", "amplop_mei_besar", "syal_laras"}) {
    EXPECT_TRUE(isi.barang.contains(barang)) << barang;
  }
  for (const char* key : {"tutor_minuman", "dangdut", "kejutan", "timbang_bungkus", "tebak_segar", "pandu_truk",
                          "kembalian_cepat", "cari_belang", "tawar_menawar", "sortir_sayur", "kemas_paket",
                          "kemas_pesanan", "selamatkan_handuk", "angkat_jemuran", "sambung_senar", "angkat_baju",
                          "racik_sambal", "pasang_sandal", "tabuh_beduk", "tangkap_jamal", "rekam_konten",
                          "padu_padan", "kejar_topi", "jahit_cepat"}) {
    EXPECT_TRUE(isi.minigame.contains(key)) << "no scene opens " << key;
  }
  EXPECT_TRUE(std::any_of(isi.minigame.begin(), isi.minigame.end(), [](const std::string& k) { return k.starts_with("kuli_"); }));
  EXPECT_TRUE(isi.aksi_dialog.contains("beli_pancing"));
  EXPECT_TRUE(isi.sumbangan);
  EXPECT_TRUE(isi.tunai);
  EXPECT_TRUE(isi.sms);

  // The finished stall: handed over three days after it was bought, then the drinks lesson.
  const std::vector<SpecialScene> semua = SceneDirector::muat_folder(SceneDirector::FOLDER);
  const auto lv2 = std::find_if(semua.begin(), semua.end(), [](const SpecialScene& s) { return s.id == "player_cs2_padaro_lv2"; });
  ASSERT_NE(lv2, semua.end());
  EXPECT_EQ(lv2->map, "scenes/maps/padaro");
  EXPECT_EQ(lv2->butuh_flag, "padaro_lv2_beli");
  EXPECT_EQ(lv2->jeda_hari, 3);
  const auto langkah = [&](Tipe t, const std::string& teks) {
    return std::find_if(lv2->langkah.begin(), lv2->langkah.end(),
                        [&](const SceneStep& s) { return s.tipe == t && s.teks == teks; });
  };
  EXPECT_LT(langkah(Tipe::SET_FLAG, "padaro_lv2_selesai"), langkah(Tipe::MINIGAME, "tutor_minuman"));
  EXPECT_NE(langkah(Tipe::MINIGAME, "tutor_minuman"), lv2->langkah.end());
}

// The game scene as the player has it, with each scene's conditions made true in turn.
class CeritaMainTest : public padaro_test::GameSceneShot {
 protected:
  void TearDown() override {
    Cuaca::reset();
    KuliMinigame::pengganti_uji = nullptr;
    GameSceneShot::TearDown();
  }

  // A day on which the scene may play: its bounds, its wait, its weekdays and its season.
  static int hari_untuk(const SpecialScene& s) {
    int dari = std::max(1, s.hari_min);
    if (!s.butuh_flag.empty()) dari = std::max<int>(dari, int(SpecialScene::hari_flag(s.butuh_flag)) + s.jeda_hari);
    for (int t = dari; t < dari + 400; ++t) {
      const int hari = (t - 1) % GameCalendar::DAYS_PER_SEASON + 1;
      const int musim = ((t - 1) / GameCalendar::DAYS_PER_SEASON) % 3;
      if (s.hari_minggu != 0 && !(s.hari_minggu & (1 << ((hari - 1) % 7)))) continue;
      if (s.musim != 0 && !(s.musim & (1 << musim))) continue;
      if (s.hari_max > 0 && t > s.hari_max) break;
      return t;
    }
    return -1;
  }

  void penuhi(const SpecialScene& s) {
    GameCalendar* cal = GameCalendar::instance.get();
    const int t = hari_untuk(s);
    ASSERT_GT(t, 0) << "no day fits";
    cal->year = (t - 1) / GameCalendar::DAYS_PER_YEAR + 1;
    cal->season = static_cast<Season>(((t - 1) % GameCalendar::DAYS_PER_YEAR) / GameCalendar::DAYS_PER_SEASON);
    cal->day = (t - 1) % GameCalendar::DAYS_PER_SEASON + 1;
    ASSERT_EQ(cal->get_total_day(), t);
    cal->siarkan_tanggal();
    for (int f = 0; f < 3; ++f) {
      if (s.fase == 0 || (s.fase & (1 << f))) {
        cal->phase = static_cast<Phase>(f);
        break;
      }
    }
    if (!s.relasi_npc.empty()) {
      const int64_t perlu = std::max<int64_t>(s.relasi_poin_min, int64_t(s.relasi_level_min) * Relationship::POIN_PER_LEVEL);
      Relationship::tambah(s.relasi_npc, std::max<int64_t>(0, perlu - Relationship::get_poin(s.relasi_npc)));
    }
    if (!s.butuh_flag.empty() && !GameFlags::has(s.butuh_flag)) GameFlags::set_flag(s.butuh_flag);
    PadaroState::reputasi = std::max(PadaroState::reputasi, s.reputasi_min);
  }

  // Plays what the scene shows as a player would: every line read, the first choice taken,
  // every card and minigame answered (a skipped game, or 80 % at the labourer's job).
  void jawab() {
    dialog_terbuka |= DialogueBox::is_active();
    DialogueBox* box = DialogueBox::instance.get();
    if (box && box->is_open) {
      if (box->choices()->is_visible()) {
        for (const std::string& t : screen_texts()) {
          if (t.starts_with("1. ")) {
            tap_control_with_text(t);
            return;
          }
        }
      }
      box->advance();
    }
    // The drinks lesson runs a whole stall shift of its own (its tests play it); here the
    // player closes the stall as soon as it opens.
    if (PadaroShop* shop = PadaroShop::instance.get()) {
      warung_terbuka = true;
      shop->closed.emit();
    }
    // A scene that opens Pak Yanto's shop waits until the player leaves it.
    if (GearShopPanel* toko = GearShopPanel::instance.get()) toko->closed.emit();
    for (const char* teks : {"Mengerti", "Lewati", "Lanjut", "Tutup"}) {
      minigame_terbuka |= MeiMinigame::is_open();
      if (eng::Gui::of(tree()).find_control_showing(teks)) tap_control_with_text(teks);
    }
  }
  bool dialog_terbuka = false;
  bool minigame_terbuka = false;
  bool warung_terbuka = false;
  const std::set<std::string> foto_adegan{"laras_01_terbuka", "bu_yani_02_pasar", "ustad_02_hantu_gunung"};
};

TEST_F(CeritaMainTest, EveryRecordPlaysOnItsMapWithItsConditionsMetAndHandsControlBack) {
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::CERAH;
  KuliMinigame::pengganti_uji = [](KuliMinigame::Mode) { return 80; };
  SceneDirector* director = SceneDirector::instance.get();
  ASSERT_NE(director, nullptr);
  const std::vector<SpecialScene> semua = SceneDirector::muat_folder(SceneDirector::FOLDER);
  // In story order, so that each one's earlier scenes have played before it.
  std::vector<SpecialScene> urut = semua;
  std::stable_sort(urut.begin(), urut.end(), [](const SpecialScene& a, const SpecialScene& b) { return a.id < b.id; });
  run_seconds(1.0);
  for (const SpecialScene& s : urut) {
    if (s.id == "intro_warisan") continue;  // the opening has its own tests
    SCOPED_TRACE(s.id);
    PlayerProfile::gender = s.id.starts_with("dani") || s.id.starts_with("tirto") ? PlayerProfile::Gender::CEWEK
                                                                                  : PlayerProfile::Gender::COWOK;
    penuhi(s);
    director->scenes = {s};
    ASSERT_TRUE(SceneRouter::instance->load_map(s.map));
    for (double t = 0; t < 3.0 && !director->playing; t += FRAME) step();
    ASSERT_TRUE(director->playing) << "did not start";
    dialog_terbuka = minigame_terbuka = false;
    bool difoto = !foto_adegan.contains(s.id);
    for (double t = 0; t < 240.0 && director->playing; t += FRAME) {
      if (!difoto && DialogueBox::is_active()) {
        // A few story scenes as the player sees them, with PADARO_SHOT_DIR set.
        run_seconds(1.5);
        EXPECT_TRUE(foto("cerita_" + s.id));
        difoto = true;
      }
      jawab();
      step();
    }
    const auto ada = [&](Tipe tipe) {
      return std::any_of(s.langkah.begin(), s.langkah.end(), [&](const SceneStep& l) {
        return l.tipe == tipe && (tipe != Tipe::MINIGAME || MeiMinigame::terdaftar(l.teks));
      });
    };
    EXPECT_EQ(dialog_terbuka, ada(Tipe::DIALOG));
    EXPECT_EQ(minigame_terbuka, ada(Tipe::MINIGAME));
    if (s.id == "player_cs2_padaro_lv2") {
      EXPECT_TRUE(warung_terbuka);  // the drinks lesson at the stall
      EXPECT_TRUE(GameFlags::has("padaro_lv2_selesai"));
      EXPECT_EQ(SceneRouter::instance->current_map()->scene_path(), "scenes/maps/padaro");
    }
    ASSERT_FALSE(director->playing) << "did not end";
    run_seconds(0.5);
    const Player* p = SceneRouter::instance->player();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->can_control);
    EXPECT_FALSE(p->dikendalikan);
    EXPECT_TRUE(GameFlags::has(s.id));
    EXPECT_FALSE(DialogueBox::is_active());
    EXPECT_FALSE(MeiMinigame::is_open());
  }
}

}  // namespace
