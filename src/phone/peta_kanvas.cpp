/*
 * Draws the village map: gathers who is where, lays out a card per place and paints the whole
 * picture, strip by strip, into a texture that later frames copy. Entering the tree gathers the
 * cards once, the first process step after it lays them out and asks for the texture, and drawing
 * then fills in strips until every bit in a mask is set. A card is measured and painted by one
 * shared function, so its frame fits its content. The painting code is const and depends only on
 * the gathered cards and a fixed seed, which lets strips painted in different frames join up.
 */
#include "phone/peta_kanvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/render_context.hpp"
#include "engine/resources.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"
#include "story/event_kampung.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"
#include "world/game_map.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;

// The card's inside, from the top: the head band, the content chips, the villagers.
constexpr float TEPI = 10.0f;
constexpr float TINGGI_PITA = 34.0f;
constexpr int HURUF_NAMA = 16;
constexpr int HURUF_CHIP = 12;
constexpr float TINGGI_CHIP = 22.0f;
constexpr float RUANG_CHIP = 8.0f;
constexpr float CELAH = 5.0f;
constexpr int HURUF_WARGA = 12;
constexpr int HURUF_DETAIL = 11;
constexpr float BARIS_WARGA = 15.0f;
constexpr float BARIS_DETAIL = 14.0f;
// Shared by the card, its head band and the border drawn over both; a different radius in one of
// them would let corners stick out.
constexpr float RADIUS_KARTU = 16.0f;
constexpr int HURUF_PIL = 12;

