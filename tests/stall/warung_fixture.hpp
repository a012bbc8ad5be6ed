#pragma once
// WarungTest: the stall scene on its own over a calendar at midday, with a fresh stall state,
// and the taps a player gives its counter.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "engine/button.hpp"
#include "engine/grid_container.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/rak_matang.hpp"
#include "stall/shift_report.hpp"
#include "stall/tatakan_source.hpp"
#include "support/test_game.hpp"

namespace padaro {

class WarungTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = root()->make_child<GameCalendar>();
    cal->set_phase(Phase::SIANG);
    PadaroState::reset();
  }

  // The stall on its own, with these dishes on the first trays.
  PadaroShop* buka(std::vector<std::string> etalase = {"nasi", "telur", "ayam"}) {
    PadaroState::etalase = std::move(etalase);
    auto s = std::make_unique<PadaroShop>();
    s->penuh = true;
    shop = root()->add_child(std::move(s));
    step();
    return shop;
  }
  PadaroShop* buka_shift() {
    buka();
    shop->start_shift();
    EXPECT_EQ(shop->fase, PadaroShop::Fase::BUKA);
    return shop;
  }
  EtalaseSlot* slot(size_t i) { return shop->_slots().at(i); }
  template <class T>
  T* objek(const std::string& nama) {
    return dynamic_cast<T*>(shop->panggung()->find_child(nama));
  }
  // A tap: press and release at the object's place on the stage.
  void ketuk(const eng::Node2D& o) {
    shop->tekan(o.position());
    shop->lepas(o.position());
  }
  void ambil_piring() { ketuk(*objek<TatakanSource>("TumpukanPiring")); }
  RakMatang* rak(const std::string& id) { return shop->_rak_for(id); }
  // The picker's dish cells by id, with whether each can be chosen.
  std::vector<std::pair<std::string, bool>> pilihan() {
    std::vector<std::pair<std::string, bool>> out;
    eng::Control* p = shop->picker();
    if (!p) return out;
    eng::GridContainer* grid = p->find_descendant<eng::GridContainer>();
    if (!grid) return out;
    for (const auto& c : grid->children()) {
      auto* b = c->find_descendant<eng::Button>();
      out.emplace_back(c->name(), b && !b->is_disabled());
    }
    return out;
  }

  // Whether a card at r leaves the shift report's heading in sight: the stars untouched and at
  // most the top quarter of the heading row covered, where the title's letters have not begun.
  ::testing::AssertionResult kepala_laporan_tampak(const eng::Rect2& r) const {
    const ShiftReport* lap = shop ? shop->laporan() : nullptr;
    if (!lap || !lap->is_visible_in_tree() || !lap->kartu()) return ::testing::AssertionFailure() << "no report shows";
    const eng::Control *kepala = nullptr, *bintang = nullptr;
    for (const eng::Control* c : lap->kartu()->find_descendants<eng::Control>()) {
      if (c->name() == "Kepala") kepala = c;
      if (c->name() == "Bintang") bintang = c;
    }
    if (!kepala || !bintang) return ::testing::AssertionFailure() << "the report has no heading";
    const eng::Rect2 k = kepala->get_global_rect();
    if (r.intersects(bintang->get_global_rect())) return ::testing::AssertionFailure() << "the card covers the stars";
    const float tertutup = r.intersection(k).size.y;
    if (tertutup > k.size.y / 4) return ::testing::AssertionFailure() << "the card covers " << tertutup << " of the heading's " << k.size.y;
    return ::testing::AssertionSuccess();
  }

  GameCalendar* cal = nullptr;
  PadaroShop* shop = nullptr;
};

}  // namespace padaro
