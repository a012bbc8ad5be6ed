#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/teks.hpp"
#include "engine/engine.hpp"
#include "engine/po_catalog.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_state.hpp"

namespace {

class TeksTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::TranslationServer::clear(); }
};

TEST_F(TeksTest, TheTemplateIsTranslatedBeforeItIsFilled) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog_text(
      "en", "msgid \"Tawaran %d\"\nmsgstr \"Offer %d\"\n\nmsgctxt \"tombol\"\nmsgid \"Tutup\"\nmsgstr \"Close\"\n\n"
            "msgid \"Tutup\"\nmsgstr \"Closed\"\n"));
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(padaro::trf("Tawaran %d", 2), "Offer 2");
  EXPECT_EQ(padaro::tr("Tutup"), "Closed");
  EXPECT_EQ(padaro::tr("Tutup", padaro::KONTEKS_TOMBOL), "Close");
  EXPECT_EQ(padaro::trf_konteks(padaro::KONTEKS_TOMBOL, "Tutup"), "Close");
  EXPECT_EQ(padaro::trf("Belum ada %s", "x"), "Belum ada x");  // no entry: the source, filled
}

// Every amount reads as the game's one money format ("Rp 20.000") in every language: an English
// text that writes "Rp 20,000" next to a filled-in "Rp 8.000" mixes two.
TEST_F(TeksTest, TheEnglishCatalogueWritesAmountsInTheGamesMoneyFormat) {
  const std::optional<eng::PoCatalog> po = eng::PoCatalog::load(eng::Engine::data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(po);
  const std::regex koma(R"(Rp ?\d{1,3}(,\d{3})+(?!\d))");
  for (const eng::PoEntry* e : po->entries()) {
    for (const std::string& s : e->msgstr) EXPECT_FALSE(std::regex_search(s, koma)) << e->msgid << " → " << s;
  }
  EXPECT_EQ(padaro::PadaroState::rupiah(20000), "Rp 20.000");
}

}  // namespace
