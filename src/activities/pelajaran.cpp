/*
 * Keeps a course's level in a game flag and turns a lesson into shuffled multiple-choice
 * questions. The level runs from 0 to jumlah, so a finished course can stand one past its last
 * lesson, which sekarang and buat_kuis clamp back. Both need a course with at least one lesson.
 */
#include "activities/pelajaran.hpp"

#include <algorithm>

#include "core/game_flags.hpp"

namespace padaro::pelajaran {

int tingkat(const char* kunci, int jumlah) {
  const eng::Variant* v = GameFlags::flags.find(kunci);
  const int64_t t = v ? v->as_int(0) : 0;
  // Clamped while still 64 bits wide, so a huge stored value cannot wrap when narrowed to int.
  return int(std::clamp<int64_t>(t, 0, jumlah));
}

void naik(const char* kunci, int jumlah) {
  GameFlags::set_flag(kunci, int64_t(std::min(tingkat(kunci, jumlah) + 1, jumlah)));
}

const Pelajaran& sekarang(const std::vector<Pelajaran>& kursus, int t) {
  return kursus[size_t(std::clamp(t, 0, int(kursus.size()) - 1))];
}

std::vector<SoalKuis> buat_kuis(const std::vector<Pelajaran>& kursus, int t, int n,
                                eng::RandomNumberGenerator* rng) {
  eng::RandomNumberGenerator sendiri;
  if (!rng) {
    sendiri.randomize();
    rng = &sendiri;
  }
  t = std::clamp(t, 0, int(kursus.size()) - 1);
  const std::vector<KartuPelajaran>& kini = kursus[size_t(t)].item;
  std::vector<KartuPelajaran> pool;
  for (int i = std::max(t - 2, 0); i <= t; ++i) {
    pool.insert(pool.end(), kursus[size_t(i)].item.begin(), kursus[size_t(i)].item.end());
  }
  const size_t banyak = std::min<size_t>(4, pool.size());

  std::vector<SoalKuis> soal;
  for (int i = 0; i < n; ++i) {
    // Questions 3, 7, 11 and so on draw from the pool, provided the earlier lessons added cards to
    // it.
    const std::vector<KartuPelajaran>& sumber = (i % 4 == 3 && pool.size() > kini.size()) ? pool : kini;
    const KartuPelajaran& kartu = sumber[rng->randi() % sumber.size()];
    SoalKuis s;
    s.arab = i % 2 == 0;
    s.tanya = s.arab ? kartu.second : kartu.first;
    s.benar = s.arab ? kartu.first : kartu.second;
    s.pilihan.push_back(s.benar);
    // The cap on tries ends the search when the pool holds fewer different texts than banyak; the
    // question then simply has fewer choices.
    for (int coba = 0; coba < 60 && s.pilihan.size() < banyak; ++coba) {
      const KartuPelajaran& lain = pool[rng->randi() % pool.size()];
      const std::string& teks = s.arab ? lain.first : lain.second;
      if (std::find(s.pilihan.begin(), s.pilihan.end(), teks) == s.pilihan.end()) s.pilihan.push_back(teks);
    }
    eng::shuffle(s.pilihan);
    soal.push_back(std::move(s));
  }
  return soal;
}

}  // namespace padaro::pelajaran
