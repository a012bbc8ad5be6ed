/*
 * Plays a three-round quiz knockout against computer opponents. _mulai_babak sets up a round and
 * _tanya puts a question; an answer or the time-out goes to _selesaikan, which awards the point
 * and starts a short pause. jalan then calls _cek, which asks again or hands over to _akhir_babak,
 * whose card button leads to the next round or closes the contest. _fase says which step is live,
 * and _babak indexes both the round and its opponent in _lawan.
 */
#include "activities/cerdas_cermat_minigame.hpp"

#include <algorithm>

#include "activities/kuis_bank.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/input_event.hpp"
#include "engine/text_format.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/pemain_avatar.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
std::string nama(const std::string& id) { return NpcData::get_npc(id).get_string("nama", id); }

constexpr int POTRET = 76;
constexpr float BAR_Y = 200.0f;
constexpr double BATAS_MERAH = 0.35;
constexpr Color BEIGE{0.86f, 0.8f, 0.68f};
constexpr Color BAIK{0.25f, 0.62f, 0.3f};
constexpr Color BURUK{0.82f, 0.26f, 0.22f};
constexpr const char* HURUF[4] = {"A", "B", "C", "D"};
}  // namespace

// Carries the same keys as hasil(), so a reader can treat both alike.
eng::Dictionary CerdasCermatMinigame::hasil_kosong() {
  eng::Dictionary d;
  d.set("juara", false);
  d.set("menang", 0);
  d.set("lawan", eng::Array());
  return d;
}

CerdasCermatMinigame::CerdasCermatMinigame() : Kontes("CerdasCermatMinigame", "cerdas_cermat", ARENA) {}

eng::Dictionary CerdasCermatMinigame::hasil() const {
  eng::Dictionary d;
  d.set("juara", _juara);
  d.set("menang", _menang);
  eng::Array l;
  for (const std::string& id : _lawan) l.push_back(id);
  d.set("lawan", std::move(l));
  return d;
}

void CerdasCermatMinigame::_ready() {
  _rng.seed(eng::global_rng().randi());
  std::vector<std::string> pool(POOL_LAWAN.begin(), POOL_LAWAN.end());
  eng::shuffle(pool);
  // Two entries from the shuffled pool fill the first rounds, so the pool must hold at least two;
  // LAWAN_FINAL is always last.
  _lawan = {pool[0], pool[1], LAWAN_FINAL};
  bangun("Cerdas Cermat RT");
  auto kamu = PemainAvatar::buat(POTRET);
  kamu->set_position({40, 90});
  kamu->set_mouse_filter(eng::MouseFilter::IGNORE);
  arena()->add_child(std::move(kamu));
  for (int i = 0; i < 4; ++i) {
    auto b = ShopUI::button("", ShopUI::ORANYE, 18, {390, 56});
    b->set_auto_translate(false);
    // Two columns by two rows: i = 3 gives x = 15 + 400 = 415 and y = 340 + 64 = 404.
    b->set_position({15.0f + float(i % 2) * 400.0f, 340.0f + float(i / 2) * 64.0f});
    b->set_size({390, 56});
    b->set_disabled(true);
    b->pressed.connect(*this, [this, i] { jawab(i); });
    _tombol[size_t(i)] = arena()->add_child(std::move(b));
  }
  pasang_kartu("Cerdas Cermat RT!",
               trf("Turnamen 1 lawan 1: Kualifikasi → Semifinal → FINAL.\nJawab lebih cepat & tepat dari "
                               "lawan. Pertama sampai %d poin menang.\nKalah = tersingkir. Di final, lawanmu Rani!", POIN_MENANG),
               "Mulai", [this] { mulai(); });
}

void CerdasCermatMinigame::mulai() { _mulai_babak(); }

const CerdasCermatMinigame::Lawan& CerdasCermatMinigame::_data_lawan() const {
  const std::string& id = _lawan[size_t(_babak)];
  for (const Lawan& l : LAWAN) {
    if (id == l.id) return l;
  }
  // An id missing from LAWAN plays with the first entry's accuracy and times.
  return LAWAN.front();
}

// Starts the round _babak already points to. _id_lawan is kept apart because _babak moves on while
// the win card is up, and the name drawn under the portrait must still match it.
void CerdasCermatMinigame::_mulai_babak() {
  _poin_kamu = _poin_lawan = _nomor = 0;
  const std::string& id = _id_lawan = _lawan[size_t(_babak)];
  if (_potret_lawan) _potret_lawan->queue_free();
  auto p = NpcAvatar::buat(nama(id), POTRET);
  p->set_position({ARENA.x - 40 - POTRET, 90});
  p->set_mouse_filter(eng::MouseFilter::IGNORE);
  _potret_lawan = arena()->add_child(std::move(p));
  set_judul(trf("Cerdas Cermat RT · %s vs %s", tr(BABAK[size_t(_babak)]), nama(id)));
  // The four spare questions serve a tie at JUMLAH_SOAL_MAKS, after which _cek keeps asking until
  // someone leads.
  _antrean = KuisBank::buat(_rng, JUMLAH_SOAL_MAKS + 4, _dipakai);
  _tanya();
}

