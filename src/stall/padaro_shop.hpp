#pragma once
// PadaroShop: the food-stall scene. `instance` is the stall while it is open and on screen;
// `sedang_jeda` the stall closed for a while and kept hidden until it is resumed in the same
// phase. While it runs as the tutorial nothing may be saved.
//
// The scene (scenes/minigame/padaro_shop) is an overlay layer under the windows and cards: the
// counter built from its layout record, the set-up panel, the shift with its clock, and the
// report. The entrance (ShopEntrance) opens it and waits for `closed` or `dijeda`.
#include <map>
#include <memory>
#include <string>

#include "core/layar_penuh.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class Control;
class Label;
class Node2D;
class SceneTree;
}

namespace padaro {

class EtalaseSlot;
class PadaroMenu;
class RakMatang;
class StockBowl;
class ShiftReport;
class TatakanSource;
class Wajan;

class PadaroShop : public eng::CanvasLayer {
 public:
  static constexpr const char* SCENE = "scenes/minigame/padaro_shop";
  // Over the world and the HUD, under the windows (15) and the cards (28).
  static constexpr int LAYER = 12;
  static constexpr double DETIK_PER_FASE = 300.0;
  static constexpr double JEDA_MIN_SISA = 60.0;

  PadaroShop();
  ~PadaroShop() override;

  // Registers the stall scene under SCENE: a stall that builds its counter when it is ready.
  static void register_scene();

  static inline eng::NodeRef<PadaroShop> instance;
  static inline eng::NodeRef<PadaroShop> sedang_jeda;

  // Set-up screen, open shift, closing, report, making wrapped rice.
  enum class Fase { SETUP, BUKA, TUTUP, LAPORAN, BUNGKUS };

  bool tutorial = false;
  bool tutorial_minuman = false;
  // Builds the counter, the panels and the HUD when ready; the counter demo builds its own.
  bool penuh = false;
  Fase fase = Fase::SETUP;
  double detik_per_fase = DETIK_PER_FASE;
  double time_left = 0.0;
  // The shift's counters, made when the stall is set up; one shift may span midday and night.
  std::map<std::string, int64_t> stats;

  eng::Signal<> closed;
  eng::Signal<> dijeda;

  // A shift may open now: always in the tutorial; else not without a calendar, in the
  // morning, or once this phase's shift has ended.
  bool boleh_buka() const;
  // One owned tray holds rice and one another dish.
  bool etalase_siap() const;
  // The player's first tutorial: no way back out of it.
  static bool tutorial_wajib();
  void start_shift();
  void end_shift(bool timeout);
  // Freezes or thaws the shift: the stage stops, so pans neither cook nor burn, and the clock
  // stands still.
  void _set_paused(bool v);
  bool paused() const { return _paused; }
  // "⏸ Pause" and the pause card's "▶ Lanjutkan".
  void pause_manual();
  void lanjut_manual();
  // "Kembali" on the set-up panel: the display is kept and the stall closes without a shift.
  void kembali();
  // "Tutup Sementara": asks the entrance to put the stall aside.
  void jeda();
  // The entrance's halves of a break, while the screen is black.
  void terapkan_jeda();
  void terapkan_lanjut();
  // Writes the trays' dishes into PadaroState::etalase, one entry per tray.
  void simpan_etalase();
  // The stall's short notice; the last one given shows.
  void toast(const std::string& teks, double detik);
  const std::string& teks_toast() const { return _toast; }
  eng::Node2D* panggung() const { return _panggung.get(); }
  eng::Button* btn_buka() const { return _btn_buka.get(); }
  // The dishes' names for the counter's badges; none outside a running stall.
  const PadaroMenu* menu = nullptr;
  // The display case's page, from 0.
  int halaman = 0;

  // 2 with the extra display, else one page per 8 trays owned, at least 1.
  int jumlah_halaman() const;
  // Clamps to the pages and turns to that page.
  virtual void ganti_halaman(int h);

  // What a tap on each counter object asks of the stall.
  virtual void tap_etalase(EtalaseSlot& /*slot*/) {}
  virtual void tap_bowl(StockBowl& /*bowl*/) {}
  virtual void tap_rak(RakMatang& /*rak*/) {}
  virtual void tap_tatakan_source(TatakanSource& /*src*/) {}
  virtual void tap_tatakan() {}
  virtual void tap_wajan(Wajan& pan);
  // A raw piece of id let go over a pan.
  void taruh_di_wajan(Wajan& pan, const std::string& id);
  // The phase key the stall was put aside in (PadaroState::kunci_fase).
  std::string kunci_jeda;

  // A stall put aside in this phase is waiting to be resumed. One from an earlier phase is
  // freed here, so an old shift never comes back on a later visit.
  static bool ada_jeda();
  // The card that sends the player back to the stall first; returns when it is closed.
  [[nodiscard]] static eng::Task<> beritahu_jeda(eng::SceneTree& tree);

  // Frees a stall kept closed for a while, so that its shift never resumes in another game.
  // A slot loaded or a new game scene owns the stall state now: the stall stores nothing.
  static void buang_jeda() {
    if (PadaroShop* s = sedang_jeda.get()) {
      s->_tanpa_simpan = true;
      s->queue_free();
    }
    sedang_jeda.reset();
  }
  // The pans' pieces at the end of a shift: a frying or done piece onto its rack if there is
  // room, else one portion back to stock; a burnt one is thrown away.
  void selamatkan_wajan();

  // Stores the cooked pieces on the racks into PadaroState before a save.
  virtual void _simpan_rak();

 protected:
  // On screen, the stall holds the world at normal speed and hides the HUD's left column.
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

 private:
  void _bangun();
  void _pasang_etalase();
  void _pulihkan_rak();
  void _masuk_setup();
  void _perbarui_hud();
  eng::Task<> _tutup_jalan(bool timeout);
  eng::Task<> _tanya_malam();
  void _tampilkan_laporan();
  void _siapkan_sandbox();
  void _pulihkan_sandbox();

  LayarPenuh::Tiket _layar;
  bool _musik = false;
  bool _tutup_di_siang = false;
  bool _paused = false;
  bool _tanpa_simpan = false;
  bool _pause_manual = false;
  bool _tanya_malam_jalan = false;
  std::string _toast;
  double _toast_sisa = 0.0;
  int64_t _catat_keluar = 0;
  int64_t _catat_masuk = 0;
  int64_t jeda_keluar = 0;
  int64_t jeda_masuk = 0;
  // The tutorial's copy of the real stall and date, put back when the stall goes.
  struct Sandbox;
  std::unique_ptr<Sandbox> _sandbox;
  eng::NodeRef<eng::Node2D> _panggung;
  eng::NodeRef<eng::Control> _ui;
  eng::NodeRef<eng::Control> _panel;
  eng::NodeRef<eng::Label> _judul;
  eng::NodeRef<eng::Label> _teks;
  eng::NodeRef<eng::Button> _btn_buka;
  eng::NodeRef<eng::Control> _hud;
  eng::NodeRef<eng::Label> _jam;
  eng::NodeRef<eng::Label> _lbl_toast;
  eng::NodeRef<eng::Button> _btn_tutup;
  eng::NodeRef<eng::Button> _btn_jeda;
  eng::NodeRef<ShiftReport> _laporan;
  eng::NodeRef<eng::Control> _kartu_pause;
  eng::NodeRef<eng::Button> _btn_pause;
};

}  // namespace padaro
