#pragma once
// SlotPanel: the modal list of the five save slots through which the player picks where to
// continue from, where to save and where to start a new game. `pilih` puts the panel alone in
// an overlay layer at the root of the tree and answers the chosen slot (1-5), or 0 when the
// player cancels; it never loads or writes a save itself, the caller does with the slot.
//
// Every overwrite asks three times and every deletion four (info cards above the hidden panel);
// deleting happens here, in load mode only, and is not an answer. Slots can be named in an
// editor above the panel. The list is read from the slot files each time it is built.
#include <array>

#include "engine/box_container.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/control.hpp"
#include "engine/object.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace padaro {

class SlotPanel : public eng::CanvasLayer {
 public:
  enum class Mode { MUAT, SIMPAN, BARU };

  static constexpr int LAYER = 50;
  static constexpr int LAYER_KARTU = 60;   // the questions asked from the panel
  static constexpr int LAYER_EDITOR = 70;  // the slot-name editor
  static constexpr float LEBAR = 760;      // the panel's least width
  static constexpr float TINGGI_KARTU = 78;
  static constexpr float JARAK_KARTU = 10;
  static constexpr float SISA_LAYAR = 24;  // room kept free around the panel on small screens
  static constexpr int LANGKAH_TIMPA = 3;
  static constexpr int LANGKAH_HAPUS = 4;
  // Under a slot that would load only from its backup.
  static constexpr const char* PESAN_CADANGAN = "Simpanan terakhir rusak, salinan sebelumnya dipulihkan.";

  SlotPanel();
  SlotPanel(const SlotPanel&) = delete;
  SlotPanel& operator=(const SlotPanel&) = delete;

  // kunci: a slot that cannot be deleted here (the settings panel passes the running slot).
  [[nodiscard]] static eng::Task<int> pilih(eng::SceneTree& tree, Mode mode_, int kunci = 0);

  // A confirmation chain or the name editor is waiting for the player.
  bool is_sibuk() const { return _sibuk; }

  Mode mode = Mode::MUAT;
  int hapus_terkunci = 0;
  // 1-5, or 0 when cancelled.
  eng::Signal<int> dipilih;

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  // The list of cards, read from the slot files; replaces the one shown.
  void _bangun_daftar();
  std::unique_ptr<eng::Control> _kartu(int n);
  void _ketuk(int n);
  void _minta_hapus(int n);
  void _minta_ubah_nama(int n);
  void _jawab(int n);
  void _tampil_lagi();
  // Shrinks the panel to the visible screen when it does not fit.
  void _sesuaikan_skala();

  [[nodiscard]] eng::Task<> _timpa(int n);
  [[nodiscard]] eng::Task<> _hapus(int n);
  [[nodiscard]] eng::Task<> _ubah_nama(int n);

  eng::NodeRef<eng::PanelContainer> _panel;
  eng::NodeRef<eng::VBoxContainer> _isi;
  eng::NodeRef<eng::VBoxContainer> _daftar;
  std::array<bool, 6> _ada{};  // by slot number, as the list shows it
  bool _sibuk = false;
  bool _dijawab = false;
};

}  // namespace padaro
