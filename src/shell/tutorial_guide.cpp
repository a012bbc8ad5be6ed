/*
 * Works out the banner anew each frame from the game flags, so the only progress held here is the
 * countdown of the closing line. _process() takes the stage from tujuan_aktif(), has _isi() write
 * and place the text, and shows the banner when sibuk() is false. The goals' own flags are only
 * read; the one flag set here is FLAG_SELESAI, which makes tujuan_aktif() return -1 from then on.
 */
#include "shell/tutorial_guide.hpp"

#include <algorithm>
#include <memory>

#include "core/game_flags.hpp"
#include "core/game_speed.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/box_container.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "hud/status_hud.hpp"
#include "shell/tutorial_action.hpp"
#include "stall/padaro_shop.hpp"
#include "story/scene_director.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using eng::Color;

namespace {

constexpr Color COKLAT_GELAP{0.16f, 0.1f, 0.05f, 0.86f};
constexpr Color EMAS{0.95f, 0.76f, 0.3f};
constexpr Color TERANG{0.97f, 0.94f, 0.88f};

}  // namespace

const std::array<TutorialGuide::Tujuan, 2>& TutorialGuide::TUJUAN() {
  static const std::array<Tujuan, 2> tujuan{{
      {"tutor_etalase", "Buka warung sungguhan",
       "Siapkan etalase (nasi + minimal 1 lauk), lalu tekan Buka Warung. Siang & Malam saja. Bahan habis? Belanja "
       "di Pasar."},
      {"tutor_layani", "Layani pelanggan pertama",
       "Ambilkan pesanan, terima uang, beri kembalian. Pelanggan sabar sampai pesanannya tepat."},
  }};
  return tujuan;
}

int TutorialGuide::tujuan_aktif() {
  if (!GameFlags::has("intro_selesai") || GameFlags::has(FLAG_SELESAI)) return -1;
  if (!GameFlags::has("tutor_warung")) return -1;
  // The first goal in table order whose flag is missing wins: with tutor_etalase set and
  // tutor_layani not, the result is 1.
  for (size_t i = 0; i < TUJUAN().size(); ++i) {
    if (!GameFlags::has(TUJUAN()[i].flag)) return static_cast<int>(i);
  }
  // This 2 is the size of TUJUAN, and _process() tests for the same number, so a third goal means
  // changing both places.
  return 2;
}

bool TutorialGuide::sibuk() {
  const SceneDirector* sutradara = SceneDirector::instance.get();
  return (sutradara && sutradara->playing) || DialogueBox::is_active() || GameSpeed::minigame_terbuka() ||
         PadaroShop::instance;
}

TutorialGuide::TutorialGuide() : eng::PanelContainer("TutorialGuide") {}

void TutorialGuide::_ready() {
  set_process(true);
  set_mouse_filter(eng::MouseFilter::IGNORE);
  set_visible(false);
  eng::StyleBoxFlat gaya = ShopUI::box(COKLAT_GELAP, EMAS, 12, 1.5f, 12);
  add_theme_stylebox_override("panel", gaya);
  set_custom_minimum_size({LEBAR, 0});
  auto v = std::make_unique<eng::VBoxContainer>("Isi");
  v->add_theme_constant_override("separation", 4);
  v->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto judul = ShopUI::label_tetap("", 19, EMAS);
  judul->set_name("Judul");
  judul->set_mouse_filter(eng::MouseFilter::IGNORE);
  _judul = v->add_child(std::move(judul));
  auto teks = ShopUI::label_tetap("", 16, TERANG);
  teks->set_name("Teks");
  teks->set_mouse_filter(eng::MouseFilter::IGNORE);
  teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  teks->set_custom_minimum_size({LEBAR - 24, 0});
  _teks = v->add_child(std::move(teks));
  add_child(std::move(v));
}

// Runs on every frame that has a stage, so a label is written only when its text differs.
void TutorialGuide::_isi(const std::string& judul, const std::string& teks) {
  if (_judul->text() != judul) _judul->set_text(judul);
  if (_teks->text() != teks) _teks->set_text(teks);
  eng::SceneTree* t = tree();
  if (!t) return;
  const float lebar_layar = eng::Gui::of(*t).screen_size().x;
  // The size must be settled before the position, because centring reads size(): on a screen 1280
  // wide, a banner of 500 starts at x = 390.
  set_size(get_combined_minimum_size());
  // This HUD keeps its status display at the top centre: the banner goes under it, not over it.
  float atas = ATAS;
  if (const StatusHud* status = TutorialAction::cari_status(*t); status && status->is_visible_in_tree()) {
    const eng::Rect2 r = status->get_screen_rect();
    // A status display ending at y = 70 puts the banner at 78; one ending at 40 would give 48, so
    // ATAS keeps it at 58.
    atas = std::max(atas, r.position.y + r.size.y + JARAK_STATUS);
  }
  set_position({std::round((lebar_layar - size().x) / 2), std::round(atas)});
}

void TutorialGuide::_process(double delta) {
  const int i = tujuan_aktif();
  if (i < 0) {
    set_visible(false);
    return;
  }
  const bool sibuk_ = sibuk();
  if (i == 2) {
    // Zero means that no countdown runs, so the first frame of the closing stage loads the full
    // time. The remainder lives in this node alone, and a new banner starts over at 6 seconds.
    if (_sisa <= 0.0) _sisa = DETIK_PENUTUP;
    if (!sibuk_) {
      _sisa -= delta;
      if (_sisa <= 0.0) {
        _sisa = 0.0;
        GameFlags::set_flag(FLAG_SELESAI);
        set_visible(false);
        // Returning here skips the set_visible() at the end, which would show the banner again for
        // one frame.
        return;
      }
    }
    _isi(tr("Padaro sudah jalan!"),
         tr("Mantap! Besok ada tamu kelurahan. Terus jualan, belanja bahan, dan kenalan dengan warga."));
  } else {
    const Tujuan& tj = TUJUAN()[static_cast<size_t>(i)];
    // Goals are counted from 1 for the reader, so index 0 of two reads "Tujuan 1/2".
    _isi(trf("Tujuan %d/%d: %s", i + 1, static_cast<int>(TUJUAN().size()), tr(tj.judul)), tr(tj.teks));
  }
  set_visible(!sibuk_);
}

}  // namespace padaro
