#pragma once
// SettingsPanel: the modal settings window, opened from the title screen and from the HUD's
// gear button. It edits the per-install settings (audio, graphics, language, controls) through
// their services, which apply and store them; in a running game it also offers the unstuck
// rescue and saving into or loading from a chosen slot. One panel at most: an overlay layer at
// the root of the tree that frees itself when it closes.
//
// While it is open in a running game the player cannot move; leaving the tree gives control
// back. Flows that wait on a slot panel or a cloud card run beside the panel: when the panel is
// closed under them (the cancel key), their answer is dropped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class Control;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class Player;

class SettingsPanel : public eng::CanvasLayer {
 public:
  static constexpr int LAYER = 40;
  static constexpr float LEBAR_MIN = 640.0f;
  static constexpr float TINGGI_MIN = 420.0f;
  static constexpr float LEBAR_ISI = 680.0f;
  static constexpr float TINGGI_GULIR = 330.0f;

  // Opens the panel and returns when it closes; at once when one is already open.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);
  static bool is_open();
  static inline eng::NodeRef<SettingsPanel> instance;

  explicit SettingsPanel(bool dalam_game);
  SettingsPanel(const SettingsPanel&) = delete;
  SettingsPanel& operator=(const SettingsPanel&) = delete;

  // "umum", "kontrol", "stuck", "simpan" or "tentang"; pages of a running game only in one.
  void ganti_tab(std::string_view tab);
  const std::string& tab() const { return _tab; }
  bool dalam_game() const { return _dalam_game; }
  // Writes the volumes and closes.
  void tutup();
  bool is_closing() const { return _ditutup; }

  eng::Signal<> closed;

 protected:
  void _enter_tree() override;
  void _ready() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _bangun_kerangka();
  void _bangun_ulang();
  void _bangun_umum(eng::VBoxContainer& isi);
  void _bangun_kontrol(eng::VBoxContainer& isi);
  void _bangun_stuck(eng::VBoxContainer& isi);
  void _bangun_simpan(eng::VBoxContainer& isi);
  void _bangun_tentang(eng::VBoxContainer& isi);
  // The scrolled area of "umum" and "kontrol" and the column inside it.
  eng::VBoxContainer& _halaman_gulir();
  eng::VBoxContainer& _halaman_biasa();
  void _gaya_tab();
  void _cek_kunci_simpan();
  void _set_status(const std::string& teks, bool gagal);
  void _segarkan_slot_aktif();

  static eng::Task<> _alur_simpan(eng::NodeRef<SettingsPanel> ref, eng::SceneTree* tree);
  static eng::Task<> _alur_muat(eng::NodeRef<SettingsPanel> ref, eng::SceneTree* tree);
  static eng::Task<> _alur_backup(eng::NodeRef<SettingsPanel> ref, eng::SceneTree* tree);
  static eng::Task<> _alur_sinkron(eng::NodeRef<SettingsPanel> ref, eng::SceneTree* tree);
  static eng::Task<> _alur_detail(eng::NodeRef<SettingsPanel> ref, eng::SceneTree* tree);
  // The note that a save came back from the cloud and is played only once loaded.
  void _catat_dipulihkan();
  // Runs a flow that outlives the panel, so a slot panel it opened is always answered and freed.
  void _jalankan(eng::Task<> alur);
  // A flow may act on its answer: the panel is still open.
  static bool _masih_buka(const eng::NodeRef<SettingsPanel>& ref);

  bool _dalam_game = false;
  std::string _tab = "umum";
  int _scroll_pos = 0;
  bool _ditutup = false;
  bool _alur_jalan = false;
  bool _terkunci = false;

  eng::NodeRef<Player> _player;
  bool _kendali_awal = true;

  eng::Control* _akar = nullptr;
  eng::VBoxContainer* _halaman = nullptr;  // holds the page's content
  eng::ScrollContainer* _gulir = nullptr;  // the scrolled page's area, if one is shown
  std::vector<std::pair<std::string, eng::Button*>> _tombol_tab;
  eng::Label* _status = nullptr;
  eng::Label* _slot_aktif = nullptr;
  eng::Button* _btn_simpan = nullptr;
  eng::Button* _btn_muat = nullptr;
  eng::Button* _btn_tutup = nullptr;
  // Old page content, freed at the next frame: the button that rebuilt the page is still
  // inside its own press when the page goes.
  std::vector<std::unique_ptr<eng::Node>> _dibuang;
};

}  // namespace padaro
