#include "stall/padaro_shop.hpp"

#include "stall/padaro_state.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

bool PadaroShop::ada_jeda() {
  PadaroShop* s = sedang_jeda.get();
  if (!s) {
    sedang_jeda.reset();
    return false;
  }
  if (s->kunci_jeda == PadaroState::kunci_fase()) return true;
  buang_jeda();
  return false;
}

eng::Task<> PadaroShop::beritahu_jeda(eng::SceneTree& tree) {
  co_await InfoKartu::tampilkan(tree, "Warung Masih Buka",
                                "Warung kamu masih buka dan pelanggan menunggu. Balik ke Padaro dulu, "
                                "lanjutkan atau tutup warungnya, baru bisa tidur.");
}

}  // namespace padaro