constexpr Color TANAH{0.863f, 0.922f, 0.761f};  // #dcebc2
constexpr Color GARIS_TANAH{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color LAUT{0.549f, 0.812f, 0.91f};  // #8ccfe8
constexpr Color MERAH_PIN{0.87f, 0.2f, 0.18f};
constexpr Color KRIM{1.0f, 0.96f, 0.84f};
constexpr Color TEKS_GELAP{0.2f, 0.2f, 0.24f};
constexpr Color BENING{0, 0, 0, 0};

// The trailing space is part of each title, so a name that merely starts with the same letters,
// such as "Budi", stays whole.
constexpr const char* GELAR[] = {"Pak ", "Bu ", "Kang ", "Ustad ", "Dokter ", "Mas ", "Mbak "};

// Without a default font this is 0, and boxes sized from it shrink to their padding.
float lebar_teks(std::string_view s, int ukuran) {
  const eng::Font* f = eng::Font::get_default();
  return f ? f->get_string_size(s, ukuran).x : 0.0f;
}

// The baseline that centres a line of that size on y.
float garis_dasar(float y, int ukuran) {
  // With an ascent of 12 and a descent of 4 the baseline lies 4 below y, so the line spans y - 8
  // to y + 8. Without a font, 0.35 of the size stands in.
  const eng::Font* f = eng::Font::get_default();
  return f ? y + (f->get_ascent(ukuran) - f->get_descent(ukuran)) * 0.5f : y + float(ukuran) * 0.35f;
}

// One box for cards, chips, labels and the sea. A border or shadow is set only when its size is
// above 0; the shadow falls downward by half its size.
void kotak(Canvas& c, const Rect2& r, Color isi, float radius, Color tepi = BENING, float tebal = 0.0f,
           float bayang = 0.0f) {
  eng::StyleBoxFlat s;
  s.bg_color = isi;
  s.set_corner_radius_all(radius);
  if (tebal > 0.0f) {
    s.border_color = tepi;
    s.set_border_width_all(tebal);
  }
  if (bayang > 0.0f) {
    s.shadow_color = Color(0, 0, 0, 0.18f);
    s.shadow_size = bayang;
    s.shadow_offset = {0.0f, bayang * 0.5f};
  }
  c.draw_style_box(s, r);
}

// A fully rounded label centred on p, as wide as its text plus 20 px.
void pil(Canvas& c, Vector2 p, const std::string& teks, Color warna_teks, Color latar = Color(1, 1, 1)) {
  const float w = lebar_teks(teks, HURUF_PIL) + 20.0f;
  const float h = float(HURUF_PIL) + 12.0f;
  const Rect2 r(p.x - w * 0.5f, p.y - h * 0.5f, w, h);
  kotak(c, r, latar, h * 0.5f, Color(warna_teks.r, warna_teks.g, warna_teks.b, 0.35f), 1.0f, 3.0f);
  c.draw_string(nullptr, {r.position.x, garis_dasar(p.y, HURUF_PIL)}, teks, eng::HAlign::CENTER, w, HURUF_PIL,
                warna_teks);
}

struct Chip {
  Rect2 rect;
  std::string teks;
};

// Lays out boxes of the given widths in rows that wrap at lebar; returns their positions from
// the top-left corner and the total height.
float alirkan(const std::vector<Vector2>& ukuran, float lebar, float celah_x, float celah_y,
              std::vector<Vector2>& posisi) {
  // For a width of 190 and gaps of 5, boxes 80, 70 and 60 wide and 22 high go to x = 0, x = 85
  // and, since 160 + 60 exceeds 190, to a second row at y = 27; the height returned is 49.
  float x = 0, y = 0, tinggi_baris = 0;
  posisi.clear();
  for (const Vector2& u : ukuran) {
    // The x > 0 test keeps a box wider than the row in the row it starts, instead of wrapping
    // forward and leaving an empty row above it.
    if (x > 0 && x + u.x > lebar) {
      x = 0;
      y += tinggi_baris + celah_y;
      tinggi_baris = 0;
    }
    posisi.push_back({x, y});
    x += u.x + celah_x;
    tinggi_baris = std::max(tinggi_baris, u.y);
  }
  return ukuran.empty() ? 0.0f : y + tinggi_baris;
}

// Used for both the cell's width and the text painted in it, so an unmet villager's name does not
// show through the width of the cell either.
std::string nama_tampil(const PetaKanvas::Warga& w) {
  return w.kenal ? tr(PetaKanvas::nama_pendek(w.nama)) : std::string("?");
}

// The spot stays hidden until the villager is met, and its line then takes no height.
std::string detail_tampil(const PetaKanvas::Warga& w) {
  return w.kenal && !w.detail.empty() ? trf("(%s)", w.detail) : std::string();
}

// The inside of a card of width LEBAR_KARTU at its top-left corner p: measured, and painted
// when c is given. Returns the card's height.
float isi_kartu(Canvas* c, const PetaKanvas::Kartu& k, Vector2 p) {
  // Both passes must advance y by the same steps, whatever c is: _susun takes the card's height
  // from the measuring pass and _lukis_kartu paints into it. A step made only under "if (c)" would
  // push content past the frame.
  const PetaKanvas::Jenis& j = PetaKanvas::jenis(k.lokasi->jenis);
  const float dalam = PetaKanvas::LEBAR_KARTU - 2 * TEPI;
  if (c) {
    // Rounded at the top only, so the band ends in a straight edge against the card's body.
    eng::StyleBoxFlat pita;
    pita.bg_color = j.warna;
    pita.corner_radius[int(eng::Corner::TOP_LEFT)] = RADIUS_KARTU;
    pita.corner_radius[int(eng::Corner::TOP_RIGHT)] = RADIUS_KARTU;
    c->draw_style_box(pita, Rect2(p.x, p.y, PetaKanvas::LEBAR_KARTU, TINGGI_PITA));
    c->draw_string(nullptr, {p.x, garis_dasar(p.y + TINGGI_PITA * 0.5f, HURUF_NAMA)}, tr(k.lokasi->nama),
                   eng::HAlign::CENTER, PetaKanvas::LEBAR_KARTU, HURUF_NAMA, Color(1, 1, 1));
  }
  float y = p.y + TINGGI_PITA + 8.0f;

  std::vector<Vector2> ukuran, posisi;
  std::vector<std::string> teks;
  for (const std::string& isi : k.lokasi->isi) {
    teks.push_back(tr(isi));
    // Capped at the inner width of 190 (210 less 10 on either side), so a long text cannot widen
    // the chip beyond the card.
    ukuran.push_back({std::min(dalam, lebar_teks(teks.back(), HURUF_CHIP) + 2 * RUANG_CHIP), TINGGI_CHIP});
  }
  const float tinggi_chip = alirkan(ukuran, dalam, CELAH, CELAH, posisi);
  if (c) {
    for (size_t i = 0; i < teks.size(); ++i) {
      const Rect2 r(p.x + TEPI + posisi[i].x, y + posisi[i].y, ukuran[i].x, ukuran[i].y);
      kotak(*c, r, j.warna, TINGGI_CHIP * 0.5f);
      c->draw_string(nullptr, {r.position.x, garis_dasar(r.center().y, HURUF_CHIP)}, teks[i], eng::HAlign::CENTER,
                     r.size.x, HURUF_CHIP, Color(1, 1, 1));
    }
  }
  y += tinggi_chip;

  // A place with nobody there gets neither the dividing line nor its 15 px of spacing: with one
  // row of chips such a card is 34 + 8 + 22 + 10 = 74 high.
  if (!k.warga.empty()) {
    y += 8.0f;
    if (c) c->draw_rect(Rect2(p.x + TEPI, y, dalam, 1.5f), Color(j.warna.r, j.warna.g, j.warna.b, 0.6f));
    y += 7.0f;
    ukuran.clear();
    for (const PetaKanvas::Warga& w : k.warga) {
      const std::string detail = detail_tampil(w);
      float lebar = std::max({PetaKanvas::LEBAR_WARGA_MIN, lebar_teks(nama_tampil(w), HURUF_WARGA) + 4.0f,
                              detail.empty() ? 0.0f : lebar_teks(detail, HURUF_DETAIL) + 4.0f});
      // 42 + 2 + 15 = 59, or 73 with a detail line. Cells in one row may differ in height; alirkan
      // advances by the tallest.
      const float tinggi = float(PetaKanvas::UKURAN_POTRET) + 2.0f + BARIS_WARGA + (detail.empty() ? 0.0f : BARIS_DETAIL);
      ukuran.push_back({std::min(lebar, dalam), tinggi});
    }
    const float tinggi_warga = alirkan(ukuran, dalam, 4.0f, 6.0f, posisi);
    if (c) {
      // Sizes, positions and villagers share the index: one size was pushed per villager, in the
      // same order.
      for (size_t i = 0; i < k.warga.size(); ++i) {
        const PetaKanvas::Warga& w = k.warga[i];
        const Vector2 sel{p.x + TEPI + posisi[i].x, y + posisi[i].y};
        const float sisi = float(PetaKanvas::UKURAN_POTRET);
        NpcAvatar::lukis(*c, w.nama, Rect2(sel.x + (ukuran[i].x - sisi) * 0.5f, sel.y, sisi, sisi), !w.kenal);
        float ty = sel.y + sisi + 2.0f;
        c->draw_string(nullptr, {sel.x, garis_dasar(ty + BARIS_WARGA * 0.5f, HURUF_WARGA)}, nama_tampil(w),
                       eng::HAlign::CENTER, ukuran[i].x, HURUF_WARGA, TEKS_GELAP);
        if (const std::string detail = detail_tampil(w); !detail.empty()) {
          ty += BARIS_WARGA;
          c->draw_string(nullptr, {sel.x, garis_dasar(ty + BARIS_DETAIL * 0.5f, HURUF_DETAIL)}, detail,
                         eng::HAlign::CENTER, ukuran[i].x, HURUF_DETAIL, j.warna.darkened(0.25f));
        }
      }
    }
    y += tinggi_warga;
  }
  // Relative to p, so the height does not depend on where the card is placed.
  return y + TEPI - p.y;
}

}  // namespace

