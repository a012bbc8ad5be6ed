#pragma once
// LalaBarang: the packs of Bu Lala's shop as her games draw them, each recognisable at a
// glance: the rice sack, the oil bottle, the egg tray, the noodle pack, the sugar, salt and
// coffee bags and the tea box. Drawn in code around a centre, at any scale.
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/vector2.hpp"

namespace padaro {

class LalaBarang {
 public:
  LalaBarang() = delete;

  enum Jenis { BERAS, MINYAK, TELUR, MI_INSTAN, GULA, GARAM, KOPI, TEH, JUMLAH };

  // The pack of kind j centred on p, about 80 × 90 px at skala 1; label, when given, replaces
  // the words printed on it (the oil bottle's size).
  static void gambar(eng::Canvas& c, int j, eng::Vector2 p, float skala = 1.0f, std::string_view label = {});
};

}  // namespace padaro
