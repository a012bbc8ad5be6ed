#pragma once
// EmoteBubble: the small balloon with an animated emotion that pops up over a figure for a
// moment (a dialogue line's emotion tag, a cutscene step, the developer panel's test). It is
// a child of its figure, so it follows it; it draws itself in code and frees itself when its
// time is up. A figure holds at most one: the child named "EmoteBubble". No game state.
//
// Character2D::emote calls tampil for its own node.
#include <array>
#include <string>
#include <string_view>

#include "engine/node2d.hpp"

namespace padaro {

class EmoteBubble : public eng::Node2D {
 public:
  static constexpr std::array<std::string_view, 11> EMOSI = {
      "kaget", "marah", "sedih", "nangis", "bingung", "senang", "cinta", "malu", "tidur", "ide", "diam"};
  static constexpr std::string_view NAMA = "EmoteBubble";
  // Balloon height above a figure that carries no height of its own (the player).
  static constexpr float TINGGI_DEFAULT = 190.0f;
  static constexpr float JARAK_ATAS = 8.0f;
  static constexpr double MUNCUL = 0.22;
  static constexpr double PUDAR = 0.3;
  static constexpr float NAIK_PUDAR = 14.0f;
  static constexpr int URUTAN_GAMBAR = 10;

  EmoteBubble();
  EmoteBubble(const EmoteBubble&) = delete;
  EmoteBubble& operator=(const EmoteBubble&) = delete;

  static bool dikenal(std::string_view nama);
  // Shows nama over target for durasi seconds (at least 0.5 s) and returns the balloon; one
  // already there goes at once. Null when target is missing or the name unknown (warned).
  static EmoteBubble* tampil(eng::Node2D* target, std::string_view nama, double durasi = 1.8);

  const std::string& emosi() const { return _emosi; }
  // Seconds since the balloon was made.
  double jam() const { return _jam; }
  // When the fade-out begins, and when the balloon is freed.
  double mulai_pudar() const { return _mulai_pudar; }
  double umur() const { return _mulai_pudar + PUDAR; }

 protected:
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  void _terapkan();
  void _gambar_balon(eng::Canvas& c) const;
  void _gambar_emosi(eng::Canvas& c) const;
  void _gambar_air_mata(eng::Canvas& c) const;

  std::string _emosi = "kaget";
  double _jam = 0.0;
  double _mulai_pudar = 1.5;
  float _y_awal = 0.0f;
};

}  // namespace padaro
