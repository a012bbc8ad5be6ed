#pragma once
// WikiIsi: builds one page of the phone's wiki — a column the wiki app puts into its swipe
// area. Cards fold open on a tap (a release within BATAS_KETUK of the press); a swipe passes
// through to the scroll area. The fish and insect tabs mark what can be caught right now, as
// it stands when the page is built.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/box_container.hpp"
#include "engine/color.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"

namespace padaro {

// A card with a badge, a title, a summary and a detail shown on a tap.
class WikiKartu : public eng::PanelContainer {
 public:
  static constexpr float BATAS_KETUK = 14;  // farther than this is a swipe

  WikiKartu(const std::string& ikon, eng::Color warna, const std::string& judul, const std::string& ringkas,
            const std::string& detail);

  bool punya_detail() const { return _detail != nullptr; }
  bool terbuka() const { return _detail && _detail->is_visible(); }
  const std::string& panah() const;

 private:
  void _masukan(const eng::InputEvent& e);

  eng::Label* _detail = nullptr;
  eng::Label* _panah = nullptr;
  std::optional<eng::Vector2> _tekan;
};

class WikiIsi {
 public:
  WikiIsi() = delete;

  struct Tab {
    const char* kunci;
    const char* label;
  };
  static constexpr std::array<Tab, 5> TAB = {{{"cara", "Cara Main"},
                                              {"toko", "Beli di Mana"},
                                              {"jadwal", "Jadwal Toko"},
                                              {"ikan", "Ikan"},
                                              {"serangga", "Serangga"}}};
  static constexpr std::array<const char*, 3> WAKTU = {"Pagi", "Siang", "Malam"};
  static constexpr std::array<const char*, 3> MUSIM = {"Panas", "Cerah", "Hujan"};
  static constexpr std::array<const char*, 3> CUACA = {"Cerah", "Mendung", "Hujan"};
  static constexpr std::array<const char*, 4> PANCING = {"Bambu", "Fiber", "Karbon", "Pro"};
  static constexpr std::array<const char*, 13> IKON_CARA = {"waktu",   "warung",   "masak", "belanja", "bungkus",
                                                            "mancing", "serangga", "kerja", "quest",   "warga",
                                                            "hp",      "uang",     "acara"};
  static constexpr std::array<const char*, 11> IKON_TOKO = {"belanja", "daging", "perabot", "pancing",
                                                            "vitamin", "kafe",   "hadiah",  "atm",
                                                            "hp",      "hadiah", "segera"};
  // By the insect's movement kind, in enumeration order.
  static constexpr std::array<const char*, 7> CARA_TANGKAP = {
      "Jaring saat dia mendarat / diam",
      "Jaring saat dia diam (bunyi kriik menandai tempatnya)",
      "Terbang pelan, bisa dijaring kapan saja",
      "Jaring saat dia melayang diam, lalu melesat",
      "Berjalan pelan dan besar, mudah dijaring",
      "Menempel diam; kabur kalau jaring meleset di dekatnya",
      "Hanya bisa dijaring saat menyala"};

  // The page of the tab with that key; an unknown key gives an empty column.
  static std::unique_ptr<eng::VBoxContainer> bangun(std::string_view tab);

  // "★★☆☆☆" from a difficulty of 0 to 1: one to five stars.
  static std::string bintang(double kesulitan);
  // "Langka" below 6, "Biasa" below 20, else "Umum" (untranslated).
  static const char* kelangkaan(double bobot);
  // "Semua", the set bits' translated names joined by " · ", or "-".
  static std::string nama_set(int set, const std::array<const char*, 3>& nama);
};

}  // namespace padaro
