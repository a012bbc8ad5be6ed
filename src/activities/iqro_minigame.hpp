#pragma once
// IqroMinigame: one Arabic-letter lesson with the Ustad, a full-screen overlay on layer 15. The
// player taps every card of the current lesson to see how it is read, then answers five
// questions, and passes with no mistake (one is forgiven after a warm ginger milk from the
// café). A pass moves the course one lesson on; the overlay spends no action, the caller does.
// The hiragana lesson (HiraganaMinigame) is the same screen with its own data and texts, given
// through the hooks below. While open, a lesson of either course is in LayarPenuh.
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/iqro_data.hpp"
#include "activities/pelajaran.hpp"
#include "core/layar_penuh.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/control.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class Font;
class Label;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class IqroMinigame : public eng::Control {
 public:
  enum class Tahap { BELAJAR, KUIS, HASIL };

  static constexpr int LAYER = 15;
  static constexpr int JUMLAH_SOAL = 5;
  static constexpr double JEDA_SOAL = 1.1;  // seconds an answer stays shown
  static constexpr const char* FONT_ARAB = "assets/fonts/Amiri-Regular.ttf";
  // Amiri: a copy at FONT_ARAB wins over the system's; null when neither is there.
  static eng::Font* font_arab();

  // Runs one lesson; whether the player passed. False at once, opening nothing, while a lesson
  // of either course is open.
  [[nodiscard]] static eng::Task<bool> belajar(eng::SceneTree& tree, std::string nama = "Ustad Saipul");
  static bool is_open() { return static_cast<bool>(instance); }
  // The open lesson of either course.
  static inline eng::NodeRef<IqroMinigame> instance;

  IqroMinigame();
  IqroMinigame(const IqroMinigame&) = delete;
  IqroMinigame& operator=(const IqroMinigame&) = delete;

  std::string nama_ustad = "Ustad Saipul";

  // What the player presses.
  void ketuk_kartu(size_t i);
  void mulai_kuis();
  void jawab(size_t i);
  void tekan_selesai();

  Tahap tahap() const { return _tahap; }
  bool lulus() const { return _lulus; }
  int salah() const { return _salah; }
  int toleransi() const { return _toleransi; }
  const std::string& buff() const { return _buff; }
  const Pelajaran& pelajaran() const { return _pelajaran; }
  size_t dibaca() const { return _dibaca.size(); }
  const std::vector<SoalKuis>& soal() const { return _soal; }
  // The question showing, from 0.
  size_t nomor() const { return _nomor; }
  eng::Button* tombol_mulai() const { return _mulai; }
  const std::vector<eng::Button*>& tombol_kartu() const { return _kartu; }
  const std::vector<eng::Button*>& tombol_jawab() const { return _jawaban; }
  const eng::Label* umpan_balik() const { return _umpan; }
  eng::RandomNumberGenerator& rng() { return _rng; }

  // Once, on "Selesai": whether the lesson was passed.
  eng::Signal<bool> selesai;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

  // The course's data and texts; the hiragana lesson replaces them all.
  virtual Pelajaran _d_pelajaran() const { return IqroData::pelajaran_sekarang(); }
  virtual std::string _d_nama_tingkat() const { return IqroData::nama_tingkat(); }
  virtual std::vector<SoalKuis> _d_buat_kuis(int n, eng::RandomNumberGenerator& r) const {
    return IqroData::buat_kuis(n, &r);
  }
  virtual void _d_naik() { IqroData::naik(); }
  // The activity whose café boost the lesson takes; empty takes none.
  virtual std::string _target_buff() const { return "iqro"; }
  virtual eng::Font* _font_skrip() const { return font_arab(); }
  // The rest are translated.
  virtual std::string _nama_skrip() const;
  virtual std::string _kalimat_guru() const;
  virtual std::string _judul_lulus() const;
  // Asked after the level rose, so the caption names the next lesson.
  virtual std::string _teks_lulus(bool salah_dimaafkan) const;
  virtual std::string _teks_gagal() const;

  // Opens a lesson of type T taught by nama and waits for its answer.
  template <class T>
  [[nodiscard]] static eng::Task<bool> _buka(eng::SceneTree& tree, std::string nama);

 private:
  void _kosongkan();
  void _tampilkan_belajar();
  void _segarkan_mulai();
  void _tampilkan_soal();
  void _tampilkan_hasil();
  // The size from ukuran down at which teks fits in lebar: the last lesson's words are wider
  // than a card at the full size.
  int _ukuran_muat(const std::string& teks, int ukuran, float lebar) const;
  // A label in the script's font (the default one when it is missing), fitted to lebar if given.
  std::unique_ptr<eng::Label> _label_skrip(const std::string& teks, int ukuran, float lebar = 0.0f) const;

  Tahap _tahap = Tahap::BELAJAR;
  bool _lulus = false;
  int _salah = 0;
  int _toleransi = 0;
  std::string _buff;
  eng::RandomNumberGenerator _rng;
  Pelajaran _pelajaran;
  std::set<size_t> _dibaca;
  std::vector<SoalKuis> _soal;
  size_t _nomor = 0;
  double _tunggu = -1.0;  // counting down to the next question after an answer
  bool _terkirim = false;
  LayarPenuh::Tiket _layar;

  eng::VBoxContainer* _isi = nullptr;
  eng::Button* _mulai = nullptr;
  std::vector<eng::Button*> _kartu;
  std::vector<eng::Label*> _bacaan;
  std::vector<eng::Button*> _jawaban;
  eng::Label* _umpan = nullptr;
};

template <class T>
eng::Task<bool> IqroMinigame::_buka(eng::SceneTree& tree, std::string nama) {
  if (is_open()) co_return false;
  auto layer = std::make_unique<eng::CanvasLayer>("PelajaranLayer");
  layer->set_layer(LAYER);
  auto pelajaran = std::make_unique<T>();
  pelajaran->nama_ustad = std::move(nama);
  eng::NodeRef<T> ref = layer->add_child(std::move(pelajaran));
  eng::NodeRef<eng::CanvasLayer> lapisan = tree.root()->add_child(std::move(layer));
  const bool lulus = co_await ref.get()->selesai.wait();
  if (eng::CanvasLayer* l = lapisan.get()) l->queue_free();
  co_return lulus;
}

}  // namespace padaro
