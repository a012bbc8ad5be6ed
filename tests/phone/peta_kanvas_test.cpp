// The village map canvas: which card is the player's (buildings count as their street, an event
// map as its field), where the cards stand, who is shown on them and how, the connections'
// direction and labels, and trees that never move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "phone/peta_kanvas.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

class PetaKanvasTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    router = siapkan_dunia_dan_pemain();
  }
  void di(const std::string& map) { ASSERT_TRUE(router->load_map("scenes/maps/" + map)) << map; }
  // A new canvas, built and laid out.
  PetaKanvas* kanvas() {
    if (_kanvas) _kanvas->queue_free();
    _kanvas = root()->make_child<PetaKanvas>();
    step(2);
    return _kanvas;
  }
  // Every text the canvas draws.
  std::vector<std::string> teks() {
    eng::Viewport viewport(tree());
    eng::RecordingCanvas canvas;
    viewport.draw(canvas);
    std::vector<std::string> out;
    for (const std::string& c : canvas.commands()) {
      if (c.rfind("string \"", 0) != 0) continue;
      out.push_back(c.substr(8, c.find('"', 8) - 8));
    }
    return out;
  }
  bool ada(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

  SceneRouter* router = nullptr;
  PetaKanvas* _kanvas = nullptr;
};

TEST_F(PetaKanvasTest, TheCardLitIsTheStreetOfABuildingAndTheFieldOfAnEvent) {
  const std::pair<const char*, const char*> cases[] = {
      {"padaro", "padaro"},     {"kafe", "jalan1"},     {"kamar_mc", "jalan2"},        {"puskesmas", "lapangan"},
      {"butik", "jalan_serba_ada"}, {"gunung2", "gunung2"}, {"lapangan_meriah", "lapangan"}, {"lapangan_layangan", "lapangan"},
  };
  for (const auto& [map, kartu] : cases) {
    di(map);
    EXPECT_EQ(PetaKanvas::peta_pemain(), kartu) << map;
    PetaKanvas* k = kanvas();
    EXPECT_EQ(k->posisi_pemain(), kartu) << map;
    ASSERT_NE(k->kartu(kartu), nullptr);
    EXPECT_EQ(k->pusat(kartu), k->kartu(kartu)->rect.center());
    EXPECT_TRUE(ada(teks(), "Kamu di sini")) << map;
  }
  // The upgraded stall loads its own map and is still the stall.
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;
  di("padaro");
  EXPECT_EQ(PetaKanvas::peta_pemain(), "padaro");
}

TEST_F(PetaKanvasTest, OffTheCardsNothingIsLitAndTheCentreIsTheOrigin) {
  EXPECT_EQ(PetaKanvas::peta_pemain(), "");  // no map loaded
  EXPECT_EQ(PetaKanvas::kartu_untuk("hutan"), "");
  PetaKanvas* k = kanvas();
  EXPECT_EQ(k->posisi_pemain(), "");
  EXPECT_EQ(k->pusat(k->posisi_pemain()), eng::Vector2());
  EXPECT_FALSE(ada(teks(), "Kamu di sini"));
  EXPECT_NE(k->pusat("pasar"), eng::Vector2());
}

TEST_F(PetaKanvasTest, CardsStandInTheirColumnsAndRowsOneFrameAfterBuilding) {
  auto* k = root()->make_child<PetaKanvas>();
  EXPECT_FALSE(k->is_tersusun());
  step(2);
  ASSERT_TRUE(k->is_tersusun());
  EXPECT_EQ(k->kartu().size(), PetaDesa::LOKASI.size());
  EXPECT_EQ(k->kartu("sekolah")->rect.position, eng::Vector2(40, 205));
  EXPECT_EQ(k->kartu("gunung1")->rect.position, eng::Vector2(1030, 16));
  EXPECT_EQ(k->kartu("dermaga")->rect.position, eng::Vector2(1360, 480));
  for (const PetaKanvas::Kartu& c : k->kartu()) {
    EXPECT_EQ(c.rect.size.x, PetaKanvas::LEBAR_KARTU);
    EXPECT_GT(c.rect.size.y, 60.0f) << c.lokasi->id;  // the band and at least one chip
  }
}

