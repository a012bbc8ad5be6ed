#pragma once
// KontesAcara: the frame the village-event contests share. A contest is a full-screen overlay on
// layer 28 made for one run: a 60 % dim that swallows every click, a cream window with the title
// and a live status, the arena the contest draws, its buttons below, a large outlined message
// across the arena for countdowns and calls, and a rules banner whose start button lets
// anything move. There is no close control: once started a contest runs to its end, and it
// writes nothing to the game's state; the caller rewards the player.
//
// While open it is in LayarPenuh, so the world runs at normal speed, and its music key (if it
// has one) is on top of the music stack.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/layar_penuh.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/control.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace eng {
class Button;
class HBoxContainer;
class Label;
}  // namespace eng

namespace padaro {

class KontesAcara : public eng::Control {
 public:
  static constexpr int LAYER = 28;

  // Once, when the run is over.
  eng::Signal<> selesai;

  // The text of the message across the arena (translated), and how opaque it is now.
  std::string pesan() const;
  float pesan_alfa() const;
  bool ada_banner() const { return _banner != nullptr; }
  // Presses the button of the banner or card that is up.
  void tekan_mulai();

 protected:
  KontesAcara(std::string nama, std::string layar, eng::Vector2 arena);

  // Builds the window; contests call it from their _ready, then add their buttons.
  void bangun(std::string_view judul);
  void set_status(std::string teks);  // already translated
  // A message at full opacity that stays (countdown, end of the race); empty clears it.
  void tampil(std::string teks);
  // A short call that stays tahan seconds, then fades to nothing over pudar seconds.
  void seru(std::string teks, double pudar, double tahan = 0.0);
  // The rules banner over the arena; its button removes it and calls mulai().
  void pasang_banner(std::string_view judul, std::string teks, std::string_view tombol);
  // A card the same way (title, text already translated, one button) whose button runs aksi.
  void pasang_kartu(std::string_view judul, std::string teks, std::string_view tombol, std::function<void()> aksi);
  void set_judul(std::string teks);  // already translated
  // Emits `selesai` once, now or that many seconds from now.
  void tutup();
  void tutup_nanti(double detik);
  eng::Button* tambah_tombol(std::string_view teks, eng::Color warna);
  // Music pushed under this key while the contest is in the tree (set before it enters).
  void pakai_musik(std::string kunci) { _musik = std::move(kunci); }
  // A layer over the whole arena, under the portraits added after it, that takes the pointer
  // (mouse, fingers or both) and hands its events, in arena coordinates, to terima.
  eng::Control* lapisan_sentuh(eng::PointerInput masukan, std::function<void(const eng::InputEvent&)> terima);
  // Where a contest puts its portraits, over the drawn arena and under the message.
  eng::Control* arena() const { return _isi; }
  // The message label, for a contest that sizes, colours or places its messages itself.
  eng::Label* label_pesan() const { return _pesan; }
  // The row under the arena that tambah_tombol fills.
  eng::HBoxContainer* deret_bawah() const { return _tombol; }
  eng::Vector2 ukuran_arena() const { return _ukuran; }

  virtual void mulai() = 0;
  virtual void jalan(double dt) = 0;
  virtual void gambar_arena(eng::Canvas& c) const = 0;

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

 private:
  std::string _layar_nama;
  std::string _musik;
  eng::Vector2 _ukuran;
  LayarPenuh::Tiket _layar;
  eng::Label* _judul = nullptr;
  eng::Label* _status = nullptr;
  eng::Label* _pesan = nullptr;
  eng::Control* _arena = nullptr;
  eng::Control* _isi = nullptr;
  eng::Control* _banner = nullptr;
  eng::HBoxContainer* _tombol = nullptr;
  std::function<void()> _aksi;
  double _pudar = 0.0;
  double _pudar_total = 0.0;
  double _tahan = 0.0;
  double _tutup = -1.0;
  bool _terkirim = false;
};

// The entry every contest shares: a new T(args…) on layer 28 at the root, awaited until
// `selesai`, its result read by T::hasil() and the contest freed. Callers refuse a second one
// before.
template <class T, class... A>
[[nodiscard]] eng::Task<eng::Dictionary> buka_kontes(eng::SceneTree& tree, const char* nama, A... args) {
  auto layer = std::make_unique<eng::CanvasLayer>(nama);
  layer->set_layer(KontesAcara::LAYER);
  eng::NodeRef<T> ref = layer->add_child(std::make_unique<T>(std::move(args)...));
  eng::NodeRef<eng::CanvasLayer> lapisan = tree.root()->add_child(std::move(layer));
  co_await ref.get()->selesai.wait();
  eng::Dictionary d = ref ? ref.get()->hasil() : T::hasil_kosong();
  if (eng::CanvasLayer* l = lapisan.get()) l->queue_free();
  co_return d;
}

// A contest of type T: its static `instance` while in the tree, and `main`, which returns
// T::hasil_kosong() at once while one is already open.
template <class T>
class Kontes : public KontesAcara {
 public:
  static inline eng::NodeRef<T> instance;
  [[nodiscard]] static eng::Task<eng::Dictionary> main(eng::SceneTree& tree) {
    if (instance) co_return T::hasil_kosong();
    co_return co_await buka_kontes<T>(tree, T::LAPISAN);
  }

 protected:
  using KontesAcara::KontesAcara;
  void _enter_tree() override {
    instance = static_cast<T*>(this);
    KontesAcara::_enter_tree();
  }
  void _exit_tree() override {
    if (instance.get() == static_cast<T*>(this)) instance.reset();
    KontesAcara::_exit_tree();
  }
};

}  // namespace padaro
