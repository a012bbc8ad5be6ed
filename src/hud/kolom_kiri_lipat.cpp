/*
 * Builds a column of a fixed part, a fold button and a foldable part, and keeps the button in step
 * with the notes. A tap or a periodic poll counts the visible notes and passes the count to one
 * refresh, which sets visibility and text from it and from the fold state shared by all columns.
 */
#include "hud/kolom_kiri_lipat.hpp"

#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

const eng::Color KREM_MUDA{1.0f, 0.95f, 0.82f, 1.0f};
const eng::Color EMAS{0.9f, 0.74f, 0.3f, 1.0f};

}  // namespace

KolomKiriLipat::KolomKiriLipat() : eng::VBoxContainer("KolomKiriLipat") {
  add_theme_constant_override("separation", 4);
  set_mouse_filter(eng::MouseFilter::IGNORE);

  atas = make_child<eng::VBoxContainer>("Atas");
  atas->add_theme_constant_override("separation", 6);
  atas->set_mouse_filter(eng::MouseFilter::IGNORE);

  _tombol = make_child<eng::Button>("TombolLipat");
  _tombol->set_focus_mode(eng::FocusMode::NONE);
  // The text is translated before the count goes in.
  _tombol->set_auto_translate(false);
  _tombol->set_size_flags_horizontal(SIZE_SHRINK_BEGIN);
  _tombol->add_theme_font_size_override("font_size", 13);
  for (const char* c : {"font_color", "font_hover_color", "font_pressed_color",
                        "font_hover_pressed_color"}) {
    _tombol->add_theme_color_override(c, KREM_MUDA);
  }
  eng::StyleBoxFlat kotak = ShopUI::box({0.08f, 0.07f, 0.06f, 0.72f}, EMAS, 8, 1, 0);
  kotak.content_margin[int(eng::Side::LEFT)] = 10;
  kotak.content_margin[int(eng::Side::RIGHT)] = 10;
  kotak.content_margin[int(eng::Side::TOP)] = 3;
  kotak.content_margin[int(eng::Side::BOTTOM)] = 3;
  // Copied after the margins are set, so the label does not shift when the button is pressed.
  eng::StyleBoxFlat ditekan = kotak;
  ditekan.bg_color = {0.18f, 0.15f, 0.1f, 0.85f};
  _tombol->add_theme_stylebox_override("normal", kotak);
  _tombol->add_theme_stylebox_override("hover", kotak);
  _tombol->add_theme_stylebox_override("pressed", ditekan);
  _tombol->add_theme_stylebox_override("hover_pressed", ditekan);
  _tombol->pressed.connect(*this, [this] { balik(); });

  isi = make_child<eng::VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 6);
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
}

// If this counted what is really on screen, a folded column would give 0 and hide the very button
// needed to unfold it.
int KolomKiriLipat::hitung() const {
  int n = 0;
  for (const auto& c : isi->children()) {
    auto* item = dynamic_cast<eng::CanvasItem*>(c.get());
    if (item != nullptr && item->is_visible()) ++n;
  }
  return n;
}

void KolomKiriLipat::balik() {
  terlipat = !terlipat;
  _segarkan(hitung());
}

// A new column takes over the shared fold state at once; the count of 0 keeps the button hidden
// until the first poll, on the fourth frame.
void KolomKiriLipat::_enter_tree() { _segarkan(0); }

void KolomKiriLipat::_process(double /*delta*/) {
  if (++_frame % 4 != 0) return;
  _segarkan(hitung());
}

void KolomKiriLipat::_segarkan(int n) {
  isi->set_visible(!terlipat);
  _tombol->set_visible(n > 0);
  _tombol->set_text(terlipat ? trf("Catatan ▸ (%d)", n)
                             : tr("Sembunyikan ▾"));
}

}  // namespace padaro
