/*
 * Resets the player's state and lists two buttons over a plain field, each of which spawns a
 * window's coroutine on the demo node. The three resets run before the calendar is made and before
 * a button can open a window that reads the state. build_busana_demo() only makes the node; the
 * rest waits for _ready().
 */
#include "main/demo_busana.hpp"

#include <functional>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/scene_tree.hpp"
#include "items/lemari_panel.hpp"
#include "main/demo_lapangan.hpp"
#include "shops/butik_panel.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr const char* LEMARI = "Lemari Pakaian";

class BusanaDemo : public Control {
 public:
  BusanaDemo() : Control("BusanaDemo") {}

 protected:
  void _ready() override {
    PadaroState::reset();
    GameFlags::reset();
    PlayerProfile::reset();
    // The schedule marks today's weekday: a calendar on its first day.
    if (tree()) GameCalendar::pastikan(*tree());
    pasang_lapangan_demo(*this, 20);
    auto daftar = std::make_unique<VBoxContainer>("Toko");
    daftar->add_theme_constant_override("separation", 14);
    daftar->set_position({440, 280});
    daftar->set_custom_minimum_size({400, 0});
    // The box now belongs to the demo and daftar is empty after the move, so the buttons are added
    // through d.
    VBoxContainer* d = add_child(std::move(daftar));
    tombol_demo(*d, *this, ButikPanel::JUDUL, [this] {
      if (tree()) spawn(*this, ButikPanel::buka(*tree()));
    });
    tombol_demo(*d, *this, LEMARI, [this] {
      if (tree()) spawn(*this, LemariPanel::buka(*tree()));
    });
  }

};

}  // namespace

std::unique_ptr<Node> build_busana_demo() { return std::make_unique<BusanaDemo>(); }

}  // namespace padaro
