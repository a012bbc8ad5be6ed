#pragma once
// YaniJemuran ("angkat_baju"): the rain racks on Bu Yani's five clothes lines in her yard; the
// rules, numbers and stars are YantoJemuran's.
#include "minigames/yanto_jemuran.hpp"

namespace padaro {

class YaniJemuran : public YantoJemuran {
 protected:
  void _siapkan() override;
  void _gambar_statik(eng::Canvas& c) override;
  void _rak(eng::Canvas& c, int i) override;
};

}  // namespace padaro
