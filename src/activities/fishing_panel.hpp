#pragma once
// FishingPanel: one fishing outing at the jetty, a full-screen overlay on layer 15 with a
// window of the evening sea. Up to seven casts, each a small state machine: hold to charge the
// power, let go to cast, wait for the bite, press again within the bite window to strike, then
// hold and let go to keep the fish inside the rising and falling catch zone until the meter is
// full. Every cast uses one bait; every catch goes straight into the bag. Closing it (or
// "Selesai" after the last cast) hands back what was caught; the spot spends the action.
//
// The rod and bait are fixed when the panel opens, and so is the fishing buff, which it takes
// (used up whatever happens). While open it is in LayarPenuh, so the world runs at normal speed.
// Drawing: the frame and the jetty are painted once, the sea every second frame, the reeled
// fish once a fish, the line, bobber, bar and gauges every frame.
#include <memory>
#include <string>
#include <vector>

#include "activities/fish_db.hpp"
#include "core/layar_penuh.hpp"
#include "engine/control.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/rect2.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/texture.hpp"

namespace eng {
class Button;
class Label;
class RenderContext;
}  // namespace eng

namespace padaro {

class FishingPanel : public eng::Control {
 public:
  enum class Tahap { SIAP, LEMPAR, TUNGGU, NYAMBAR, TARIK, HASIL };
  using Tangkapan = std::vector<const FishItem*>;

  static constexpr int LAYER = 15;
  static constexpr eng::Vector2 WIN{820.0f, 540.0f};
  static constexpr eng::Rect2 WATER{24.0f, 70.0f, 560.0f, 420.0f};
  static constexpr eng::Rect2 BAR{640.0f, 80.0f, 64.0f, 390.0f};
  static constexpr eng::Rect2 METER{716.0f, 80.0f, 16.0f, 390.0f};
  static constexpr double waktu_sambar = 0.9;
  static constexpr int maks_lempar() { return 7; }

  // Opens an outing and waits until it ends: the fish caught, in order. Empty at once when a
  // panel is already open.
  [[nodiscard]] static eng::Task<Tangkapan> mancing(eng::SceneTree& tree);
  static bool is_open() { return static_cast<bool>(instance); }
  static inline eng::NodeRef<FishingPanel> instance;

  FishingPanel();
  FishingPanel(const FishingPanel&) = delete;
  FishingPanel& operator=(const FishingPanel&) = delete;

  // The ease factor (0 to 0.5): a larger zone, a slower fish and a slower loss.
  double kemudahan = 0.2;

  // What the player does. The hold is a touch, the left button, Space or E.
  void set_holding(bool held);
  void mancing_lagi();
  // The close button and "Udahan": asks whether to end the outing.
  void minta_udahan();
  void lanjut_mancing();
  void ya_udahan();
  // "Selesai" once the casts are used up: ends at once.
  void selesai_mancing();

  Tahap tahap() const { return _tahap; }
  bool holding() const { return _holding; }
  double power() const { return _power; }
  double wait() const { return _wait; }
  double state_time() const { return _t_state; }
  const FishItem* fish() const { return _fish; }
  int size_cm() const { return _size; }
  double zone_pos() const { return _zone_pos; }
  double zone_h() const { return _zone_h; }
  double fish_pos() const { return _fish_pos; }
  double meter() const { return _meter; }
  const Tangkapan& caught() const { return _caught; }
  int lemparan() const { return _lemparan; }
  const std::string& buff() const { return _buff; }
  const FishingRod& rod() const { return _rod; }
  const FishingBait& bait() const { return _bait; }
  bool konfirmasi_terbuka() const { return _konfirmasi != nullptr; }
  bool fish_inside() const { return _zone_pos <= _fish_pos && _fish_pos <= _zone_pos + _zone_h; }
  // The top line's status and the bottom hint, translated and filled.
  std::string status() const;
  std::string hint() const;
  eng::RandomNumberGenerator& rng() { return _rng; }
  // How often the jetty and the sea were painted (the sea every second frame).
  int gambar_statik_kali() const { return _statik_kali; }
  int gambar_air_kali() const { return _air_kali; }
  // How often a reeled fish was painted into its picture.
  int gambar_ikan_kali() const { return _ikan_kali; }

  // Once, when the outing ends.
  eng::Signal<Tangkapan> finished;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;

 private:
  void _bangun();
  void _paskan();
  void _terima(const eng::InputEvent& event);
  void _lempar();
  void _sambar();
  void _tarik(double dt);
  void _akhir_lempar(bool dapat);
  void _tampilkan_kartu(bool dapat);
  void _tutup_kartu();
  void _akhiri();
  void _segarkan_teks();

  // Drawing (fishing_panel_gambar.cpp).
  void _gambar(eng::Canvas& c);
  void _gambar_redup(eng::Canvas& c) const;
  void _gambar_bingkai(eng::Canvas& c) const;
  void _gambar_dermaga(eng::Canvas& c) const;
  void _gambar_air(eng::Canvas& c) const;
  void _gambar_atas(eng::Canvas& c) const;
  void _gambar_tarik(eng::Canvas& c) const;
  void _gambar_ikan(eng::Canvas& c, const eng::Rect2& r, float arah) const;
  void _gambar_kekuatan(eng::Canvas& c) const;
  eng::Vector2 _ujung_joran() const;

  Tahap _tahap = Tahap::SIAP;
  eng::RandomNumberGenerator _rng;
  FishingRod _rod;
  FishingBait _bait;
  std::string _buff;
  LayarPenuh::Tiket _layar;
  bool _musik = false;

  bool _holding = false;
  double _power = 0.0;
  double _arah = 1.0;
  double _wait = 0.0;
  double _nibble = 0.0;
  double _t_state = 0.0;
  double _clock = 0.0;
  eng::Vector2 _bobber;
  const FishItem* _fish = nullptr;
  int _size = 0;
  double _zone_pos = 0.0, _zone_vel = 0.0, _zone_h = 0.28;
  double _fish_pos = 0.5, _fish_target = 0.5, _fish_vel = 0.0, _retarget = 0.0;
  double _meter = 0.3;
  double _reel_tick = 0.0;
  Tangkapan _caught;
  int _lemparan = 0;
  bool _berakhir = false;

  eng::Control* _jendela = nullptr;
  eng::Label* _status = nullptr;
  eng::Label* _hint = nullptr;
  eng::Control* _kartu = nullptr;
  eng::Control* _konfirmasi = nullptr;
  double _tumbuh = 1.0;
  std::unique_ptr<eng::Texture> _statik, _dermaga, _air;
  bool _tekstur_siap = false;
  int _statik_kali = 0, _air_kali = 0, _frame = 0;
  // The fish on the reel bar, painted once facing right and once facing left.
  mutable std::unique_ptr<eng::Texture> _ikan[2];
  mutable const FishItem* _ikan_dari = nullptr;
  mutable const eng::RenderContext* _ikan_konteks = nullptr;
  mutable int _ikan_kali = 0;
};

}  // namespace padaro
