#pragma once
// SuratDaniPanel: the full-screen reader of Dani's letter. A paper card over the dimmed screen
// shows one page at a time, filled for Dani ("{panggilan}", and police words once he is
// promoted); the last page carries the photograph, which a tap enlarges. The letter closes only
// from its last page, and stays in the bag.
#include <string>
#include <vector>

#include "engine/control.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "items/surat_dani.hpp"

namespace eng {
class Button;
class Label;
class SceneTree;
class TextureRect;
}  // namespace eng

namespace padaro {

class SuratDaniPanel : public eng::Control {
 public:
  static constexpr int LAYER = 28;
  static constexpr float MARGIN_ZOOM = 40.0f;
  static constexpr const char* PETUNJUK_FOTO = "Ketuk foto untuk memperbesar";
  static constexpr const char* PETUNJUK_ZOOM = "Ketuk untuk kembali ke surat";

  SuratDaniPanel();
  SuratDaniPanel(const SuratDaniPanel&) = delete;
  SuratDaniPanel& operator=(const SuratDaniPanel&) = delete;

  // Shows the reader on its own overlay layer and returns once the letter was closed.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);
  // The same a frame later, so the window that asked can finish closing first.
  [[nodiscard]] static eng::Task<> buka_nanti(eng::SceneTree& tree);
  static inline eng::NodeRef<SuratDaniPanel> instance;
  static bool is_open() { return bool(instance); }

  int halaman() const { return _halaman; }
  int jumlah_halaman() const { return static_cast<int>(_isi.size()); }
  bool foto_tampil() const;
  bool zoom_tampil() const;
  // The page's text as shown: translated, then filled for Dani.
  std::string teks_halaman(int i) const;
  void ke_halaman(int i);
  // "Lanjut ▶", or "Tutup" on the last page, which ends the reading.
  void lanjut();
  void sebelumnya();
  // The photograph fitted to the screen over the letter, as a tap on it does; only where shown.
  void perbesar_foto();

  // Emitted when the player closes the letter.
  eng::Signal<> selesai;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;

 private:
  void _tampilkan();

  std::vector<SuratDani::Halaman> _isi;
  int _halaman = 0;
  bool _ada_foto = false;
  eng::Label* _nomor = nullptr;
  eng::Label* _teks = nullptr;
  eng::TextureRect* _foto = nullptr;
  eng::Label* _petunjuk = nullptr;
  eng::Button* _sebelumnya = nullptr;
  eng::Button* _lanjut = nullptr;
  eng::Control* _zoom = nullptr;
};

}  // namespace padaro
