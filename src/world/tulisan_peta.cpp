/*
 * Turns a map's JSON list of texts into boards painted in the current language. muat fills
 * _daftar; the first _draw that has a font gives each entry a partner at the same index in
 * _tampil, holding its translated text, rectangle and painting. A locale change measures these
 * again and drops the paintings, so the next draw repaints them. The two vectors are paired by
 * index, so whatever replaces _daftar must also empty _tampil.
 */
#include "world/tulisan_peta.hpp"

#include <cmath>

#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/translation_server.hpp"

namespace padaro {

namespace {

const eng::Color KAYU = eng::Color::html("#6b4328");
const eng::Color KERTAS = eng::Color::html("#f7ecd2");
const eng::Color TINTA = eng::Color::html("#3a2414");

// A flat fill with the 2 px darker outline of the map's other shapes.
void isi_garis(eng::Canvas& c, const eng::Rect2& r, eng::Color fill) {
  c.draw_rect(r, fill);
  c.draw_rect(r, fill.darkened(0.35f), false, 2.0f);
}

// An unknown name yields nothing, so muat keeps the entry with its default style instead of
// dropping it.
std::optional<TulisanPeta::Gaya> baca_gaya(const std::string& s) {
  if (s == "papan") return TulisanPeta::Gaya::PAPAN;
  if (s == "plang") return TulisanPeta::Gaya::PLANG;
  if (s == "perabot") return TulisanPeta::Gaya::PERABOT;
  return std::nullopt;
}

}  // namespace

TulisanPeta::TulisanPeta() : eng::Node2D(NAMA) {}

bool TulisanPeta::muat(const std::string& path) {
  // Both are emptied before anything can fail, so a failed load leaves nothing to draw. _siapkan
  // compares only lengths: if _tampil were kept, a new list as long as the old one would show the
  // old boards.
  _daftar.clear();
  _tampil.clear();
  const std::optional<nlohmann::json> d = eng::Resources::load_json(path);
  if (!d || !d->is_object() || !d->contains("tulisan") || !(*d)["tulisan"].is_array()) return false;
  for (const nlohmann::json& t : (*d)["tulisan"]) {
    if (!t.is_object() || !t.contains("teks") || !t["teks"].is_string() || !t.contains("rect")) continue;
    const nlohmann::json& r = t["rect"];
    if (!r.is_array() || r.size() != 4 || !r[0].is_number() || !r[1].is_number() || !r[2].is_number() ||
        !r[3].is_number()) {
      continue;
    }
    Tulisan baru;
    baru.teks = t["teks"].get<std::string>();
    if (baru.teks.empty()) continue;
    // Only the centre is kept, since the size is measured from the text later: {100, 50, 80, 30}
    // gives (140, 65).
    baru.pusat = {r[0].get<float>() + r[2].get<float>() / 2.0f, r[1].get<float>() + r[3].get<float>() / 2.0f};
    // JSON allows numbers such as 1e300, which no finite float can hold.
    if (!std::isfinite(baru.pusat.x) || !std::isfinite(baru.pusat.y)) continue;
    if (t.contains("konteks") && t["konteks"].is_string()) baru.konteks = t["konteks"].get<std::string>();
    if (t.contains("gaya") && t["gaya"].is_string()) {
      if (std::optional<Gaya> g = baca_gaya(t["gaya"].get<std::string>())) baru.gaya = *g;
    }
    // 200 becomes 96 and 3 becomes 8; 24.5 is no integer, so the default size stands.
    if (t.contains("ukuran") && t["ukuran"].is_number_integer()) {
      baru.ukuran = std::clamp(t["ukuran"].get<int>(), 8, 96);
    }
    _daftar.push_back(std::move(baru));
  }
  return true;
}

void TulisanPeta::_enter_tree() {
  // A board sized to its English words differs from the Indonesian one: measured and painted anew.
  eng::TranslationServer::locale_changed().connect(*this, [this] {
    // Before the first draw _tampil is empty and this does nothing; _siapkan then measures in the
    // language current at that time.
    for (size_t i = 0; i < _tampil.size(); ++i) {
      _ukur_tampil(i);
      _tampil[i].lukisan.lupakan();
    }
  });
}

std::string TulisanPeta::teks_tampil(size_t i) const {
  if (i >= _daftar.size()) return {};
  return tr(_daftar[i].teks, _daftar[i].konteks);
}

eng::Rect2 TulisanPeta::_ukur(const Tulisan& t, const std::string& teks) const {
  const eng::Font* font = eng::Font::get_default();
  const eng::Vector2 ts = font ? font->get_string_size(teks, t.ukuran) : eng::Vector2{};
  eng::Rect2 r = papan_di(t.pusat, ts, t.gaya);
  // Whole pixels, so the painted board copies crisply.
  r.size = {std::ceil(r.size.x), std::ceil(r.size.y)};
  // Centred again because rounding up changed the size. A width of 101 around x = 140 starts at
  // 89.5, rounded to 90, so a board may sit half a pixel off its centre.
  r.position = {std::round(t.pusat.x - r.size.x / 2.0f), std::round(t.pusat.y - r.size.y / 2.0f)};
  return r;
}

eng::Rect2 TulisanPeta::papan(size_t i) const {
  if (i >= _daftar.size()) return {};
  // Before the first draw the board is measured on the spot and not stored.
  if (i < _tampil.size()) return _tampil[i].papan;
  return _ukur(_daftar[i], teks_tampil(i));
}

int TulisanPeta::kali_dilukis() const {
  int n = 0;
  for (const Tampil& t : _tampil) n += t.lukisan.kali_dilukis();
  return n;
}

void TulisanPeta::_siapkan() {
  if (_tampil.size() == _daftar.size()) return;
  _tampil.clear();
  _tampil.reserve(_daftar.size());
  for (size_t i = 0; i < _daftar.size(); ++i) {
    // The entry must exist before _ukur_tampil can fill in its text and rectangle.
    _tampil.push_back({{}, {}, LukisanTetap(LukisanTetap::Latar::BURAM)});
    _ukur_tampil(i);
  }
}

void TulisanPeta::_ukur_tampil(size_t i) {
  Tampil& t = _tampil[i];
  t.teks = teks_tampil(i);
  t.papan = _ukur(_daftar[i], t.teks);
}

void TulisanPeta::_draw(eng::Canvas& c) {
  const eng::Font* font = eng::Font::get_default();
  // Leaving before _siapkan matters without a font: the boards would be measured around no text
  // and kept at that size.
  if (!font || _daftar.empty()) return;
  _siapkan();
  for (size_t i = 0; i < _tampil.size(); ++i) {
    Tampil& t = _tampil[i];
    const Tulisan& asal = _daftar[i];
    // The outline straddles the board's edge: the texture takes the pixel outside it too, and
    // every pixel is painted, so the board copies without blending.
    const eng::Rect2 luar = t.papan.grown(1.0f);
    c.push_transform(eng::Transform2D::from(luar.position, 0.0f, {1.0f, 1.0f}));
    t.lukisan.gambar(*this, c, luar.size, [&](eng::Canvas& k) {
      const eng::Color dasar = asal.gaya == Gaya::PERABOT ? KERTAS : KAYU;
      const eng::Rect2 r({1.0f, 1.0f}, t.papan.size);
      k.draw_rect(eng::Rect2({}, luar.size), dasar.darkened(0.35f));
      isi_garis(k, r, dasar);
      if (asal.gaya != Gaya::PERABOT) k.draw_rect(r.grown(asal.gaya == Gaya::PAPAN ? -5.0f : -4.0f), KERTAS);
      // The text's top left corner, (15, 8) in the texture for a PLANG board; draw_string wants
      // the baseline, hence the added ascent.
      const eng::Vector2 tepi_teks = r.position + tepi(asal.gaya);
      k.draw_string(font, {tepi_teks.x, tepi_teks.y + font->get_ascent(asal.ukuran)}, t.teks, eng::HAlign::LEFT,
                    -1.0f, asal.ukuran, TINTA);
    });
    c.pop_transform();
  }
}

}  // namespace padaro
