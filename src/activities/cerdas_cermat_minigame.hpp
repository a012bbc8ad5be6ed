#pragma once
// CerdasCermatMinigame: the neighbourhood quiz knockout at a village event. Three one-on-one
// matches (qualifier, semi-final, final against Rani) of four-choice questions from KuisBank:
// the faster right answer scores, the first to 3 points or the leader after five questions
// wins, a tie goes on question by question, and a lost match ends the tournament. Runs in the
// event-contest frame.
#include <array>
#include <string>
#include <vector>

#include "activities/kontes_acara.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

class LencanaBulat;

class CerdasCermatMinigame : public Kontes<CerdasCermatMinigame> {
 public:
  struct Lawan {
    const char* id;
    double akurasi, waktu_min, waktu_maks;
  };
  static constexpr std::array<const char*, 3> BABAK{"Kualifikasi", "Semifinal", "FINAL"};
  static constexpr int POIN_MENANG = 3;
  static constexpr int JUMLAH_SOAL_MAKS = 5;
  static constexpr double WAKTU_SOAL = 12.0;
  static constexpr double JEDA_HASIL = 1.5;
  static constexpr std::array<const char*, 7> POOL_LAWAN{"jamal", "dani", "bu_yani", "pak_yanto",
                                                          "ustad_saipul", "mei", "pak_damar"};
  static constexpr const char* LAWAN_FINAL = "rani";
  static constexpr std::array<Lawan, 8> LAWAN{{{"jamal", 0.5, 3.0, 8.0},
                                               {"dani", 0.6, 3.0, 7.0},
                                               {"bu_yani", 0.6, 3.0, 7.5},
                                               {"pak_yanto", 0.55, 4.0, 9.0},
                                               {"ustad_saipul", 0.72, 3.5, 8.0},
                                               {"mei", 0.7, 3.0, 7.0},
                                               {"pak_damar", 0.68, 3.5, 8.0},
                                               {"rani", 0.88, 2.2, 5.5}}};
  static constexpr eng::Vector2 ARENA{820.0f, 470.0f};

  enum class Fase { KARTU, MENJAWAB, HASIL };

  static constexpr const char* LAPISAN = "CerdasCermatLayer";
  // `main` returns {"juara", "menang" (rounds won), "lawan" (the opponents' ids)}; false, 0 and
  // none at once when a quiz is already open.
  static eng::Dictionary hasil_kosong();

  CerdasCermatMinigame();
  eng::Dictionary hasil() const;

  // Answers with choice 0–3 (a button or the keys 1–4).
  void jawab(int pilihan);

  Fase fase() const { return _fase; }
  int babak() const { return _babak; }
  int menang() const { return _menang; }
  bool juara() const { return _juara; }
  int poin_kamu() const { return _poin_kamu; }
  int poin_lawan() const { return _poin_lawan; }
  int nomor() const { return _nomor; }
  double sisa() const { return _sisa; }
  const std::vector<std::string>& lawan() const { return _lawan; }
  const eng::Dictionary& soal() const { return _soal; }
  const std::string& hasil_teks() const { return _hasil_teks; }
  // The question texts asked so far in the tournament.
  eng::Array& dipakai() { return _dipakai; }
  // The questions prepared for the match, first next (tests script them).
  eng::Array& antrean() { return _antrean; }
  // The opponent's answer to the current question (tests script it).
  void set_jawaban_lawan(bool benar, double waktu) { _lawan_benar = benar, _lawan_waktu = waktu; }
  eng::RandomNumberGenerator& rng() { return _rng; }

 protected:
  void _ready() override;
  void _input(const eng::InputEvent& event) override;
  void mulai() override;
  void jalan(double dt) override;
  void gambar_arena(eng::Canvas& c) const override;

 private:
  void _mulai_babak();
  void _tanya();
  void _selesaikan(int pilihan);
  void _cek();
  void _akhir_babak(bool menang);
  const Lawan& _data_lawan() const;

  eng::RandomNumberGenerator _rng;
  eng::Array _dipakai;
  eng::Array _antrean;
  eng::Dictionary _soal;
  std::vector<std::string> _lawan;
  std::string _id_lawan;  // the opponent on screen, until the next round starts
  int _babak = 0;
  int _menang = 0;
  bool _juara = false;
  int _poin_kamu = 0;
  int _poin_lawan = 0;
  int _nomor = 0;
  Fase _fase = Fase::KARTU;
  double _sisa = WAKTU_SOAL;
  double _tunda = 0.0;
  bool _lawan_benar = false;
  double _lawan_waktu = 0.0;
  std::string _hasil_teks;
  bool _hasil_baik = false;
  LencanaBulat* _potret_lawan = nullptr;
  std::array<eng::Button*, 4> _tombol{};
};

}  // namespace padaro
