/*
 * Holds the wiki's articles and shop rows to fixed titles, line counts and sellers, and checks
 * that what they say agrees with numbers from the game's rules. The tables are read through static
 * accessors that keep what they loaded, so the fixture resets them around every test. One test
 * looks up each displayed text in the English catalog, and the last one swaps the data root to see
 * how a missing record is handled.
 */
#include "phone/wiki_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/po_catalog.hpp"
#include "engine/translation_server.hpp"
#include "phone/wiki_isi.hpp"
#include "phone/wiki_jadwal.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class WikiDataTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    WikiData::reset();
  }
  // The locale goes back to Indonesian because one test switches to English, and that setting is
  // global. The tables are dropped so that nothing loaded here reaches the next test.
  void TearDown() override {
    WikiData::reset();
    WikiJadwal::reset();
    eng::TranslationServer::set_locale("id");
    TestGame::TearDown();
  }
  // Names of places stay as they are in English, so the entry is looked up, not compared.
  void cek_inggris(const eng::PoCatalog& po, const std::string& s) {
    // A fatal check in a helper leaves only the helper, so the calling test goes on with its next
    // text.
    ASSERT_FALSE(s.empty());
    EXPECT_NE(po.find(s), nullptr) << s;
  }
  // Counts line breaks plus one: a text without a break is one line, and one ending in a break
  // counts an extra line.
  static int hitung_baris(const std::string& s) {
    int n = 1;
    for (char c : s) n += c == '\n';
    return n;
  }
};

TEST_F(WikiDataTest, TheThirteenArticlesHaveTheirTitlesAndLineCounts) {
  const std::vector<std::pair<std::string, int>> harapan = {
      {"Waktu & Action", 4}, {"Buka Warung", 5},     {"Memasak", 7},         {"Belanja Bahan", 3},
      {"Nasi Bungkus", 4},   {"Mancing", 4},         {"Tangkap Serangga", 4}, {"Kerja Sampingan", 6},
      {"Quest Harian", 4},   {"Warga & Hadiah", 2},  {"HP & Ojek", 2},       {"Uang & Tagihan", 2},
      {"Acara Bulanan", 1}};
  const auto& cara = WikiData::cara();
  // Fatal, because the loop indexes the expected list by article position.
  ASSERT_EQ(cara.size(), harapan.size());
  int total = 0;
  for (size_t i = 0; i < cara.size(); ++i) {
    EXPECT_EQ(cara[i].judul, harapan[i].first);
    EXPECT_EQ(hitung_baris(cara[i].isi), harapan[i].second) << cara[i].judul;
    EXPECT_FALSE(cara[i].isi.starts_with("- ")) << "the summary is no bullet: " << cara[i].judul;
    total += hitung_baris(cara[i].isi);
  }
  EXPECT_EQ(total, 48);
}

TEST_F(WikiDataTest, TheRulesTheArticlesStateMatchTheGame) {
  // An unknown title gives an empty string, in which nothing is found, so a renamed article fails
  // the checks below instead of slipping through.
  auto isi = [](const std::string& judul) {
    for (const auto& c : WikiData::cara()) {
      if (c.judul == judul) return c.isi;
    }
    return std::string();
  };
  EXPECT_NE(isi("Waktu & Action").find("3 action"), std::string::npos);
  EXPECT_NE(isi("Quest Harian").find("3 sampai 7 hari"), std::string::npos);
  EXPECT_NE(isi("Quest Harian").find("Rp 5.000"), std::string::npos);
  bool ongkir = false;
  // One shop note with the delivery fee is enough; which row holds it does not matter.
  for (const auto& t : WikiData::toko()) ongkir |= t.catatan.find("Rp 8.000") != std::string::npos;
  EXPECT_TRUE(ongkir);
}

TEST_F(WikiDataTest, TheElevenShopRowsNameTheirSellers) {
  const std::vector<std::string> di = {"Bu Lala · Pasar",
                                       "Kang Cecep · Pasar",
                                       "Mei · Toko Perabotan (Lapangan)",
                                       "Pak Yanto · Dermaga (Pantai)",
                                       "Dokter Tirto · Puskesmas (Lapangan)",
                                       "Kafe Kopi Senja · Jalan 1",
                                       "Toko Hadiah · Jalan Serba Ada",
                                       "ATM · Pasar",
                                       "Aplikasi Order di HP",
                                       "Toko Butik Cantika · Jalan Serba Ada",
                                       "Toko Bangunan Jaya Abadi · Jalan Serba Ada"};
  const auto& toko = WikiData::toko();
  ASSERT_EQ(toko.size(), di.size());
  for (size_t i = 0; i < toko.size(); ++i) EXPECT_EQ(toko[i].di, di[i]);
}

// Every text the wiki shows, the schedule rows included, has its English entry.
TEST_F(WikiDataTest, EveryTextHasItsEnglishEntry) {
  // The catalog is loaded twice for two uses: this copy answers whether an entry exists, while the
  // translation server gives the translated text for the line count.
  const std::optional<eng::PoCatalog> po = eng::PoCatalog::load(eng::Engine::data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po);
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  for (const auto& c : WikiData::cara()) {
    cek_inggris(*po, c.judul);
    cek_inggris(*po, c.isi);
    // A translation must keep the line breaks of its source, since an article's first line is its
    // summary and the rest its detail.
    EXPECT_EQ(hitung_baris(eng::TranslationServer::tr(c.isi)), hitung_baris(c.isi)) << c.judul;
  }
  for (const auto& t : WikiData::toko()) {
    cek_inggris(*po, t.apa);
    cek_inggris(*po, t.di);
    cek_inggris(*po, t.catatan);
  }
  cek_inggris(*po, WikiData::catatan_warung());
  cek_inggris(*po, WikiData::jam_di_game());
  for (const auto& t : WikiIsi::TAB) cek_inggris(*po, t.label);
  for (const char* t : WikiIsi::CARA_TANGKAP) cek_inggris(*po, t);
  for (const char* t : WikiIsi::PANCING) cek_inggris(*po, t);
  for (const auto* set : {&WikiIsi::WAKTU, &WikiIsi::MUSIM, &WikiIsi::CUACA}) {
    for (const char* t : *set) cek_inggris(*po, t);
  }
  // One weight from each rarity class, so all three names are looked up: 1 is Langka, 10 is Biasa
  // and 30 is Umum.
  for (double bobot : {1.0, 10.0, 30.0}) cek_inggris(*po, WikiIsi::kelangkaan(bobot));
  for (const auto& b : WikiJadwal::susun({})) {
    cek_inggris(*po, b.nama);
    // Place and note may be empty in a schedule row, and the helper rejects empty texts, so they
    // are skipped then.
    if (!b.lokasi.empty()) cek_inggris(*po, b.lokasi);
    if (!b.catatan.empty()) cek_inggris(*po, b.catatan);
  }
}

TEST_F(WikiDataTest, AMissingRecordLeavesTheTablesEmptyAndIsLoggedOnce) {
  // The root must be replaced before the first table is read. It is restored when the body ends,
  // ahead of the reset in TearDown, so the empty tables are not kept.
  test_support::TempDataRoot root;
  eng::log::Capture log;
  EXPECT_TRUE(WikiData::cara().empty());
  EXPECT_TRUE(WikiData::toko().empty());
  EXPECT_TRUE(WikiData::catatan_penjual("tirto").empty());
  // Three reads but one warning: the failed load is remembered and not tried again on each call.
  EXPECT_EQ(log.count(eng::log::Level::WARNING), 1u);
}

}  // namespace
}  // namespace padaro
