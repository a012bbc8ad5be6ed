#include "stall/padaro_shop.hpp"

#include <algorithm>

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

int PadaroShop::jumlah_halaman() const {
  if (PadaroState::punya("etalase_tambahan")) return 2;
  const int64_t nampan = PadaroState::jumlah_alat("nampan");
  return static_cast<int>(std::max<int64_t>(1, (nampan + 7) / 8));
}

void PadaroShop::ganti_halaman(int h) {
  halaman = std::clamp(h, 0, jumlah_halaman() - 1);
}

eng::Task<> PadaroShop::beritahu_jeda(eng::SceneTree& tree) {
  co_await InfoKartu::tampilkan(tree, "Warung Masih Buka",
                                "Warung kamu masih buka dan pelanggan menunggu. Balik ke Padaro dulu, "
                                "lanjutkan atau tutup warungnya, baru bisa tidur.");
}

}  // namespace padaro