// The first entry doubles as the fallback for an unknown id, so its place in the list matters.
const std::array<PetaKanvas::Jenis, 6> PetaKanvas::JENIS = {{
    {"jalan", Color::html("#4a6fa5"), Color::html("#f4f7fc")},
    {"toko", Color::html("#d9822b"), Color::html("#fff6ea")},
    {"alam", Color::html("#4e9a54"), Color::html("#f2fbf0")},
    {"laut", Color::html("#2f88b5"), Color::html("#eef8fc")},
    {"gunung", Color::html("#8a6a4f"), Color::html("#f8f2ec")},
    {"rumah", Color::html("#b54a6a"), Color::html("#fdf0f4")},
}};

// Here too the first entry is what an unknown id gets.
const std::array<PetaKanvas::Gaya, 3> PetaKanvas::GAYA = {{
    {"jalan", 22.0f, Color::html("#7b8190")},
    {"setapak", 14.0f, Color::html("#c9a66b")},
    {"angkot", 12.0f, Color::html("#9aa3b8")},
}};

// Returns a reference into the static table, so callers need no null check and may keep it.
const PetaKanvas::Jenis& PetaKanvas::jenis(std::string_view id) {
  for (const Jenis& j : JENIS) {
    if (id == j.id) return j;
  }
  return JENIS[0];
}

const PetaKanvas::Gaya& PetaKanvas::gaya(std::string_view id) {
  for (const Gaya& g : GAYA) {
    if (id == g.id) return g;
  }
  return GAYA[0];
}

