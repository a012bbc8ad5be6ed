/*
 * Writes a translated word over a picture through a painted copy that is reused from frame to
 * frame. Each draw compares the current translation with the words last painted and discards the
 * copy when they differ.
 */
#include "widgets/tulisan_gambar.hpp"

#include <cmath>

#include "core/teks.hpp"
#include "engine/font.hpp"

namespace padaro {

TulisanGambar::TulisanGambar(std::string teks, std::string konteks, float tengah_x, float garis_dasar, int ukuran,
                             eng::Color warna)
    : _teks(std::move(teks)),
      _konteks(std::move(konteks)),
      _tengah_x(tengah_x),
      _garis_dasar(garis_dasar),
      _ukuran(ukuran),
      _warna(warna) {}

std::string TulisanGambar::teks_tampil() const { return tr(_teks, _konteks); }

void TulisanGambar::gambar(const eng::CanvasItem& pemilik, eng::Canvas& c) {
  // Leaving before _tampil changes means the words are still compared on a later draw, once a font
  // exists.
  const eng::Font* font = eng::Font::get_default();
  if (!font) return;
  std::string teks = teks_tampil();
  if (teks != _tampil) {
    // Other words, another size: painted anew.
    _lukisan.lupakan();
    _tampil = std::move(teks);
  }
  const eng::Vector2 s = font->get_string_size(_tampil, _ukuran);
  const float naik = font->get_ascent(_ukuran);
  // A pixel of room round the glyphs' soft edges; whole pixels so the copy stays crisp.
  const eng::Vector2 ukuran{std::ceil(s.x) + 4.0f, std::ceil(s.y) + 4.0f};
  // The 2 pixel margin is taken off here and added back inside the painting. With garis_dasar 50
  // and an ascent of 15.4, the copy starts at 33 and the text sits 17 lower, on 50.
  const eng::Vector2 di{std::round(_tengah_x - ukuran.x / 2.0f), std::round(_garis_dasar - naik) - 2.0f};
  _lukisan.gambar(
      pemilik, c, ukuran,
      [&](eng::Canvas& k) {
        k.draw_string(font, {2.0f, std::round(naik) + 2.0f}, _tampil, eng::HAlign::LEFT, -1.0f, _ukuran, _warna);
      },
      di);
}

}  // namespace padaro
