/*
 * Compares the save service's counter with the last value seen and, on a difference, fills the
 * label, restarts the countdown and shows the panel.
 */
#include "hud/simpan_notif.hpp"

#include "core/teks.hpp"
#include "engine/label.hpp"
#include "save/save_game.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

SimpanNotif::SimpanNotif() : eng::PanelContainer("SimpanNotif") {
  set_mouse_filter(eng::MouseFilter::PASS);
  add_theme_stylebox_override(
      "panel", ShopUI::box({0.35f, 0.06f, 0.05f, 0.88f}, {1.0f, 0.55f, 0.45f, 1.0f}, 10, 2, 8));
  _teks = add_child(ShopUI::label("", 14, {1.0f, 0.93f, 0.9f, 1.0f}));
  _teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  _teks->set_custom_minimum_size({250, 0});
  _teks->set_mouse_filter(eng::MouseFilter::IGNORE);
  _teks->set_auto_translate(false);  // filled from two translated parts
  // A notice raised before this HUD was built belongs to the scene that saw it.
  _dilihat_ke = SaveGame::gagal_otomatis_ke;
  hide();
}

std::string SimpanNotif::teks() const { return is_visible() ? _teks->text() : std::string(); }

void SimpanNotif::_process(double delta) {
  // Several failures between two frames give one notice, and a failure during a running notice
  // replaces its text and starts the 8 seconds again.
  if (SaveGame::gagal_otomatis_ke != _dilihat_ke) {
    _dilihat_ke = SaveGame::gagal_otomatis_ke;
    _teks->set_text(trf(SaveGame::PESAN_GAGAL_OTOMATIS, tr(SaveGame::sebab_gagal(SaveGame::gagal_otomatis))));
    _sisa = LAMA;
    show();
  }
  if (!is_visible()) return;
  const eng::Node* induk = parent();
  const auto* kolom = dynamic_cast<const eng::CanvasItem*>(induk);
  // The panel's own visible flag stays true while the column is hidden, so the column is asked,
  // ancestors included, before any time is taken off.
  if (kolom && !kolom->is_visible_in_tree()) return;
  _sisa -= delta;
  if (_sisa <= 0.0) hide();
}

}  // namespace padaro