std::string PetaKanvas::kartu_untuk(std::string_view map_id) {
  const std::string id = PetaDesa::luar_dari(map_id);
  return PetaDesa::lokasi(id) ? id : std::string();
}

// If the event id is not found, the lookup goes on with the map's own scene path.
std::string PetaKanvas::peta_pemain() {
  const SceneRouter* router = SceneRouter::instance.get();
  const GameMap* map = router ? router->current_map() : nullptr;
  if (!map) return {};
  // An event day's map stands in for its field: the player is still on the field's card.
  if (!map->event_id.empty()) {
    if (const EventKampung* ev = EventKampung::cari_id(map->event_id)) return kartu_untuk(PetaDesa::id_peta(ev->map_asli));
  }
  return kartu_untuk(PetaDesa::id_peta(map->scene_path()));
}

std::string PetaKanvas::nama_pendek(std::string_view nama) {
  std::string s(nama);
  for (const char* g : GELAR) {
    // Titles go wherever they stand, not just in front: "Pak Joko & Bu Lala" becomes "Joko &
    // Lala". The search resumes at i because the rest of the name has moved up to that place.
    for (size_t i = s.find(g); i != std::string::npos; i = s.find(g, i)) s.erase(i, std::string_view(g).size());
  }
  return s;
}

std::string PetaKanvas::detail_dari(std::string_view nama_tempat) {
  const size_t buka = nama_tempat.find('(');
  // A "(" as the last character must stop here: the length below is unsigned, and size - buka - 2
  // would wrap around.
  if (buka == std::string_view::npos || nama_tempat.size() < buka + 2) return {};
  // Drops the last character unseen, so the closing bracket has to end the name. In "Butik (Ruang
  // Jahit)" buka is 6 and the size 19, which gives 11 characters from index 7.
  return std::string(nama_tempat.substr(buka + 1, nama_tempat.size() - buka - 2));
}

std::string PetaKanvas::nama_label(std::string_view nama) {
  std::string s(nama);
  constexpr std::string_view DERMAGA = " (Dermaga)";
  if (const size_t i = s.find(DERMAGA); i != std::string::npos) s.erase(i, DERMAGA.size());
  return s;
}

// Cards are sorted by position first, so the order in which a connection names its two places
// changes neither the line nor the labels.
PetaKanvas::Sambungan PetaKanvas::sambungan(const Rect2& a, std::string_view nama_a, const Rect2& b,
                                            std::string_view nama_b) {
  Sambungan s;
  auto nama = [](std::string_view n) { return tr(nama_label(n)); };
  // The rows start at y = 16, 205 and 480, at least 189 apart, so a difference under 80 means the
  // same row.
  if (std::abs(a.position.y - b.position.y) < 80.0f) {
    const bool a_kiri = a.position.x <= b.position.x;
    const Rect2& kiri = a_kiri ? a : b;
    const Rect2& kanan = a_kiri ? b : a;
    // Measured from the top edge, since cards in a row share their top but not their height.
    const float y = kiri.position.y + 30.0f;
    s.mendatar = true;
    s.awal = {kiri.end().x, y};
    s.akhir = {kanan.position.x, y};
    s.label_a = trf("%s ▶", nama(a_kiri ? nama_b : nama_a));
    s.label_b = trf("◀ %s", nama(a_kiri ? nama_a : nama_b));
  } else {
    const bool a_atas = a.position.y < b.position.y;
    const Rect2& atas = a_atas ? a : b;
    const Rect2& bawah = a_atas ? b : a;
    // The line drops straight down from the upper card's middle; it meets the lower card only if
    // that one lies below this x, as in the same column.
    const float x = atas.center().x;
    s.mendatar = false;
    s.awal = {x, atas.end().y};
    s.akhir = {x, bawah.position.y};
    s.label_a = trf("▼ %s", nama(a_atas ? nama_b : nama_a));
    s.label_b = trf("▲ %s", nama(a_atas ? nama_a : nama_b));
  }
  return s;
}