void CerdasCermatMinigame::_tanya() {
  if (_antrean.empty()) _antrean = KuisBank::buat(_rng, 4, _dipakai);
  const eng::Dictionary* s = _antrean.empty() ? nullptr : _antrean[0].dictionary_ptr();
  if (!s || s->get_array("pilihan").size() != 4) {
    // A bank run dry ends the match on points rather than asking nothing: level goes to the player.
    _akhir_babak(_poin_kamu >= _poin_lawan);
    return;
  }
  // s points into _antrean, so the question must be copied before the erase.
  _soal = *s;
  _antrean.erase_at(0);
  ++_nomor;
  _hasil_teks.clear();
  const eng::Array pilihan = _soal.get_array("pilihan");
  for (size_t i = 0; i < 4; ++i) {
    _tombol[i]->set_text(eng::formatv("%s. %s", HURUF[i], pilihan[i].as_string()));
    _tombol[i]->set_disabled(false);
  }
  const Lawan& l = _data_lawan();
  // The opponent's answer is settled in advance: right with probability akurasi, at a random time
  // between waktu_min and waktu_maks. That time does not end the question; _selesaikan compares it
  // once the player answers or time runs out.
  _lawan_benar = _rng.randf() < l.akurasi;
  _lawan_waktu = _rng.randf_range(l.waktu_min, l.waktu_maks);
  _sisa = WAKTU_SOAL;
  _fase = Fase::MENJAWAB;
}

// The frame passes no keys: 1 to 4 are read here, their automatic repeats left out.
void CerdasCermatMinigame::_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  if (!k || !k->pressed || k->echo || _fase != Fase::MENJAWAB) return;
  const int i = int(k->key) - int(eng::Key::DIGIT_1);
  if (i < 0 || i > 3) return;
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  jawab(i);
}

void CerdasCermatMinigame::jawab(int pilihan) {
  // Keeps -1, which means time-out in _selesaikan, out of reach of callers.
  if (pilihan < 0 || pilihan > 3) return;
  _selesaikan(pilihan);
}

void CerdasCermatMinigame::_selesaikan(int pilihan) {
  // Leaving MENJAWAB below makes this the guard against scoring a question twice.
  if (_fase != Fase::MENJAWAB) return;
  const bool habis = pilihan < 0;
  const double waktu = habis ? std::max(WAKTU_SOAL, WAKTU_SOAL - _sisa) : WAKTU_SOAL - _sisa;
  const int benar_i = int(_soal.get_int("benar", 0));
  const bool benar = !habis && pilihan == benar_i;
  const std::string lawan = nama(_lawan[size_t(_babak)]);
  _hasil_baik = false;
  // The player wins a tie on time: both right at 3.0 s gives the player the point, while an
  // opponent at 2.9 s takes it. If the player is wrong or out of time, a right opponent scores
  // however late its time is.
  if (benar && (!_lawan_benar || waktu <= _lawan_waktu)) {
    ++_poin_kamu;
    _hasil_baik = true;
    _hasil_teks = tr("Benar! +1 untukmu");
  } else if (_lawan_benar && (!benar || _lawan_waktu < waktu)) {
    ++_poin_lawan;
    _hasil_teks = eng::formatv(tr(benar ? "%s lebih cepat (+1)" : "%s menjawab benar (+1)"), lawan);
  } else {
    const std::string jawaban = _soal.get_array("pilihan")[size_t(benar_i)].as_string();
    _hasil_teks = eng::formatv(tr(habis ? "Waktu habis! Jawaban: %s" : "Tidak ada yang benar. Jawaban: %s"), jawaban);
  }
  for (eng::Button* b : _tombol) b->set_disabled(true);
  if (!habis) Sfx::play(this, benar ? "coin" : "tap", -6.0);
  _fase = Fase::HASIL;
  _tunda = JEDA_HASIL;
}

// A round ends at POIN_MENANG points or, from question JUMLAH_SOAL_MAKS on, as soon as one side
// leads. A tie there goes on question by question.
void CerdasCermatMinigame::_cek() {
  const int q = _nomor;
  if (_poin_kamu >= POIN_MENANG || (q >= JUMLAH_SOAL_MAKS && _poin_kamu > _poin_lawan)) return _akhir_babak(true);
  if (_poin_lawan >= POIN_MENANG || (q >= JUMLAH_SOAL_MAKS && _poin_lawan > _poin_kamu)) return _akhir_babak(false);
  _tanya();
}

