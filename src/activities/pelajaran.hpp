#pragma once
// The pieces both letter courses share: a lesson (its cards in teaching order), a quiz question,
// the level kept in a game flag, and the quiz maker that draws from the current lesson and the
// two before it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/random_number_generator.hpp"

namespace padaro {

// One card: the script, then how it is read.
using KartuPelajaran = std::pair<std::string, std::string>;

struct Pelajaran {
  std::string judul;
  std::vector<KartuPelajaran> item;
  int jilid = 0;  // the Arabic course's volume, 1 to 6; 0 in the hiragana course
};

struct SoalKuis {
  std::string tanya;  // what the question shows
  bool arab = false;  // the answers are in the script (the question shows a reading)
  std::string benar;
  std::vector<std::string> pilihan;  // in the order shown, all different, benar among them
};

namespace pelajaran {

// The level stored under kunci, held to 0..jumlah; a missing or damaged flag reads as 0.
int tingkat(const char* kunci, int jumlah);
// One lesson further, never past the end.
void naik(const char* kunci, int jumlah);
// The lesson of level t, the last one once the course is finished.
const Pelajaran& sekarang(const std::vector<Pelajaran>& kursus, int t);
// n questions for lesson t: even ones show a reading and ask for the script, odd ones the
// reverse; every fourth draws its card from lessons t-2..t. rng draws the cards (a freshly
// seeded one when null); the order of the choices comes from the shared generator.
std::vector<SoalKuis> buat_kuis(const std::vector<Pelajaran>& kursus, int t, int n,
                                eng::RandomNumberGenerator* rng);

}  // namespace pelajaran

}  // namespace padaro