TEST_F(PetaKanvasTest, VillagersShowWhereTheLocatorPutsThemStrangersAsQuestionMarks) {
  di("padaro");
  PetaKanvas* k = kanvas();
  size_t ditaruh = 0;
  std::string dikenal;
  for (const auto& [kunci, baris] : NpcData::DATA()) {
    const std::string id = kunci.as_string();
    const std::string map = NpcLocator::lokasi_info(id).get_string("map");
    const std::string kartu = PetaKanvas::kartu_untuk(map);
    if (map.empty() || kartu.empty()) continue;
    ++ditaruh;
    const auto& warga = k->kartu(kartu)->warga;
    auto it = std::find_if(warga.begin(), warga.end(), [&](const PetaKanvas::Warga& w) { return w.id == id; });
    ASSERT_NE(it, warga.end()) << id;
    EXPECT_FALSE(it->kenal);
    if (map == kartu) {
      EXPECT_EQ(it->detail, "") << id << " stands on a street";
    }
    if (dikenal.empty()) dikenal = id;
  }
  ASSERT_GT(ditaruh, 0u) << "someone is about on the first morning";
  size_t semua = 0;
  for (const PetaKanvas::Kartu& c : k->kartu()) semua += c.warga.size();
  EXPECT_EQ(semua, ditaruh);

  auto t = teks();
  const std::string nama = NpcData::get_npc(dikenal).get_string("nama");
  EXPECT_TRUE(ada(t, "?"));
  EXPECT_FALSE(ada(t, PetaKanvas::nama_pendek(nama)));

  Relationship::kenalan(dikenal);
  k = kanvas();
  t = teks();
  EXPECT_TRUE(ada(t, PetaKanvas::nama_pendek(nama))) << nama;
}

TEST_F(PetaKanvasTest, NamesLoseTheirTitlesAndInnerPlacesGiveTheirDetail) {
  const std::pair<const char*, const char*> nama[] = {
      {"Bu Lala", "Lala"}, {"Ustad Saipul", "Saipul"}, {"Kang Cecep", "Cecep"}, {"Dokter Tirto", "Tirto"},
      {"Mbak Rani", "Rani"}, {"Jamal", "Jamal"},
  };
  for (const auto& [a, b] : nama) EXPECT_EQ(PetaKanvas::nama_pendek(a), b);
  const std::pair<const char*, const char*> detail[] = {
      {"Butik (Ruang Jahit)", "Ruang Jahit"}, {"Jalan 2", ""}, {"Kafe (Dapur)", "Dapur"}, {"(", ""},
  };
  for (const auto& [a, b] : detail) EXPECT_EQ(PetaKanvas::detail_dari(a), b) << a;
  EXPECT_EQ(PetaKanvas::nama_label("Pantai (Dermaga)"), "Pantai");
}

TEST_F(PetaKanvasTest, ConnectionsRunAcrossOrDownAndNameTheCardsAtEachEnd) {
  PetaKanvas* k = kanvas();
  auto sambung = [&](const char* a, const char* b) {
    const auto* ka = k->kartu(a);
    const auto* kb = k->kartu(b);
    return PetaKanvas::sambungan(ka->rect, ka->lokasi->nama, kb->rect, kb->lokasi->nama);
  };
  const PetaKanvas::Sambungan angkot = sambung("jalan2", "gunung1");
  EXPECT_FALSE(angkot.mendatar);
  EXPECT_EQ(angkot.label_a, "▼ Jalan 2");
  EXPECT_EQ(angkot.label_b, "▲ Kaki Gunung");
  EXPECT_EQ(angkot.awal.y, k->kartu("gunung1")->rect.end().y);
  EXPECT_EQ(angkot.akhir.y, k->kartu("jalan2")->rect.position.y);

  const PetaKanvas::Sambungan puncak = sambung("gunung1", "gunung2");
  EXPECT_TRUE(puncak.mendatar);
  EXPECT_EQ(puncak.label_a, "Puncak Gunung ▶");
  EXPECT_EQ(puncak.label_b, "◀ Kaki Gunung");
  EXPECT_EQ(puncak.awal, eng::Vector2(k->kartu("gunung1")->rect.end().x, 16 + 30));

  EXPECT_EQ(sambung("pasar", "dermaga").label_a, "▼ Pantai");
  EXPECT_TRUE(ada(teks(), "Naik Angkot"));
}

