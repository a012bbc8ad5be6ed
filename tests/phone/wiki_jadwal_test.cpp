/*
 * Checks how opening hours are gathered and put into words. WikiJadwal::susun joins the stall, the
 * door objects found in the maps and a fixed set of sellers into rows, where each row holds seven
 * day values made of phase bits. The sellers' bits come from asking a locator where a villager is
 * on a given day and phase. ringkas turns such a week into readable lines, using the phase wording
 * that nama_fase also gives, and ikon_untuk picks an icon from a name. daftar returns one kept
 * list over the game's own maps, so the fixture resets that state after each test.
 */
#include "phone/wiki_jadwal.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log.hpp"
#include "phone/wiki_data.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"

namespace padaro {
namespace {

using Minggu = WikiJadwal::Minggu;

class WikiJadwalTest : public padaro_test::TestGame {
 protected:
  // The static state is dropped before the base class tears the game down, so rows built from one
  // test's maps are not met by the next test.
  void TearDown() override {
    WikiJadwal::reset();
    WikiData::reset();
    TestGame::TearDown();
  }
  // The pointer leads into the vector passed in, so that vector has to outlive it. A name that is
  // not there gives nullptr, which callers check before reading a row.
  static const WikiJadwal::Baris* cari(const std::vector<WikiJadwal::Baris>& d, const std::string& nama) {
    for (const auto& b : d) {
      if (b.nama == nama) return &b;
    }
    return nullptr;
  }
};

TEST_F(WikiJadwalTest, WeeksFoldIntoOneLinePerDistinctSetInFirstSeenOrder) {
  struct Kasus {
    Minggu hari;
    std::vector<std::string> baris;
  };
  // A day is a sum of bits, 1 for morning, 2 for midday and 4 for night, and index 0 is Senin. In
  // the last row the value 7 is met first and gathers days 0, 2, 4, 5 and 6; then 1 and 2 get
  // lines of their own.
  const std::vector<Kasus> kasus = {
      {{3, 3, 3, 3, 3, 3, 3}, {"Setiap hari: Pagi & Siang"}},
      {{3, 3, 0, 3, 3, 3, 3}, {"Senin, Selasa, Kamis, Jumat, Sabtu, Minggu: Pagi & Siang", "Rabu: Tutup"}},
      {{6, 6, 6, 6, 6, 6, 6}, {"Setiap hari: Siang & Malam"}},
      {{0, 0, 0, 0, 4, 0, 0}, {"Senin, Selasa, Rabu, Kamis, Sabtu, Minggu: Tutup", "Jumat: Malam saja"}},
      {{0, 0, 0, 0, 0, 0, 0}, {"Setiap hari: Tutup"}},
      {{7, 1, 7, 2, 7, 7, 7}, {"Senin, Rabu, Jumat, Sabtu, Minggu: Pagi, Siang & Malam", "Selasa: Pagi saja", "Kamis: Siang saja"}},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(WikiJadwal::ringkas(k.hari), k.baris);

  // The empty set has no phase name here, while ringkas words the same 0 as "Tutup".
  const std::vector<std::pair<int, std::string>> fase = {
      {0, ""}, {1, "Pagi saja"}, {2, "Siang saja"}, {4, "Malam saja"}, {3, "Pagi & Siang"},
      {5, "Pagi & Malam"}, {6, "Siang & Malam"}, {7, "Pagi, Siang & Malam"}};
  for (const auto& [flag, teks] : fase) EXPECT_EQ(WikiJadwal::nama_fase(flag), teks) << flag;
}

TEST_F(WikiJadwalTest, TheLastKeyANameContainsGivesTheIcon) {
  // "Kafe Butik" holds two keys and comes out as belanja, not kafe. A name without a key, the
  // empty one included, falls back to segera.
  const std::vector<std::pair<std::string, std::string>> kasus = {
      {"Kafe Kopi Senja", "kafe"},          {"Kafe Butik", "belanja"},
      {"Toko Hadiah Pelangi", "hadiah"},    {"Toko Perabotan Rumah Indah", "perabot"},
      {"Toko Bangunan Jaya Abadi", "belanja"}, {"Warung Baru", "segera"}, {"", "segera"}};
  for (const auto& [nama, ikon] : kasus) EXPECT_EQ(WikiJadwal::ikon_untuk(nama), ikon) << nama;
}

// The game's own maps: the stall first, then the doors of the three maps in order, then sellers.
TEST_F(WikiJadwalTest, TheListStartsWithTheStallThenTheShopDoorsOfTheThreeMaps) {
  const auto& d = WikiJadwal::daftar();
  ASSERT_GE(d.size(), 1u + 5u);
  EXPECT_EQ(d[0].nama, "Padaro Kamu");
  EXPECT_EQ(d[0].lokasi, "Padaro");
  EXPECT_EQ(d[0].ikon, "warung");
  EXPECT_EQ(WikiJadwal::ringkas(d[0].hari), std::vector<std::string>{"Setiap hari: Siang & Malam"});
  EXPECT_FALSE(d[0].catatan.empty());

  // Name, place, icon, the value shared by all seven days, and whether the row carries a note.
  const std::vector<std::tuple<std::string, std::string, std::string, int, bool>> pintu = {
      {"Puskesmas", "Lapangan", "vitamin", 3, true},
      {"Toko Perabotan Rumah Indah", "Lapangan", "perabot", 3, true},
      {"Kafe Kopi Senja", "Jalan 1", "kafe", 3, false},
      {"Toko Butik Cantika", "Jalan Serba Ada", "belanja", 7, false},
      {"Toko Hadiah Pelangi", "Jalan Serba Ada", "hadiah", 3, false},
      {"Toko Bangunan Jaya Abadi", "Jalan Serba Ada", "belanja", 3, true}};
  for (size_t i = 0; i < pintu.size(); ++i) {
    const auto& [nama, lokasi, ikon, buka, pemilik] = pintu[i];
    ASSERT_LT(i + 1, d.size());
    const auto& b = d[i + 1];
    EXPECT_EQ(b.nama, nama);
    EXPECT_EQ(b.lokasi, lokasi) << nama;
    EXPECT_EQ(b.ikon, ikon) << nama;
    EXPECT_EQ(b.hari, (Minggu{buka, buka, buka, buka, buka, buka, buka})) << nama;
    EXPECT_EQ(b.catatan.empty(), !pemilik) << nama;
  }
  EXPECT_EQ(d.size(), 1 + pintu.size() + WikiJadwal::PENJUAL.size());
  // Equal addresses show that a second call hands back the kept list and does not build another.
  EXPECT_EQ(&WikiJadwal::daftar(), &d);
}

// A fixture locator: filters keep only the phases at a matching place; nowhere gives a closed week.
TEST_F(WikiJadwalTest, SellersWeeksComeFromTheLocatorThroughTheirPlaceFilters) {
  // Keys are villager, day and phase, and phase f adds the bit 1 << f. Tirto's "Lapangan
  // (Puskesmas)" on day 0 gives 1, plain "Lapangan" gives nothing, and "Puskesmas" in phase 1 of
  // day 2 gives 2. Joko's two matching phases add up to 1 + 2 = 3, with "Dermaga" left out.
  std::map<std::tuple<std::string, int, int>, std::string> tempat = {
      {{"tirto", 0, 0}, "Lapangan (Puskesmas)"}, {{"tirto", 0, 1}, "Lapangan"},
      {{"tirto", 2, 1}, "Puskesmas"},
      {{"joko", 1, 0}, "Toko Bangunan"}, {{"joko", 1, 1}, "Jalan Serba Ada"}, {{"joko", 1, 2}, "Dermaga"},
      {{"kang_cecep", 4, 2}, "Pasar"}};
  const auto d = WikiJadwal::susun([&](std::string_view npc, int h, int f) {
    auto it = tempat.find({std::string(npc), h, f});
    return it == tempat.end() ? std::string() : it->second;
  });
  const auto* tirto = cari(d, "Vitamin · Dokter Tirto");
  const auto* joko = cari(d, "Renovasi Padaro · Pak Joko");
  const auto* cecep = cari(d, "Lapak Daging · Kang Cecep");
  const auto* lala = cari(d, "Warung Sembako · Bu Lala");
  ASSERT_TRUE(tirto && joko && cecep && lala);
  EXPECT_EQ(tirto->hari, (Minggu{1, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(joko->hari, (Minggu{0, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cecep->hari, (Minggu{0, 0, 0, 0, 4, 0, 0}));
  EXPECT_EQ(WikiJadwal::ringkas(lala->hari), std::vector<std::string>{"Setiap hari: Tutup"});
  EXPECT_EQ(tirto->ikon, "vitamin");
  EXPECT_TRUE(tirto->lokasi.empty());
  EXPECT_FALSE(tirto->catatan.empty());
  EXPECT_FALSE(tirto->segera);
}

// Only one map stands: its doors count (nested under "Doors" too), the others add nothing and
// are named in the log, and a wrongly typed setting falls back to the door's default.
TEST_F(WikiJadwalTest, MissingMapsAddNoRowsAndBadSettingsTakeTheDoorDefaults) {
  test_support::TempDataRoot root;
  eng::log::Capture log;
  // All objects share the name "Pintu", so a row's name can come from nowhere but the label
  // property; the door without a label ends up with an empty name.
  auto pintu = [](const char* layer, const char* kelas, nlohmann::json props) {
    test_support::ObjekUji o;
    o.layer = layer;
    o.kelas = kelas;
    o.nama = "Pintu";
    o.x = o.y = 64;
    o.properties = std::move(props);
    return o;
  };
  test_support::PetaUji jalan;  // no display name: the map id stands in
  // Two of these four become rows: the MapDoor has the wrong class, and the last one has the right
  // class on the wrong layer.
  jalan.objek = {
      pintu("Doors/Dalam", "ShopDoor",
            {{"label", "Kafe Baru"}, {"jadwal_per_hari", true}, {"buka_senin", 1}, {"buka_rabu", "pagi"}}),
      pintu("Doors", "ShopDoor", {{"buka_fase", "semua"}, {"segera_hadir", true}}),
      pintu("Doors", "MapDoor", {{"label", "Ke Padaro"}}),
      pintu("Lain", "ShopDoor", {{"label", "Bukan Pintu Toko"}})};
  test_support::tulis_peta(root, "jalan1", jalan);

  // Without a locator the sellers are still listed, which is why PENJUAL counts in the size.
  const auto d = WikiJadwal::susun({});
  ASSERT_EQ(d.size(), 1u + 2u + WikiJadwal::PENJUAL.size());
  EXPECT_EQ(d[1].nama, "Kafe Baru");
  EXPECT_EQ(d[1].lokasi, "Jalan 1");
  // Monday's 1 is taken over; Wednesday's "pagi" is text where a number is expected, so it gets 3,
  // as do the days that are not set.
  EXPECT_EQ(d[1].hari, (Minggu{1, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(d[1].ikon, "kafe");
  EXPECT_TRUE(d[1].catatan.empty());
  EXPECT_EQ(d[2].nama, "");
  EXPECT_EQ(d[2].hari, (Minggu{3, 3, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(d[2].segera);
  EXPECT_EQ(d[2].ikon, "segera");
  EXPECT_TRUE(log.contains("lapangan"));
  EXPECT_TRUE(log.contains("jalan_serba_ada"));
}

}  // namespace
}  // namespace padaro
