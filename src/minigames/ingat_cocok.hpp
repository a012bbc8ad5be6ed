#pragma once
// IngatCocok: what the memory and matching games at the mosque and Bu Lala's stall share: tap
// targets tried in a fixed order with the first hit taking the tap, a deal that never hands out
// the solved order, the sideways shake of a wrong piece, and the clock of a pattern the helped
// villager plays before the player's turn.
#include <cmath>
#include <span>
#include <vector>

#include "engine/random_number_generator.hpp"
#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace padaro::IngatCocok {

// The first box (in order) holding p, or -1.
inline int kotak_pertama(std::span<const eng::Rect2> kotak, eng::Vector2 p) {
  for (size_t i = 0; i < kotak.size(); ++i) {
    if (kotak[i].has_point(p)) return static_cast<int>(i);
  }
  return -1;
}

// The first circle (in order) whose radius grown by tambah reaches p, or -1.
inline int lingkaran_pertama(std::span<const eng::Vector2> pusat, std::span<const float> jari, float tambah,
                             eng::Vector2 p) {
  for (size_t i = 0; i < pusat.size() && i < jari.size(); ++i) {
    if (p.distance_to(pusat[i]) <= jari[i] + tambah) return static_cast<int>(i);
  }
  return -1;
}

// Shuffles v until it differs from model; a row of fewer than two can only stay as it is.
template <class T>
void kocok_beda(std::vector<T>& v, const std::vector<T>& model, eng::RandomNumberGenerator& rng) {
  if (v.size() < 2) return;
  do {
    eng::shuffle(v, rng);
  } while (v == model);
}

// A sideways shake that fades with the time left of lama seconds, at most lebar px.
inline float goyang(double sisa, double lama, float lebar) {
  if (sisa <= 0.0 || lama <= 0.0) return 0.0f;
  return lebar * static_cast<float>(std::sin(sisa * 60.0) * (sisa / lama));
}

// The clock of a played pattern: a pause (negative time), then beats selang apart, then the
// player's turn selang after the last beat.
struct JamPola {
  enum Tahap { JEDA, DEMO, GILIRAN };
  Tahap tahap = JEDA;
  int i = 0;         // the beat being played
  double wkt = 0.0;  // negative during the pause

  void mulai(double jeda) {
    tahap = JEDA;
    i = 0;
    wkt = -jeda;
  }
  // Moves the clock on; returns the index of a beat that sounds now, or -1. Past the last of
  // panjang beats it turns to the player.
  int jalan(double dt, double selang, int panjang) {
    if (tahap == GILIRAN) return -1;
    wkt += dt;
    if (tahap == JEDA) {
      if (wkt < 0.0) return -1;
      tahap = DEMO;
      i = 0;
      wkt = 0.0;
      return 0;
    }
    if (wkt < selang) return -1;
    wkt = 0.0;
    if (++i >= panjang) {
      tahap = GILIRAN;
      i = 0;
      return -1;
    }
    return i;
  }
};

}  // namespace padaro::IngatCocok
