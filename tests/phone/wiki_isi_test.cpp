// The wiki's pages: foldable cards, the fish and insect cards with their "now" chips, and each
// tab drawn in a column as wide as the landscape phone's list. With PADARO_SHOT_DIR set the
// pictures are also written there, to be looked at.
#include "phone/wiki_isi.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "activities/fish_db.hpp"
#include "core/game_calendar.hpp"
#include "engine/image.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "items/item_icon.hpp"
#include "phone/phone_ui.hpp"
#include "phone/wiki_data.hpp"
#include "phone/wiki_jadwal.hpp"
#include "support/test_game.hpp"
#include "weather/cuaca.hpp"

using namespace padaro;

namespace {

// Helpers to search a page's node tree and to send touches straight to a card. Most pages are
// examined without joining the scene, so the cards found are valid only while the page object
// lives.
class WikiIsiTest : public padaro_test::TestGame {
 protected:
  void TearDown() override {
    WikiJadwal::reset();
    TestGame::TearDown();
  }
  // Walks depth first, parent before child, so matches come out in page order and can be indexed
  // by position. The starting node itself is not included.
  template <class T>
  static void kumpul(eng::Node& n, std::vector<T*>& out) {
    for (const auto& c : n.children()) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      kumpul(*c, out);
    }
  }
  static std::vector<std::string> teks(eng::Node& n) {
    std::vector<eng::Label*> l;
    kumpul(n, l);
    std::vector<std::string> out;
    for (auto* x : l) out.push_back(x->text());
    return out;
  }
  // Counts exact matches of the whole label text, not substrings.
  static size_t hitung(const std::vector<std::string>& t, const std::string& s) {
    return static_cast<size_t>(std::count(t.begin(), t.end(), s));
  }
  // Sends a press at (20, 20) and a release moved sideways by the given distance. Emitting the
  // signal directly skips hit testing, so even a card that ignores the mouse receives it.
  static void ketuk(WikiKartu& k, float jarak) {
    k.gui_input.emit(eng::InputEvent(eng::TouchEvent{0, {20, 20}, true}));
    k.gui_input.emit(eng::InputEvent(eng::TouchEvent{0, {20 + jarak, 20}, false}));
  }
};

TEST_F(WikiIsiTest, StarsRarityAndSetNamesFollowTheirThresholds) {
  // Difficulties outside 0 to 1 are held to the ends: -2 still shows one star and 3 shows five.
  const std::vector<std::pair<double, std::string>> bintang = {
      {0.0, "★☆☆☆☆"}, {0.3, "★★☆☆☆"}, {0.5, "★★★☆☆"}, {1.0, "★★★★★"}, {-2.0, "★☆☆☆☆"}, {3.0, "★★★★★"}};
  for (const auto& [d, s] : bintang) EXPECT_EQ(WikiIsi::bintang(d), s) << d;
  // The limits belong to the more common class: 5.9 is Langka but 6 is already Biasa, and 20 is
  // already Umum.
  const std::vector<std::pair<double, std::string>> langka = {{5.9, "Langka"}, {6, "Biasa"}, {19.9, "Biasa"}, {20, "Umum"}};
  for (const auto& [b, s] : langka) EXPECT_EQ(WikiIsi::kelangkaan(b), s) << b;
  // The number is a bit mask over the names: 7 sets all three bits and gives Semua, 5 sets bits 0
  // and 2 and gives the first and third name, and 0 gives a dash.
  EXPECT_EQ(WikiIsi::nama_set(7, WikiIsi::WAKTU), "Semua");
  EXPECT_EQ(WikiIsi::nama_set(5, WikiIsi::WAKTU), "Pagi · Malam");
  EXPECT_EQ(WikiIsi::nama_set(0, WikiIsi::CUACA), "-");
}

TEST_F(WikiIsiTest, ATapWithinThirteenUnitsFoldsACardAndASwipeDoesNot) {
  auto page = WikiIsi::bangun("cara");
  std::vector<WikiKartu*> kartu;
  kumpul(*page, kartu);
  ASSERT_EQ(kartu.size(), 13u);
  WikiKartu& waktu = *kartu[0];
  ASSERT_TRUE(waktu.punya_detail());
  EXPECT_EQ(waktu.mouse_filter(), eng::MouseFilter::PASS);
  EXPECT_EQ(waktu.panah(), "▾");
  // 14 units is one too many and counts as a swipe; 13 still counts as a tap.
  ketuk(waktu, 14);
  EXPECT_FALSE(waktu.terbuka());
  ketuk(waktu, 13);
  EXPECT_TRUE(waktu.terbuka());
  EXPECT_EQ(waktu.panah(), "▴");
  ketuk(waktu, 0);
  EXPECT_FALSE(waktu.terbuka());
  EXPECT_EQ(waktu.panah(), "▾");

  WikiKartu& acara = *kartu[12];  // one line: a summary and nothing to open
  EXPECT_FALSE(acara.punya_detail());
  EXPECT_EQ(acara.panah(), "");
  EXPECT_EQ(acara.mouse_filter(), eng::MouseFilter::IGNORE);
  ketuk(acara, 0);
  EXPECT_FALSE(acara.terbuka());

  // An unknown tab key gives an empty page, not a null one.
  EXPECT_EQ(WikiIsi::bangun("bukan_tab")->child_count(), 0u);
}

