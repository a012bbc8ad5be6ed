// Packed rice: the item id that spells out the pack (it is saved as it is, so its form must not
// drift), the rule for a valid pack, its texts and a villager's verdict on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory.hpp"
#include "engine/serializer.hpp"
#include "engine/translation_server.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "support/test_game.hpp"

using padaro::NasiBungkus;
using Daftar = std::vector<std::string>;

namespace {

TEST(NasiBungkus, PackIdsAndTheRuleForAValidPack) {
  struct Case {
    Daftar susunan;
    const char* id;
    const char* syarat;
  };
  const Case cases[] = {
      {{"telur", "nasi", "telur"}, "nasi_bungkus:nasi,telur", ""},
      {{"nasi", "telur", "ayam"}, "nasi_bungkus:nasi,ayam,telur", ""},
      {{"ayam", "nasi", "telur"}, "nasi_bungkus:nasi,ayam,telur", ""},
      {{"sambal_merah", "nasi", "tempe_goreng", "ayam", "ayam"}, "nasi_bungkus:nasi,ayam,sambal_merah,tempe_goreng", ""},
      {{"nasi", "sambal_merah", "lalapan"}, "nasi_bungkus:nasi,lalapan,sambal_merah",
       "Tambahkan minimal 1 lauk selain nasi!"},
      {{"nasi"}, "nasi_bungkus:nasi", "Tambahkan minimal 1 lauk selain nasi!"},
      {{"telur"}, "nasi_bungkus:telur", "Nasi bungkus harus ada nasinya!"},
      {{}, "nasi_bungkus:", "Nasi bungkus harus ada nasinya!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NasiBungkus::buat_id(c.susunan), c.id);
    EXPECT_EQ(NasiBungkus::cek_syarat(c.susunan), c.syarat) << c.id;
  }
  EXPECT_EQ(NasiBungkus::isi("nasi_bungkus:nasi,ayam,telur"), (Daftar{"nasi", "ayam", "telur"}));
  EXPECT_EQ(NasiBungkus::isi("nasi_bungkus:nasi,,telur,"), (Daftar{"nasi", "telur"}));
  EXPECT_TRUE(NasiBungkus::isi("nasi_bungkus:").empty());
  EXPECT_TRUE(NasiBungkus::isi("telur").empty());
  EXPECT_TRUE(NasiBungkus::adalah("nasi_bungkus:nasi,telur"));
  EXPECT_FALSE(NasiBungkus::adalah("nasi"));
}

// Two packs of the same dishes stack in the bag, and the id comes back from a slot unchanged.
TEST(NasiBungkus, PacksStackInTheBagAndTheirIdsAreSavedAsTheyAre) {
  padaro_test::reset_all_services();
  padaro::Inventory::add(NasiBungkus::buat_id({"nasi", "telur", "ayam"}));
  padaro::Inventory::add(NasiBungkus::buat_id({"ayam", "telur", "nasi", "telur"}));
  const std::string id = "nasi_bungkus:nasi,ayam,telur";
  ASSERT_EQ(padaro::Inventory::count(id), 2);
  std::optional<std::vector<uint8_t>> bytes =
      eng::Serializer().encode(eng::Variant(padaro::Inventory::items_ke_dict()));
  ASSERT_TRUE(bytes);
  std::optional<eng::Variant> back = eng::Serializer().decode(*bytes);
  ASSERT_TRUE(back);
  padaro::Inventory::reset();
  padaro::Inventory::items_dari_dict(*back);
  EXPECT_EQ(padaro::Inventory::ids(), std::vector<std::string>{id});
  EXPECT_EQ(padaro::Inventory::count(id), 2);
  padaro_test::reset_all_services();
}

TEST(NasiBungkus, DishNamesComeFromTheMenuElseFromTheId) {
  padaro_test::reset_all_services();
  const padaro::PadaroMenu menu = padaro::PadaroMenu::from_json(
      nlohmann::json::parse(R"({"items": [{"id": "telur", "nama": "Telur Dadar"}, {"id": "tahu"}]})"));
  EXPECT_EQ(NasiBungkus::nama_isian(&menu, "telur"), "Telur Dadar");
  EXPECT_EQ(NasiBungkus::nama_isian(&menu, "tahu"), "Tahu");  // on the menu without a name
  EXPECT_EQ(NasiBungkus::nama_isian(&menu, "sambal_merah"), "Sambal Merah");
  EXPECT_EQ(NasiBungkus::nama_isian(nullptr, "telur_balado"), "Telur Balado");

  // The game's own menu names the pack's dishes.
  EXPECT_EQ(NasiBungkus::ringkasan("nasi_bungkus:nasi,ayam"), "Nasi Putih, Ayam Goreng");
  EXPECT_EQ(NasiBungkus::daftar_poin("nasi_bungkus:nasi,ayam"), "- Nasi Putih\n- Ayam Goreng");
  EXPECT_EQ(NasiBungkus::ringkasan("telur"), "");

  // Shown in the player's language.
  ASSERT_TRUE(eng::TranslationServer::load_catalog_text(
      "en", "msgid \"Nasi Putih\"\nmsgstr \"Steamed Rice\"\nmsgid \"Ayam Goreng\"\nmsgstr \"Fried Chicken\"\n"));
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(NasiBungkus::ringkasan("nasi_bungkus:nasi,ayam"), "Steamed Rice, Fried Chicken");
  EXPECT_EQ(NasiBungkus::daftar_poin("nasi_bungkus:nasi,ayam"), "- Steamed Rice\n- Fried Chicken");
  padaro_test::reset_all_services();
}

TEST(NasiBungkus, AVillagersTasteJudgesThePack) {
  const Daftar suka = {"ayam", "tempe_goreng"};
  const Daftar tidak = {"ikan", "ayam"};  // ayam in both lists counts as liked
  struct Case {
    const char* id;
    int n_suka, n_tidak;
    const char* selera;
  };
  const Case cases[] = {
      {"nasi_bungkus:nasi,ayam,telur", 1, 0, "suka"},
      {"nasi_bungkus:nasi,ikan", 0, 1, "tidak_suka"},
      {"nasi_bungkus:nasi,ikan,tempe_goreng", 1, 1, "normal"},
      {"nasi_bungkus:nasi,telur", 0, 0, "normal"},
  };
  for (const Case& c : cases) {
    const NasiBungkus::Hitungan h = NasiBungkus::hitung(suka, tidak, c.id);
    EXPECT_EQ(h.suka, c.n_suka) << c.id;
    EXPECT_EQ(h.tidak, c.n_tidak) << c.id;
    EXPECT_EQ(NasiBungkus::selera(h), c.selera) << c.id;
  }
  // A villager the table does not know likes and dislikes nothing.
  EXPECT_EQ(NasiBungkus::selera("bukan_warga", "nasi_bungkus:nasi,ayam"), "normal");
  EXPECT_FALSE(NasiBungkus::campuran("bukan_warga", "nasi_bungkus:nasi,ayam"));
}

}  // namespace
