/*
 * Draws the waiting customers as a column that fills from the bottom. set_antrian replaces the
 * entries, gerak moves their drawn heights toward their places, and _draw paints whatever heights
 * it finds, so entries stay still unless gerak is called.
 */
#include "stall/antrian_hud.hpp"

#include <algorithm>

#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/render_context.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

namespace padaro {

// At least one place is kept. _maks is declared before _kapasitas, so it is already set when
// _kapasitas copies it. Five places give a height of 46 × 5 + 54 = 284.
AntrianHud::AntrianHud(int maks_antrian) : eng::Control("AntrianHud"), _maks(std::max(1, maks_antrian)), _kapasitas(_maks) {
  set_mouse_filter(eng::MouseFilter::IGNORE);
  set_position({10, 190});
  set_size({LEBAR, SLOT_ANTRI * static_cast<float>(_maks) + 54.0f});
}

// Higher places have smaller y: at height 284, place 0 is at 240 and place 1 at 194.
float AntrianHud::tinggi_tempat(int i) const { return size().y - 44.0f - SLOT_ANTRI * static_cast<float>(i); }

void AntrianHud::set_antrian(const std::vector<Entri>& antrian, int kapasitas) {
  _kapasitas = std::clamp(kapasitas, 1, _maks);
  std::vector<Entri> baru = antrian;
  // A queue longer than the capacity still counts, so newcomers start above both.
  const int atas = std::max(_kapasitas, static_cast<int>(baru.size()));
  for (size_t i = 0; i < baru.size(); ++i) {
    // Kept entries keep their drawn height; a new one comes in from above the top place.
    baru[i].y = i < _antrian.size() ? _antrian[i].y : tinggi_tempat(atas) - 10.0f;
  }
  _antrian = std::move(baru);
  queue_redraw();
}

void AntrianHud::gerak(double delta) {
  const float langkah = KECEPATAN * static_cast<float>(delta);
  for (size_t i = 0; i < _antrian.size(); ++i) {
    const float tujuan = tinggi_tempat(static_cast<int>(i));
    float& y = _antrian[i].y;
    // min and max stop the step at the goal: a 26 pixel step toward a place 10 pixels away lands
    // exactly on it.
    y = y < tujuan ? std::min(tujuan, y + langkah) : std::max(tujuan, y - langkah);
  }
  queue_redraw();
}

void AntrianHud::_draw(eng::Canvas& c) {
  const float cx = LEBAR / 2.0f;
  const float atas = tinggi_tempat(_kapasitas - 1) - 34.0f;
  c.draw_rect({0.0f, atas, LEBAR, size().y - atas}, {0.12f, 0.08f, 0.05f, 0.75f});
  const eng::Font* font = eng::Font::get_default();
  c.draw_string(font, {0.0f, atas + 18.0f}, tr("Antri"), eng::HAlign::CENTER, LEBAR, 14, {1, 0.95f, 0.85f});
  for (int i = static_cast<int>(_antrian.size()); i < _kapasitas; ++i) {
    c.draw_circle_outline({cx, tinggi_tempat(i)}, 17.0f, {1, 1, 1, 0.35f}, 2.0f);
  }
  // Without a render context the faces are skipped, but circles and patience bars are still drawn.
  eng::RenderContext* rc = viewport() ? viewport()->render_context() : nullptr;
  for (const Entri& e : _antrian) {
    c.draw_circle({cx, e.y}, 19.0f, {0.98f, 0.94f, 0.86f});
    const eng::Texture* tex = rc && !e.gambar.empty() ? rc->load_texture(e.gambar) : nullptr;
    if (tex) {
      const float w = static_cast<float>(tex->width());
      // Both sides come from the width, keeping the cut square: a 200 pixel wide portrait with
      // kiri 0.25 and sisi 0.5 gives 100 by 100 from x = 50.
      c.draw_texture_rect_region(*tex, {cx - 14.0f, e.y - 18.0f, 28.0f, 28.0f}, {w * e.kiri, 0.0f, w * e.sisi, w * e.sisi});
    }
    const float sabar = std::clamp(e.sabar, 0.0f, 1.0f);
    const eng::Color warna = sabar > 0.5f ? eng::Color(0.3f, 0.8f, 0.3f) : sabar > 0.25f ? eng::Color(0.96f, 0.6f, 0.15f) : eng::Color(0.9f, 0.2f, 0.15f);
    c.draw_rect({cx - 18.0f, e.y + 13.0f, 36.0f, 5.0f}, {0.1f, 0.07f, 0.05f, 0.8f});
    c.draw_rect({cx - 18.0f, e.y + 13.0f, 36.0f * sabar, 5.0f}, warna);
  }
  c.draw_string(font, {0.0f, size().y - 8.0f}, "▼ next", eng::HAlign::CENTER, LEBAR, 12, {1, 0.95f, 0.85f});
}

}  // namespace padaro
