#pragma once
// Who may step up to the stall's counter. PelangganNpc: the named villagers who visit as
// customers, by weekday (0 Monday … 6 Sunday) and phase (0 morning, 1 midday, 2 night).
// WargaBustup: the 24 generic villagers, each with a name and a portrait. Neither keeps state;
// the stall picks among the candidates by its own rules.
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class PelangganNpc {
 public:
  // The villagers' ids in table order, whether or not they may come now.
  static const std::vector<std::string>& semua();
  // The villagers whose rule allows this weekday and phase, who are known and available, not
  // at today's village event and not kept home by rain; in table order.
  static std::vector<std::string> kandidat(int weekday, int fase);
  // The table's rule alone, without the villager's own circumstances.
  static bool aturan_boleh(std::string_view id, int weekday, int fase);
};

class WargaBustup {
 public:
  static constexpr const char* FOLDER = "assets/bustup/warga/";

  struct Warga {
    const char* id;
    const char* nama;
    std::vector<int> fase;  // the only phases allowed; empty = all
    std::vector<int> hari;  // the only weekdays allowed; empty = all
    bool nonaktif = false;
  };
  static const std::vector<Warga>& daftar();
  // The rows allowed at this weekday and phase, in table order.
  static std::vector<const Warga*> kandidat(int weekday, int fase);
  // The row with that id, or null.
  static const Warga* cari(std::string_view id);
  // The portrait's path, or "" when the folder holds no picture for that id.
  static std::string gambar(std::string_view id);
};

}  // namespace padaro