// Closes a round and chooses its card. Index 2 is the final, so a win there sets _juara. An
// earlier win advances _babak before the card is built, since the card's text and _mulai_babak
// both read the new value. A loss leaves _menang alone, so hasil() still reports the rounds won.
void CerdasCermatMinigame::_akhir_babak(bool menang) {
  _fase = Fase::KARTU;
  for (eng::Button* b : _tombol) b->set_disabled(true);
  const std::string lawan = nama(_lawan[size_t(_babak)]);
  if (menang && _babak == 2) {
    _juara = true;
    _menang = 3;
    pasang_kartu("JUARA!",
                 trf("Kamu mengalahkan %s %d-%d di FINAL dan jadi juara Cerdas Cermat RT!", lawan,
                              _poin_kamu, _poin_lawan),
                 "Selesai", [this] { tutup(); });
  } else if (menang) {
    ++_menang;
    const int kalah_dari = _babak;
    ++_babak;
    std::string teks = trf("Kamu menang %d-%d atas %s!\nBabak berikutnya: %s melawan %s.", _poin_kamu,
                                    _poin_lawan, nama(_lawan[size_t(kalah_dari)]), tr(BABAK[size_t(_babak)]),
                                    nama(_lawan[size_t(_babak)]));
    if (_babak == 2) teks += tr("\nDia terkenal paling pintar di sini. Semangat!");
    pasang_kartu("Lolos!", std::move(teks), "Lanjut", [this] { _mulai_babak(); });
  } else {
    pasang_kartu("Tersingkir",
                 trf("%s: kalah %d-%d dari %s", tr(BABAK[size_t(_babak)]), _poin_kamu, _poin_lawan, lawan) +
                     tr("\nTetap seru! Lain kali pasti bisa."),
                 "Selesai", [this] { tutup(); });
  }
}

// Runs the clocks of the two timed phases; during KARTU nothing advances until the card's button
// is pressed.
void CerdasCermatMinigame::jalan(double dt) {
  if (_fase == Fase::MENJAWAB) {
    _sisa = std::max(0.0, _sisa - dt);
    if (_sisa <= 0.0) _selesaikan(-1);
  } else if (_fase == Fase::HASIL) {
    _tunda -= dt;
    if (_tunda <= 0.0) _cek();
  }
}

void CerdasCermatMinigame::gambar_arena(eng::Canvas& c) const {
  const eng::Font* f = get_theme_font("font");
  const float w = ARENA.x;
  // the bracket
  constexpr float DOT_Y = 26.0f;
  const float xs[3] = {w / 2 - 160, w / 2, w / 2 + 160};
  c.draw_line({xs[0], DOT_Y}, {xs[2], DOT_Y}, ShopUI::KAYU, 3.0f);
  for (int i = 0; i < 3; ++i) {
    // After one win _menang and _babak are both 1: the first dot is green, the second orange, the
    // third beige. Winning the final turns all three green.
    const Color warna = i < _menang ? BAIK : i == _babak ? ShopUI::ORANYE : BEIGE;
    c.draw_circle({xs[i], DOT_Y}, 11.0f, ShopUI::KAYU);
    c.draw_circle({xs[i], DOT_Y}, 8.0f, warna);
    c.draw_string(f, {xs[i] - 70, DOT_Y + 30}, tr(BABAK[size_t(i)]), eng::HAlign::CENTER, 140, 15, ShopUI::TEKS);
  }
  c.draw_string(f, {40 - 22, 90 + POTRET + 24}, tr("Kamu"), eng::HAlign::CENTER, POTRET + 44, 17, ShopUI::TEKS);
  if (_potret_lawan)
    c.draw_string(f, {w - 40 - POTRET - 22, 90 + POTRET + 24}, nama(_id_lawan), eng::HAlign::CENTER,
                  POTRET + 44, 17, ShopUI::TEKS);
  c.draw_string(f, {w / 2 - 100, 150}, eng::formatv("%d - %d", _poin_kamu, _poin_lawan), eng::HAlign::CENTER, 200, 42,
                ShopUI::KAYU);
  // Before the first question there is nothing to draw below the score. On later cards the last
  // question and its bar are still drawn.
  if (_fase == Fase::KARTU && _soal.empty()) return;
  // the timer bar
  const eng::Rect2 bar{20, BAR_Y, w - 40, 12};
  c.draw_rect(bar, Color(0.2f, 0.16f, 0.12f, 0.85f));
  const double k = std::clamp(_sisa / WAKTU_SOAL, 0.0, 1.0);
  if (k > 0.0) c.draw_rect({bar.position.x, bar.position.y, bar.size.x * float(k), bar.size.y}, k > BATAS_MERAH ? BAIK : BURUK);
  c.draw_multiline_string(f, {20, BAR_Y + 44}, trf("Soal %d: %s", _nomor, _soal.get_string("tanya")),
                          eng::HAlign::CENTER, w - 40, 20, -1, ShopUI::TEKS);
  if (!_hasil_teks.empty())
    c.draw_string(f, {20, 322}, _hasil_teks, eng::HAlign::CENTER, w - 40, 19, _hasil_baik ? BAIK : BURUK);
}

}  // namespace padaro