TEST_F(PetaKanvasTest, TreesStandInTheSamePlacesClearOfTheCards) {
  PetaKanvas* k = kanvas();
  std::vector<eng::Rect2> kotak;
  for (const auto& c : k->kartu()) kotak.push_back(c.rect);
  const auto pohon = PetaKanvas::pohon(kotak);
  EXPECT_EQ(pohon, PetaKanvas::pohon(kotak));
  EXPECT_GT(pohon.size(), 10u);
  EXPECT_LE(pohon.size(), size_t(PetaKanvas::JUMLAH_POHON));
  for (const eng::Vector2& p : pohon) {
    for (const eng::Rect2& r : kotak) EXPECT_FALSE(r.grown(PetaKanvas::JARAK_POHON).has_point(p));
  }
  // Without cards every draw is kept.
  EXPECT_EQ(PetaKanvas::pohon({}).size(), size_t(PetaKanvas::JUMLAH_POHON));
}

// The player stands on padaro, a card in the middle of the picture, with its pin.
class PetaKanvasLukisanTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    SceneRouter* router = siapkan_dunia_dan_pemain();
    ASSERT_TRUE(router && router->load_map("scenes/maps/padaro"));
  }
};

// The picture is painted in strips: those in the view at once, then one a frame; or ahead of
// the view, one a frame while nothing shows. Painted either way, it is the same picture as with
// every strip in view from the first frame.
TEST_F(PetaKanvasLukisanTest, StripsInViewComeFirstAndTheFinishedPictureIsTheSame) {
  auto screen = eng::SdlRenderer::create_software(int(PetaKanvas::UKURAN.x), int(PetaKanvas::UKURAN.y));
  ASSERT_TRUE(screen);
  const eng::Color hitam(0, 0, 0);
  auto beda = [](const eng::Image& a, const eng::Image& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) n += a.get_pixel(x, y) != b.get_pixel(x, y);
    }
    return n;
  };
  // The picture once every strip is in, and the frames it took.
  auto lukisan = [&](float lebar_jendela, bool dulu, int& frame) {
    auto* lapis = root()->make_child<eng::CanvasLayer>("Lapis");
    lapis->set_layer(100);  // over the world: the picture covers the whole screen
    eng::Control* jendela = lapis->make_child<eng::Control>("Jendela");
    jendela->set_size({lebar_jendela, PetaKanvas::UKURAN.y});
    PetaKanvas* k = jendela->make_child<PetaKanvas>();
    k->set_dilukis_dulu(dulu);
    step(2);
    std::optional<eng::Image> out;
    {
      eng::Viewport viewport(tree(), screen.get());
      eng::SdlCanvas canvas(*screen);
      for (frame = 0; frame < 20 && !k->is_terlukis(); ++frame) viewport.draw(canvas);
      if (dulu) {
        // Painted ahead, nothing of it is on the screen yet: the frame is the world's alone.
        auto gambar = [&] {
          canvas.clear(hitam);
          viewport.draw(canvas);
          return screen->read_output();
        };
        const std::optional<eng::Image> dengan = gambar();
        lapis->hide();
        const std::optional<eng::Image> tanpa = gambar();
        lapis->show();
        EXPECT_TRUE(dengan && tanpa);
        if (dengan && tanpa) {
          EXPECT_EQ(beda(*dengan, *tanpa), 0);
        }
        k->set_dilukis_dulu(false);
      }
      viewport.draw(canvas);
      out = screen->read_output();
    }
    lapis->queue_free();
    step();
    return out;
  };
  int frame_sekaligus = 0, frame_bertahap = 0, frame_dulu = 0;
  const std::optional<eng::Image> sekaligus = lukisan(PetaKanvas::UKURAN.x, false, frame_sekaligus);
  const std::optional<eng::Image> bertahap = lukisan(500.0f, false, frame_bertahap);  // two strips in view
  const std::optional<eng::Image> dulu = lukisan(500.0f, true, frame_dulu);
  EXPECT_EQ(frame_sekaligus, 1);
  EXPECT_EQ(frame_bertahap, 1 + PetaKanvas::JUMLAH_PETAK - 2);
  EXPECT_EQ(frame_dulu, 1 + PetaKanvas::JUMLAH_PETAK);  // the frame it is laid out in paints nothing
  ASSERT_TRUE(sekaligus && bertahap && dulu);
  EXPECT_EQ(beda(*bertahap, *sekaligus), 0);
  EXPECT_EQ(beda(*dulu, *sekaligus), 0);
}

}  // namespace
}  // namespace padaro
