#pragma once
// PadaroShop: the food-stall scene. `instance` is the stall while it is open and on screen;
// `sedang_jeda` the stall closed for a while and kept hidden until it is resumed in the same
// phase. While it runs as the tutorial nothing may be saved.
//
// So far this holds what the save service and the counter's objects ask of it; the stall's
// rules behind the taps come with the stall scene.
#include <string>

#include "core/layar_penuh.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/task.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class EtalaseSlot;
class PadaroMenu;
class RakMatang;
class StockBowl;
class TatakanSource;

class PadaroShop : public eng::Node {
 public:
  PadaroShop() : eng::Node("PadaroShop") {}

  static inline eng::NodeRef<PadaroShop> instance;
  static inline eng::NodeRef<PadaroShop> sedang_jeda;

  // Set-up screen, open shift, closing, report, making wrapped rice.
  enum class Fase { SETUP, BUKA, TUTUP, LAPORAN, BUNGKUS };

  bool tutorial = false;
  Fase fase = Fase::SETUP;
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
  // The phase key the stall was put aside in (PadaroState::kunci_fase).
  std::string kunci_jeda;

  // A stall put aside in this phase is waiting to be resumed. One from an earlier phase is
  // freed here, so an old shift never comes back on a later visit.
  static bool ada_jeda();
  // The card that sends the player back to the stall first; returns when it is closed.
  [[nodiscard]] static eng::Task<> beritahu_jeda(eng::SceneTree& tree);

  // Frees a stall kept closed for a while, so that its shift never resumes in another game.
  static void buang_jeda() {
    if (PadaroShop* s = sedang_jeda.get()) s->queue_free();
    sedang_jeda.reset();
  }

  // Stores the cooked pieces on the racks into PadaroState before a save.
  virtual void _simpan_rak() {}

 protected:
  // On screen, the stall holds the world at normal speed and hides the HUD's left column.
  void _enter_tree() override {
    instance = this;
    _layar = LayarPenuh::buka("warung");
  }
  void _exit_tree() override {
    if (instance.get() == this) instance.reset();
    _layar.lepas();
  }

 private:
  LayarPenuh::Tiket _layar;
};

}  // namespace padaro
