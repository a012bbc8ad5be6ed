#pragma once
// WikiData: the wiki's authored texts, read once from assets/wiki/wiki.json — the how-to
// articles, the where-to-buy rows, the sellers' notes, the stall row's note and the paragraph
// on the game's clock. All texts are Indonesian and translated where they are shown. A record
// that fails to load is logged once and leaves its tables empty: the wiki shows fewer cards.
#include <string>
#include <vector>

namespace padaro {

class WikiData {
 public:
  WikiData() = delete;

  static constexpr const char* PATH = "assets/wiki/wiki.json";

  struct Cara {
    std::string judul;
    std::string isi;  // lines joined by "\n": the first is the summary, the rest the detail
  };
  struct Toko {
    std::string apa;
    std::string di;  // "seller · place"
    std::string catatan;
  };
  struct Penjual {
    std::string npc;
    std::string catatan;
  };

  static const std::vector<Cara>& cara();
  static const std::vector<Toko>& toko();
  // A seller's note by villager id; empty when the record has none.
  static std::string catatan_penjual(const std::string& npc);
  static const std::string& catatan_warung();
  static const std::string& jam_di_game();

  // Forgets the loaded record (tests, another data root).
  static void reset();
};

}  // namespace padaro