std::vector<Vector2> PetaKanvas::pohon(const std::vector<Rect2>& kartu) {
  eng::RandomNumberGenerator rng(BENIH_POHON);
  std::vector<Vector2> out;
  // JUMLAH_POHON counts the tries; trees too near a card are dropped and not replaced. Both
  // coordinates are drawn before the test, so moving a card never shifts the other trees.
  for (int i = 0; i < JUMLAH_POHON; ++i) {
    const float x = float(rng.randf_range(20.0, 2290.0));
    const float y = float(rng.randf_range(20.0, 660.0));
    const bool dekat = std::any_of(kartu.begin(), kartu.end(),
                                   [&](const Rect2& r) { return r.grown(JARAK_POHON).has_point({x, y}); });
    if (!dekat) out.push_back({x, y});
  }
  return out;
}

PetaKanvas::PetaKanvas() : eng::Control("PetaKanvas") {
  set_custom_minimum_size(UKURAN);
  set_size(UKURAN);
  set_mouse_filter(eng::MouseFilter::IGNORE);
}

PetaKanvas::~PetaKanvas() = default;

// The pointer goes into _kartu and is valid only until the cards are gathered again.
const PetaKanvas::Kartu* PetaKanvas::kartu(std::string_view id) const {
  for (const Kartu& k : _kartu) {
    if (k.lokasi->id == id) return &k;
  }
  return nullptr;
}

Vector2 PetaKanvas::pusat(std::string_view id) const {
  const Kartu* k = kartu(id);
  return k ? k->rect.center() : Vector2{};
}

void PetaKanvas::_enter_tree() {
  Control::_enter_tree();
  // Entering the tree again, as when the canvas moves from off screen into its view, keeps the
  // cards and the picture already painted.
  if (_dibangun) return;
  _dibangun = true;
  _posisi_pemain = peta_pemain();
  _kumpulkan();
  // The met villagers' portraits decode on workers now, not in the frame that paints the map.
  eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
  if (!ctx) return;
  for (const Kartu& k : _kartu) {
    for (const Warga& w : k.warga) {
      if (!w.kenal) continue;
      const std::string path = NpcData::bustup_untuk_nama(w.nama);
      if (auto file = path.empty() ? std::nullopt : eng::Resources::resolve(path)) ctx->prefetch_texture(*file);
    }
  }
}

void PetaKanvas::_process(double) {
  // Laid out one frame after building, as the phone's first focus expects.
  // The picture's texture is made then too, a frame before the first strips are painted.
  if (_dibangun && !_tersusun) {
    // The layout comes first because strips are painted from the card rectangles. The flag set
    // last tells _draw that this frame has already had its share of work.
    _susun();
    _siapkan_lukisan();
    _baru_disusun = true;
  }
}

void PetaKanvas::_kumpulkan() {
  _kartu.clear();
  // The cards point at entries of PetaDesa::LOKASI and do not copy them.
  for (const PetaDesa::Lokasi& l : PetaDesa::LOKASI) _kartu.push_back({&l, {}, {}});
  for (const auto& [kunci, baris] : NpcData::DATA()) {
    const std::string id = kunci.as_string();
    // Villagers who are not available, have no map now or are on a map without a card appear
    // nowhere.
    if (!NpcData::tersedia(id)) continue;
    const eng::Dictionary tempat = NpcLocator::lokasi_info(id);
    const std::string map = tempat.get_string("map");
    if (map.empty()) continue;
    const std::string luar = PetaDesa::luar_dari(map);
    auto it = std::find_if(_kartu.begin(), _kartu.end(), [&](const Kartu& k) { return k.lokasi->id == luar; });
    if (it == _kartu.end()) continue;
    const eng::Dictionary* d = baris.dictionary_ptr();
    std::string nama = d ? d->get_string("nama") : std::string();
    if (nama.empty()) nama = id;
    // The outer map differs from the villager's own map only indoors; outdoors the card itself
    // already names the place.
    const bool dalam = luar != map;
    it->warga.push_back({id, std::move(nama), dalam ? detail_dari(tempat.get_string("nama")) : std::string(),
                         Relationship::sudah_kenal(id)});
  }
}

void PetaKanvas::_susun() {
  for (Kartu& k : _kartu) {
    // Column 0 starts at x = 40, column 2 at 700; column 6 ends at 2230, inside the 2310 px
    // canvas.
    const float x = X0 + JARAK_KOLOM * float(k.lokasi->kol);
    const float y = k.lokasi->baris == "atas" ? Y_ATAS : k.lokasi->baris == "bawah" ? Y_BAWAH : Y_TENGAH;
    // The height depends on the villagers listed, so this must run after _kumpulkan. A row name
    // other than "atas" or "bawah" means the middle row.
    k.rect = Rect2(x, y, LEBAR_KARTU, isi_kartu(nullptr, k, {x, y}));
  }
  _tersusun = true;
}

