/*
 * Draws the timed message and the time bar, and moves the mood within its limits.
 */
#include "minigames/minigame_bantu.hpp"

#include <algorithm>

#include "widgets/mini_gfx.hpp"

namespace padaro {

void MinigameBantu::Pesan::gambar(eng::Canvas& c, eng::Vector2 p, float lebar, int ukuran) const {
  if (!tampil()) return;
  MiniGfx::teks(c, p, teks, lebar, ukuran, baik ? BAIK : BURUK);
}

void MinigameBantu::Mood::geser(double d) { nilai = std::clamp(nilai + d, -1.0, 1.0); }

void MinigameBantu::Mood::jalan(double dt) {
  const double langkah = laju * dt;
  // Stopping at 0 from either side keeps the mood from swinging past calm: 0.2 with a step of 0.25
  // ends at 0, not -0.05.
  nilai = nilai > 0.0 ? std::max(0.0, nilai - langkah) : std::min(0.0, nilai + langkah);
}

void MinigameBantu::gambar_bar_waktu(eng::Canvas& c, const eng::Rect2& r, double sisa) {
  const float k = float(std::clamp(sisa, 0.0, 1.0));
  MiniGfx::kotak(c, r, eng::Color(0.2f, 0.16f, 0.12f, 0.85f), r.size.y / 2, eng::Color(0, 0, 0, 0),
                 0.0f, false);
  // An empty bar keeps its background but gets no fill of zero width.
  if (k <= 0.0f) return;
  const eng::Rect2 isi(r.position.x + 2, r.position.y + 2, (r.size.x - 4) * k, r.size.y - 4);
  MiniGfx::kotak(c, isi, warna_bar_waktu(sisa), isi.size.y / 2, eng::Color(0, 0, 0, 0), 0.0f, false);
}

}  // namespace padaro
