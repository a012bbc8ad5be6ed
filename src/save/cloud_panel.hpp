#pragma once
// CloudPanel: the per-slot cloud window. For each save slot it shows the device's state and the
// cloud's side by side with the decision between them, and uploads or downloads that one slot;
// it also offers the sign-in. Unlike the sync flow it may download any snapshot that differs,
// warning when it is older. It never downloads into the locked slot (the one being played)
// and changes slot files and names only.
//
// A slot whose snapshot could not be read stays unknown, both its buttons disabled, until a
// refresh reads it: an upload must never pass over a newer snapshot unasked.
//
// Its requests run as tasks of the panel: closing it ("Tutup" at any time) drops them.
#include <array>
#include <memory>
#include <string>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "save/cloud_alur.hpp"
#include "save/save_game.hpp"

namespace padaro {

class CloudPanel : public eng::CanvasLayer {
 public:
  static constexpr int LAYER = 45;
  static constexpr int LAYER_KARTU = 60;
  static constexpr float LEBAR = 900.0f;

  // Shows the panel until it is closed; true when a slot was downloaded meanwhile.
  [[nodiscard]] static eng::Task<bool> buka(eng::SceneTree& tree, int kunci = 0,
                                            CloudAlur::Jalur jalur_ = {});

  CloudPanel(int kunci, CloudAlur::Jalur jalur_);
  CloudPanel(const CloudPanel&) = delete;
  CloudPanel& operator=(const CloudPanel&) = delete;

  void unggah_slot(int n);
  void unduh_slot(int n);
  void tutup();
  bool is_sibuk() const { return _sibuk; }

  int slot_terkunci = 0;
  CloudAlur::Jalur jalur;
  eng::Signal<bool> selesai;

 protected:
  void _ready() override;

 private:
  enum class Awan { KOSONG, ADA, TAK_TERBACA };

  [[nodiscard]] eng::Task<> _segarkan();
  [[nodiscard]] eng::Task<> _masuk();
  [[nodiscard]] eng::Task<> _unggah(int n);
  [[nodiscard]] eng::Task<> _unduh(int n);
  std::unique_ptr<eng::Control> _buat_baris(int n, bool masuk);
  void _set_status(const std::string& teks);
  void _leraikan_baris();
  bool _bisa_unggah(int n, const eng::Dictionary& lokal) const;
  bool _bisa_unduh(int n, const eng::Dictionary& lokal) const;

  bool _berubah = false;
  bool _sibuk = false;
  bool _ditutup = false;
  int _segar_ke = 0;  // a newer refresh makes an older one drop its rows
  std::array<eng::Dictionary, SaveGame::SLOT_JUMLAH + 1> _awan{};
  std::array<Awan, SaveGame::SLOT_JUMLAH + 1> _keadaan{};
  eng::NodeRef<eng::Label> _akun;
  eng::NodeRef<eng::Button> _tombol_masuk;
  eng::NodeRef<eng::VBoxContainer> _isi;
  eng::NodeRef<eng::VBoxContainer> _baris;
  eng::NodeRef<eng::Label> _status;
};

}  // namespace padaro