void PetaKanvas::_draw(Canvas& c) {
  // Read and cleared before any return, so the flag holds back painting for one draw at most.
  const bool baru = std::exchange(_baru_disusun, false);
  if (_dulu) {
    // Off screen: one piece of work a frame, so the phone's turn stays smooth.
    if (_tersusun && !baru) _siapkan_lukisan();
    if (_tersusun && !baru && _lukisan && !is_terlukis()) _lukis_petak(c);
    return;
  }
  if (!_tersusun) {
    c.draw_rect(Rect2({}, UKURAN), TANAH);
    return;
  }
  _siapkan_lukisan();
  // Without a target the whole picture is painted straight to the screen every frame: slower, but
  // the map still shows.
  if (!_lukisan) {
    _lukis(c);
    return;
  }
  if (!is_terlukis()) _lukis_petak(c);
  if (is_terlukis()) {
    c.draw_texture_rect(*_lukisan, Rect2({}, UKURAN));
    return;
  }
  // Strips not painted yet show the bare ground for their frame or two.
  for (int i = 0; i < JUMLAH_PETAK; ++i) {
    if (_petak_terlukis & (1u << i)) c.draw_texture_rect_region(*_lukisan, petak(i), petak(i));
    else c.draw_rect(petak(i), TANAH);
  }
}

void PetaKanvas::_siapkan_lukisan() {
  eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
  // _lukisan_untuk starts as null, so the separate flag is needed to tell "not tried yet" from
  // "tried without a context". It also keeps a failed creation from being repeated every frame for
  // the same context.
  if (_lukisan_dicoba && ctx == _lukisan_untuk) return;
  _lukisan_dicoba = true;
  _lukisan_untuk = ctx;
  // The new target holds nothing yet, so the bits of the old one must not count.
  _petak_terlukis = 0;
  _lukisan.reset();
  if (ctx) _lukisan = ctx->create_opaque_target(int(UKURAN.x), int(UKURAN.y));
}

// Needs a target and at least one unpainted strip; _draw checks both before calling.
void PetaKanvas::_lukis_petak(Canvas& c) {
  // What the phone's view shows of the canvas right now.
  Rect2 tampak = _dulu ? Rect2() : Rect2({}, UKURAN);
  // In canvas coordinates: with the canvas at x = -600 in a parent 400 wide, the view covers 600
  // to 1000 and meets strips 1, 2 and 3. Without a parent the whole canvas counts as in view.
  if (const eng::Control* induk = get_parent_control(); induk && !_dulu) tampak = Rect2(-position(), induk->size());
  const Kartu* pemain = kartu(_posisi_pemain);
  const float pusat_x = pemain ? pemain->rect.center().x : tampak.center().x;
  // The strip painted next: nearest the player's card while the view waits for it; ahead of
  // the view, from left to right, as a paint of the whole picture at once goes (a shape across
  // two strips then shows as it does there).
  int berikut = -1;
  uint32_t kini = 0;
  for (int i = 0; i < JUMLAH_PETAK; ++i) {
    if (_petak_terlukis & (1u << i)) continue;
    if (petak(i).intersects(tampak)) kini |= 1u << i;
    // A player's card in column 3 has its centre at x = 1135. Strip 3 (centre 1155) is nearest,
    // then strip 2 (825, 310 away) before strip 4 (1485, 350 away).
    if (berikut < 0 || (!_dulu && std::abs(petak(i).center().x - pusat_x) < std::abs(petak(berikut).center().x - pusat_x))) {
      berikut = i;
    }
  }
  // One strip out of view a frame, only while none in view waits.
  if (!kini && berikut >= 0) kini = 1u << berikut;
  c.begin_target(*_lukisan);
  for (int i = 0; i < JUMLAH_PETAK; ++i) {
    if (!(kini & (1u << i))) continue;
    // Shapes are painted whole and cut at the strip's edge; the neighbouring strip supplies the
    // rest when its turn comes.
    c.push_clip_rect(petak(i));
    _lukis(c, petak(i));
    c.pop_clip();
  }
  c.end_target();
  _petak_terlukis |= kini;
}

