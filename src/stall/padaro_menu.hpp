#pragma once
// PadaroMenu: the stall's menu record (assets/minigame/menu): the dishes the stall sells and the
// cooking supplies the grocer stocks, with the price and spoken-name lookups that apply the
// player's own prices. The rows are content; MenuItem and SupplyItem are its plain records.
//
// Every field is type-checked on load: a field of the wrong type keeps its default, a row that
// is not a record is skipped, and a list price that is not a whole multiple of 100 is raised to
// the next one with a warning, so that every bill can be paid to the last rupiah in notes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace padaro {

struct MenuItem {
  // ETALASE is served from a display tray, GORENG fried from raw in the pan and kept on its
  // rack, PELENGKAP a side served from its bowl.
  enum class Jenis { ETALASE, GORENG, PELENGKAP };

  std::string id;
  std::string nama;
  std::string sebutan;  // what customers call it; the id when empty
  Jenis jenis = Jenis::ETALASE;
  int64_t harga = 3000;  // list selling price
  std::string nama_bahan;  // the ingredient's name at the grocer; nama when empty
  int64_t harga_modal = 1500;  // list purchase price of one portion
  int64_t stok_awal = 15;
  int64_t tersedia_hari = 1;  // first total day the grocer offers the ingredient
  std::string butuh_alat;  // tool needed before the ingredient can be bought
  double peluang_dipesan = 0.3;  // 0 to 1, steps of 0.05
};

struct SupplyItem {
  enum class Jenis { MINYAK, GAS };

  std::string id;
  std::string nama;
  Jenis jenis = Jenis::MINYAK;
  int64_t harga = 18000;
  int64_t isi_kali_masak = 10;  // fryings one unit adds to the oil counter
  std::string keterangan;
  std::string butuh_alat;
};

class PadaroMenu {
 public:
  static constexpr const char* PATH = "assets/minigame/menu";
  // Rice: every shift and every rice pack needs it.
  static constexpr const char* NASI = "nasi";

  // The menu at path under the current data root, read once and kept; an empty menu when the
  // record is missing or unreadable.
  static const PadaroMenu& muat(std::string_view path = PATH);
  // Forgets the kept menus (a test that rewrites a record).
  static void lupakan();
  // From a record already read; `sumber` names the file in warnings.
  static PadaroMenu from_json(const nlohmann::json& j, std::string_view sumber = PATH);

  // The first dish (or supply) with that id, or null.
  const MenuItem* get_item(std::string_view id) const;
  const SupplyItem* get_supply(std::string_view id) const;
  // The price a dish sells at: the player's price rounded to the nearest 500 (halves up), else
  // the list price; 0 for an id not on the menu.
  int64_t harga(std::string_view id) const;
  // The spoken name, translated; the id when the dish is missing or has none.
  std::string sebutan(std::string_view id) const;

  std::vector<MenuItem> items;
  std::vector<SupplyItem> perlengkapan;
};

}  // namespace padaro
