#include "items/buff_makanan.hpp"

#include <algorithm>

#include "core/baca_simpanan.hpp"

namespace padaro {

bool BuffMakanan::adalah_item(std::string_view id) {
  return std::find(ITEM_IDS.begin(), ITEM_IDS.end(), id) != ITEM_IDS.end();
}

eng::Dictionary BuffMakanan::to_dict() {
  return eng::Dictionary{{"aktif", simpanan::dict_teks(aktif)}};
}

void BuffMakanan::from_dict(const eng::Dictionary& d) {
  reset();
  for (auto& [target, id] : simpanan::peta_teks(d.get("aktif"))) {
    if (adalah_item(id)) aktif.emplace(target, id);
  }
}

}  // namespace padaro
