#pragma once
// Wajan: a pan on the stall's stove. Oil is poured by a tap; a raw piece dropped on an oiled
// pan fries for waktu_goreng seconds, then burns waktu_gosong seconds later unless a tap
// moves it onto its rack. Frying uses one unit of the stall's oil; pouring uses none. A pan
// advances only while the stall's stage runs, so a frozen shift burns nothing.
#include <string>

#include "stall/shop_object.hpp"

namespace eng {
class CpuParticles2D;
}

namespace padaro {

class Wajan : public ShopObject {
 public:
  enum class State { KOSONG, MINYAK, GORENG, MATANG, GOSONG };
  static constexpr double JEDA_DESIS = 1.75;

  Wajan() : ShopObject("Wajan") {}

  State state() const { return _state; }
  void set_state(State s, std::string item_id = {});
  void refresh();

  // A fresh pan: oiled when awal_ada_minyak and the stall has oil, else dry.
  void reset();
  bool can_accept() const { return _state == State::MINYAK; }
  // Starts frying id and uses one unit of oil; the caller checks state and oil.
  void mulai_goreng(const std::string& id);
  // Empties the pan after its done or burnt piece was taken.
  void angkat();
  void tuang_minyak();
  void on_tap() override;

  // The dish frying, done or burnt.
  std::string item_id;
  double progress = 0.0;
  double burn = 0.0;
  bool awal_ada_minyak = false;
  double waktu_goreng = 6.0;
  double waktu_gosong = 8.0;
  double lama_bar_minyak = 2.2;
  eng::Vector2 ukuran_bar_minyak{120.0f, 14.0f};
  // Above the pan: the frying bar; below it: the oil gauge.
  eng::Vector2 posisi_bar{0.0f, -62.0f};
  eng::Vector2 posisi_minyak{-8.0f, 44.0f};
  // The oil that fills the gauge, shared by all pans; raised, never lowered.
  static inline int64_t kapasitas_minyak = 20;

  // The gauge's and the "-1" pop's time left.
  double sisa_bar_minyak() const { return _bar; }
  double sisa_min_satu() const { return _min_satu; }

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  void _gambar_bar(eng::Canvas& canvas) const;
  void _gambar_minyak(eng::Canvas& canvas) const;

  State _state = State::KOSONG;
  double _bar = 0.0;
  double _min_satu = 0.0;
  double _desis = 0.0;
  double _jam = 0.0;  // for blinking and pulsing
  // Held as nodes: an emitter's own lifetime() hides the one a reference needs.
  eng::NodeRef<eng::Node2D> _api;
  eng::NodeRef<eng::Node2D> _asap;
  eng::CpuParticles2D* api() const;
  eng::CpuParticles2D* asap() const;
  void _pasang_partikel();
  void _perbarui_partikel();
};

}  // namespace padaro