// The order is the layering: ground, sea, trees, connections, pin, and the cards last, so they
// cover the sea's upper edge and the round ends of the roads.
void PetaKanvas::_lukis(Canvas& c, const Rect2& area) const {
  // Shapes wholly outside the area are not even meshed; a box grown by its shadow and labels.
  auto kena = [&](const Rect2& r) { return area.size.x <= 0.0f || r.intersects(area); };
  c.draw_rect(Rect2({}, UKURAN), TANAH);
  for (float x = 90.0f; x < UKURAN.x; x += 90.0f) c.draw_rect(Rect2(x, 0, 1, UKURAN.y), GARIS_TANAH);
  for (float y = 90.0f; y < UKURAN.y; y += 90.0f) c.draw_rect(Rect2(0, y, UKURAN.x, 1), GARIS_TANAH);

  if (const Kartu* d = kartu("dermaga")) {
    // Starts 20 px above the card's bottom edge, to lie behind it, and reaches exactly to the
    // canvas's lower edge.
    const Rect2 laut(d->rect.position.x - 120.0f, d->rect.end().y - 20.0f, d->rect.size.x + 240.0f,
                     UKURAN.y - d->rect.end().y + 20.0f);
    if (kena(laut.grown(8.0f))) {
      kotak(c, laut, LAUT, 60.0f);
      const float pi = Canvas::TAU * 0.5f;
      for (int i = 0; i < 5; ++i) {
        const Vector2 p{laut.position.x + 40.0f + float(i) * (laut.size.x - 80.0f) / 4.0f,
                        laut.position.y + 34.0f + float(i % 2) * 26.0f};
        c.draw_arc(p, 14.0f, pi * 1.15f, pi * 1.85f, 10, Color(1, 1, 1, 0.85f), 3.0f, true);
      }
    }
  }

  std::vector<Rect2> kotak_kartu;
  for (const Kartu& k : _kartu) kotak_kartu.push_back(k.rect);
  // Computed anew for every strip; the fixed seed gives the same trees each time, so one standing
  // across two strips matches on both sides.
  for (const Vector2& p : pohon(kotak_kartu)) {
    if (!kena(Rect2(p.x - 24.0f, p.y - 24.0f, 48.0f, 48.0f))) continue;
    c.draw_circle(p + Vector2{3, 5}, 15.0f, Color(0, 0, 0, 0.15f));
    c.draw_circle(p, 15.0f, Color(0.31f, 0.6f, 0.3f));
    c.draw_circle(p + Vector2{-4, -5}, 7.0f, Color(0.45f, 0.74f, 0.4f));
  }

  for (const PetaDesa::Jalan& j : PetaDesa::JALAN) _lukis_sambungan(c, j, area);
  const std::string legenda = tr("? = warga yang belum kamu kenal");
  if (kena(Rect2(200.0f, 40.0f, 0.0f, 0.0f).grown(lebar_teks(legenda, HURUF_PIL) * 0.5f + 40.0f))) {
    pil(c, {200.0f, 40.0f}, legenda, TEKS_GELAP);
  }
  if (const Kartu* k = kartu(_posisi_pemain); k && kena(Rect2(k->rect.center().x, k->rect.position.y - 60.0f, 0, 0).grown(200.0f))) {
    _lukis_pin(c);
  }

  for (const Kartu& k : _kartu) {
    if (kena(k.rect.grown(24.0f))) _lukis_kartu(c, k);
  }
}

void PetaKanvas::_lukis_kartu(Canvas& c, const Kartu& k) const {
  const Jenis& j = jenis(k.lokasi->jenis);
  const bool di_sini = k.lokasi->id == _posisi_pemain;
  // The fill and shadow go under the content. If the player's place has no card, no card gets the
  // gold border.
  kotak(c, k.rect, j.latar, RADIUS_KARTU, di_sini ? EMAS : j.warna, di_sini ? 5.0f : 3.0f, 8.0f);
  isi_kartu(&c, k, k.rect.position);
  // The band covers the border's top; the border goes over it again.
  eng::StyleBoxFlat bingkai;
  // Border only: a filled centre would paint over the content just drawn.
  bingkai.draw_center = false;
  bingkai.border_color = di_sini ? EMAS : j.warna;
  bingkai.set_border_width_all(di_sini ? 5.0f : 3.0f);
  bingkai.set_corner_radius_all(RADIUS_KARTU);
  c.draw_style_box(bingkai, k.rect);
}