TEST_F(WikiIsiTest, TheScheduleTabOpensWithTheClockCardAndFoldsMixedWeeks) {
  auto page = WikiIsi::bangun("jadwal");
  std::vector<WikiKartu*> kartu;
  kumpul(*page, kartu);
  // The clock card comes first, followed by one card for each schedule entry, so entry i is card i
  // + 1.
  ASSERT_EQ(kartu.size(), 1 + WikiJadwal::daftar().size());
  const auto t = teks(*kartu[0]);
  EXPECT_EQ(hitung(t, "Jam di Game"), 1u);
  EXPECT_EQ(hitung(t, WikiData::jam_di_game()), 1u);
  const auto stall = teks(*kartu[1]);
  EXPECT_EQ(hitung(stall, "Setiap hari: Siang & Malam"), 1u);
  // The labels are read while the card is folded, so the detail text exists before it is opened.
  // It repeats the summary as its first line.
  EXPECT_EQ(hitung(stall, "Setiap hari: Siang & Malam\nLokasi: Padaro\n" + WikiData::catatan_warung()), 1u);
}

// The chips follow the phase, the weather and the rod at the moment the page is built.
TEST_F(WikiIsiTest, TheFishChipsFollowThePhaseAndTheRod) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  // Builds a fresh page on each call, because the chips are settled while the page is built. The
  // label texts are copied out before the page is destroyed.
  auto chips = [&] {
    auto page = WikiIsi::bangun("ikan");
    return hitung(teks(*page), "Bisa dipancing sekarang");
  };
  // The expected counts come from the catalogue itself, for phase 0 and phase 2, under the weather
  // of the moment; rubbish is left out as it has no card.
  size_t harapan = 0, malam = 0;
  for (const FishItem& f : FishDB::data().ikan) {
    if (f.sampah) continue;
    harapan += f.bisa_muncul(0, 0, static_cast<int>(Cuaca::sekarang()), 0);
    malam += f.bisa_muncul(2, 0, static_cast<int>(Cuaca::sekarang()), 0);
  }
  // If both counts were equal, the night check would pass even with the phase ignored.
  ASSERT_NE(harapan, malam) << "the catalogue should bite differently at night";
  EXPECT_EQ(chips(), harapan);
  cal->phase = Phase::MALAM;
  EXPECT_EQ(chips(), malam);
}

// Every fish card shows its fish, drawn by its kind when no picture exists; no rubbish card.
TEST_F(WikiIsiTest, EachFishCardShowsItsFish) {
  auto page = WikiIsi::bangun("ikan");
  std::vector<std::string> dipajang, harapan;
  for (const ItemIcon* ikon : page->find_descendants<ItemIcon>()) dipajang.push_back(ikon->item_id());
  for (const FishItem& f : FishDB::data().ikan) {
    if (!f.sampah) harapan.push_back(f.id);
  }
  EXPECT_EQ(dipajang, harapan);
}

TEST_F(WikiIsiTest, EachTabDrawsInTheLandscapeList) {
  const int LEBAR = static_cast<int>(PhoneUI::LANDSCAPE.x) - 40;
  for (const auto& tab : WikiIsi::TAB) {
    auto page = WikiIsi::bangun(tab.kunci);
    std::vector<WikiKartu*> kartu;
    kumpul(*page, kartu);
    if (!kartu.empty() && kartu[0]->punya_detail()) ketuk(*kartu[0], 0);  // one card shown open
    // Layout and drawing need the page in the tree. Ownership moves to the root, and the raw
    // pointer is kept to measure and later remove it.
    auto* p = tree().root()->add_child(std::move(page));
    // Only the width is given; the height is read after two frames of layout, so the screen can be
    // made only then.
    p->set_size({static_cast<float>(LEBAR), 0});
    step(2);
    // Keeps the picture between 100 and 2400 pixels high, so a nearly empty tab still gives an
    // image and a very long one is cut off at the bottom.
    const int tinggi = std::clamp(static_cast<int>(p->size().y), 100, 2400);
    auto screen = eng::SdlRenderer::create_software(LEBAR, tinggi);
    ASSERT_TRUE(screen);
    eng::Viewport viewport(tree(), screen.get());
    eng::SdlCanvas canvas(*screen);
    canvas.clear(eng::Color(0.93f, 0.93f, 0.95f, 1));
    viewport.draw(canvas);
    std::optional<eng::Image> img = screen->read_output();
    ASSERT_TRUE(img) << tab.kunci;
    if (const char* dir = std::getenv("PADARO_SHOT_DIR")) img->save_png(std::string(dir) + "/wiki_" + tab.kunci + ".png");
    // The viewport draws the whole tree, so a page left behind would show up in the next tab's
    // picture.
    tree().root()->remove_child(p);
  }
}

}  // namespace
