// The stall on the screen: the stage fitted to any screen, and the panels placed on it.
#include <algorithm>
#include <cmath>

#include "engine/control.hpp"
#include "engine/node2d.hpp"
#include "stall/padaro_shop.hpp"

namespace padaro {

void PadaroShop::_sesuaikan() {
  eng::Node2D* stage = _panggung.get();
  if (!stage) return;
  const eng::Control* ui = _ui.get();
  const eng::Vector2 layar = ui && ui->size().x > 0 && ui->size().y > 0 ? ui->size() : BASE_SIZE;
  const float s = std::min(layar.x / BASE_SIZE.x, layar.y / BASE_SIZE.y);
  stage->set_scale({s, s});
  stage->set_position({std::round((layar.x - BASE_SIZE.x * s) / 2.0f), std::round((layar.y - BASE_SIZE.y * s) / 2.0f)});

  if (eng::Control* a = _aksi.get()) {
    const eng::Node2D* titik = dynamic_cast<const eng::Node2D*>(stage->find_child("TitikTombol"));
    const eng::Vector2 pusat = stage->to_global(titik ? titik->position() : eng::Vector2{1180, 40});
    const eng::Vector2 ukuran = a->get_combined_minimum_size();
    a->set_position({std::round(pusat.x - ukuran.x / 2.0f), std::round(pusat.y - ukuran.y / 2.0f)});
    a->set_size(ukuran);
  }
  // The set-up panel sits low over the counter, clear of the right edge.
  if (eng::Control* p = _panel.get()) {
    const eng::Vector2 ukuran = p->get_combined_minimum_size();
    const float x = stage->to_global({870, 500}).x - ukuran.x / 2.0f;
    p->set_position({std::round(std::max(0.0f, std::min(x, layar.x - 8.0f - ukuran.x))),
                     std::round(layar.y - 12.0f - ukuran.y)});
    p->set_size(ukuran);
  }
}

}  // namespace padaro
