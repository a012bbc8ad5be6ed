/*
 * Turns a person's name into a badge, either as a widget the caller owns or as direct drawing on a
 * canvas. Both ways take the same steps: grey with a question mark when the badge is marked empty,
 * otherwise the villager's portrait cropped to a square, and the initials when no portrait can be
 * shown. The background colour depends on the name, so both ways give one person the same colour.
 */
#include "villagers/npc_avatar.hpp"

#include <algorithm>

#include <utf8.h>

#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/label.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/texture.hpp"
#include "engine/stable_hash.hpp"
#include "engine/utf8_text.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/potongan_gambar.hpp"

namespace padaro {

namespace {

// The head and shoulders of a bust: a square of 0.72 of the width, from the top edge.
constexpr PotonganGambar::Potongan POTONGAN_BUSTUP{0.14f, 0.0f, 0.72f};

}  // namespace

// The row's place in the table picks the colour modulo 8, so the tenth row (position 9) gets
// colour 1. A row inserted before others shifts their colours.
eng::Color NpcAvatar::warna(std::string_view nama) {
  size_t posisi = 0;
  for (const auto& [id, row] : NpcData::DATA()) {
    const eng::Dictionary* baris = row.dictionary_ptr();
    if (baris && NpcData::cocok_nama(baris->get_string("nama"), nama)) return eng::Color::html(WARNA[posisi % 8]);
    // Counts rows that hold no dictionary too, so a malformed row does not move the colours after
    // it.
    ++posisi;
  }
  return eng::Color::html(WARNA[eng::stable_hash(nama) % WARNA.size()]);
}

// The repair comes first because the unchecked decoder does no validation, and a cut-off character
// at the end could carry it past the string. "Bu Siti Aminah" gives "BS"; an empty name or one of
// spaces gives "".
std::string NpcAvatar::inisial(std::string_view nama) {
  const std::string teks = eng::utf8_repair(nama);
  std::string out;
  int jumlah = 0;
  auto it = teks.begin();
  while (it != teks.end() && jumlah < 2) {
    if (*it == ' ') {
      ++it;
      continue;
    }
    auto awal = it;
    utf8::unchecked::next(it);
    out.append(awal, it);
    ++jumlah;
    // Skips the rest of the word; without another space this is the end, which stops the loop.
    it = std::find(it, teks.end(), ' ');
  }
  return out;
}

std::unique_ptr<LencanaBulat> NpcAvatar::buat(std::string_view nama, int ukuran, bool kosong, int radius) {
  auto lencana = std::make_unique<LencanaBulat>(ukuran, kosong ? ABU_KOSONG : warna(nama), radius);
  if (!kosong) {
    if (std::string path = NpcData::bustup_untuk_nama(nama); !path.empty()) {
      lencana->set_potong_anak(true);
      auto* potret = lencana->make_child<PotonganGambar>(std::move(path), POTONGAN_BUSTUP);
      potret->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
      return lencana;
    }
  }
  auto* label = lencana->make_child<eng::Label>();
  label->set_text(kosong ? "?" : inisial(nama));
  label->set_auto_translate(false);
  label->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  label->set_horizontal_alignment(eng::HAlign::CENTER);
  label->set_vertical_alignment(eng::VAlign::CENTER);
  label->set_mouse_filter(eng::MouseFilter::IGNORE);
  // Size 40 gives 15; size 24 would give 9 and is raised to 12.
  label->add_theme_font_size_override("font_size", std::max(ukuran * 3 / 8, UKURAN_HURUF_MIN));
  label->add_theme_color_override("font_color", kosong ? eng::Color(1, 1, 1) : TEKS_INISIAL);
  return lencana;
}

void NpcAvatar::lukis(eng::Canvas& c, std::string_view nama, const eng::Rect2& r, bool kosong) {
  const float radius = r.size.x * 0.5f;
  eng::StyleBoxFlat gaya;
  gaya.bg_color = kosong ? ABU_KOSONG : warna(nama);
  gaya.set_corner_radius_all(radius);
  c.draw_style_box(gaya, r);
  if (!kosong) {
    const std::string path = NpcData::bustup_untuk_nama(nama);
    const eng::Texture* t = path.empty() ? nullptr : MiniGfx::tex(path);
    if (t) {
      const eng::Vector2 ukuran = t->size();
      // The side comes from the width for both axes, which keeps the crop square: a 200 by 300
      // portrait is cut from x 28, y 0, 144 px each way.
      const float sisi = POTONGAN_BUSTUP.sisi * ukuran.x;
      c.push_clip_rounded(r, radius);
      c.draw_texture_rect_region(*t, r, eng::Rect2(POTONGAN_BUSTUP.kiri * ukuran.x, POTONGAN_BUSTUP.atas * ukuran.y, sisi, sisi));
      c.pop_clip();
      return;
    }
  }
  const int huruf = std::max(static_cast<int>(r.size.x) * 3 / 8, UKURAN_HURUF_MIN);
  const eng::Font* font = eng::Font::get_default();
  // Moves the baseline below the centre so the letters look centred: ascent 12 and descent 4 give
  // 4 px.
  const float naik = font ? (font->get_ascent(huruf) - font->get_descent(huruf)) * 0.5f : huruf * 0.35f;
  c.draw_string(nullptr, {r.position.x, r.center().y + naik}, kosong ? std::string("?") : inisial(nama),
                eng::HAlign::CENTER, r.size.x, huruf, kosong ? eng::Color(1, 1, 1) : TEKS_INISIAL);
}

}  // namespace padaro