void PetaKanvas::_lukis_sambungan(Canvas& c, const PetaDesa::Jalan& j, const Rect2& area) const {
  const Kartu* a = kartu(j.dari);
  const Kartu* b = kartu(j.ke);
  // A connection to a place without a card is left out.
  if (!a || !b) return;
  const Sambungan s = sambungan(a->rect, a->lokasi->nama, b->rect, b->lokasi->nama);
  const Gaya& g = gaya(j.gaya);
  if (area.size.x > 0.0f) {
    // The line's box with room for its labels beside it.
    const Vector2 lo{std::min(s.awal.x, s.akhir.x), std::min(s.awal.y, s.akhir.y)};
    const Vector2 hi{std::max(s.awal.x, s.akhir.x), std::max(s.awal.y, s.akhir.y)};
    float ruang = g.lebar + 60.0f;
    // Labels sit up to 62 px beside the line and reach half their text plus 10 px further; 110
    // covers that with some to spare. Too small a margin would cut a label off at a strip's edge.
    for (const std::string* l : {&s.label_a, &s.label_b}) ruang = std::max(ruang, lebar_teks(*l, HURUF_PIL) * 0.5f + 110.0f);
    if (!Rect2(lo, hi - lo).grown(ruang).intersects(area)) return;
  }
  // The dark line is 4 px wider than the road on top of it, leaving a 2 px edge on either side;
  // the circles round off the ends.
  c.draw_line(s.awal, s.akhir, Color(0, 0, 0, 0.22f), g.lebar + 4.0f);
  c.draw_circle(s.awal, (g.lebar + 4.0f) * 0.5f, Color(0, 0, 0, 0.22f));
  c.draw_circle(s.akhir, (g.lebar + 4.0f) * 0.5f, Color(0, 0, 0, 0.22f));
  c.draw_line(s.awal, s.akhir, g.warna, g.lebar);
  c.draw_circle(s.awal, g.lebar * 0.5f, g.warna);
  c.draw_circle(s.akhir, g.lebar * 0.5f, g.warna);
  const Vector2 arah = (s.akhir - s.awal).normalized();
  const float panjang = (s.akhir - s.awal).length();
  // Dashes of 12 px with gaps of 14, ending at least 10 px before the far end. Between
  // neighbouring columns the line is 330 - 210 = 120 long and gets four, at 6, 32, 58 and 84; a
  // line of no length gets none.
  for (float t = 6.0f; t + 12.0f <= panjang - 10.0f; t += 26.0f) {
    c.draw_line(s.awal + arah * t, s.awal + arah * (t + 12.0f), Color(1, 1, 1, 0.9f), 2.0f);
  }
  const Vector2 tengah = (s.awal + s.akhir) * 0.5f;
  const Color teks = g.warna.darkened(0.45f);
  if (s.mendatar) {
    pil(c, tengah + Vector2{0, -34}, s.label_a, teks);
    pil(c, tengah + Vector2{0, 34}, s.label_b, teks);
  } else {
    // The labels are 24 px high with centres 28 apart, so 4 px stay free between them; the lower
    // one names the lower card.
    pil(c, tengah + Vector2{62, 14}, s.label_a, teks);
    pil(c, tengah + Vector2{62, -14}, s.label_b, teks);
  }
  if (j.gaya == "angkot") pil(c, tengah + Vector2{-62, 0}, tr("Naik Angkot"), teks, KRIM);
}

void PetaKanvas::_lukis_pin(Canvas& c) const {
  const Kartu* k = kartu(_posisi_pemain);
  if (!k) return;
  const Vector2 ujung{k->rect.center().x, k->rect.position.y - 6.0f};
  const Vector2 kepala = ujung + Vector2{0, -26};
  c.draw_circle(ujung + Vector2{0, 1}, 5.0f, Color(0, 0, 0, 0.2f));
  // The tail's upper corners lie about 11.7 px from the head's centre, inside its radius of 13, so
  // the circle drawn next hides the seam.
  const std::array<Vector2, 3> ekor{kepala + Vector2{-10, 6}, kepala + Vector2{10, 6}, ujung};
  c.draw_colored_polygon(ekor, MERAH_PIN);
  c.draw_circle(kepala, 13.0f, MERAH_PIN);
  c.draw_circle(kepala, 5.0f, Color(1, 1, 1));
  // The head ends 39 px above the tip and the label begins at 40, so they do not overlap.
  pil(c, ujung + Vector2{0, -52}, tr("Kamu di sini"), TEKS_GELAP, EMAS);
}

}  // namespace padaro
