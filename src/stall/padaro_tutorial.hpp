#pragma once
// PadaroTutorial: the overlay that leads the player through the first practice shift, laid
// over the stall's screen by the stall itself when it opens in tutorial mode. A card carries
// the step's title and text, a pulsing yellow frame shows the one thing to touch next, and
// four invisible strips swallow every press outside it. The steps run in order, each saying
// what to highlight and when it is done; the first run can never be skipped, and no step may
// wait for something that cannot happen.
// TutorialMinumanWarung (its own file) is the drinks corner's variant: it replaces only the steps.
#include <functional>
#include <optional>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/control.hpp"
#include "engine/input_event.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "engine/signal.hpp"
#include "stall/padaro_shop.hpp"

namespace eng {
class Button;
class Canvas;
class Label;
}  // namespace eng

namespace padaro {

class EtalaseSlot;
class PadaroMenu;
class ShopObject;
class Wajan;

class PadaroTutorial : public eng::Control {
 public:
  PadaroTutorial();

  eng::NodeRef<PadaroShop> shop;

  // One step of the practice shift. Unset functions: nothing highlighted; a step that nothing
  // else ends waits for "Lanjut".
  struct Langkah {
    std::string j;  // title
    std::string t;  // text
    bool lanjut = false;  // ends only with "Lanjut"; everything outside the card blocked
    bool diam = false;    // no card, everything blocked, waiting for `selesai`
    bool bawah = false;   // compact card at the top centre
    bool akhir = false;   // the last step: stays until the stall closes
    std::function<eng::Rect2()> sorot;
    std::function<bool()> selesai;
    std::function<void()> masuk;
    std::function<std::string()> dinamis;
    std::function<int()> mundur;  // an earlier step to go back to, or -1
  };
  const std::vector<Langkah>& langkah() const { return _langkah; }
  // The current step, from 0; -1 before the first.
  int indeks() const { return _i; }

  // Announced once: the last step passed (false) or "Lewati tutorial" pressed (true). The
  // stall does not wait for it; the practice ends when the stall closes.
  eng::Signal<bool> selesai;
  bool sudah_selesai() const { return _selesai_kirim; }
  // Moves on to the next step ("Lanjut" does this).
  void maju() { _maju(); }
  // "Lewati tutorial": the shift goes on without guidance.
  void lewati() { _kirim_selesai(true); }

  // What the player sees: the highlight in screen coordinates (empty: none), the card and its
  // buttons, the strips that show.
  eng::Rect2 sorotan() const { return _sorot; }
  eng::Control* kartu() const { return _kartu.get(); }
  eng::Label* label_judul() const { return _judul.get(); }
  eng::Label* label_isi() const { return _isi.get(); }
  eng::Button* tombol_lewati() const { return _btn_lewati.get(); }
  eng::Button* tombol_lanjut() const { return _btn_lanjut.get(); }
  std::vector<eng::Rect2> strip_tampak() const;

  static constexpr float LEBAR_KARTU = 560.0f;
  static constexpr float LEBAR_KARTU_RINGKAS = 1000.0f;
  // Where a customer's speech bubble sits: the card keeps off it.
  static constexpr eng::Rect2 BALON_PELANGGAN{250, 40, 210, 90};

  // --- For the steps: rectangles on screen, empty when the thing is missing or hidden ---
  // A counter object's tap area.
  static eng::Rect2 rect_obj(const ShopObject* o);
  // A rectangle in stage coordinates.
  eng::Rect2 rect_stage(const eng::Rect2& r) const;
  // Display tray i, or none.
  EtalaseSlot* slot(int i) const;
  bool ada_di_etalase(const std::string& id) const;
  // The stage's node of that name, at any depth.
  eng::Node* node(const std::string& nama) const;
  // The first pan, "Wajan1".
  Wajan* wajan() const;
  // The customer at the counter: from 140 left of and 300 above where they stand, 280 × 330.
  eng::Rect2 pelanggan_rect() const;
  // The stall's prices of those dishes, summed.
  int64_t total(const std::vector<std::string>& items) const;

  // Entering the frying steps: with no raw or fried chicken left the practice chicken goes
  // back to 4, and an empty practice oil reserve to 20, so burning everything never traps the
  // player in the compulsory run. Only inside the tutorial's sandbox; the real stock is never
  // topped up.
  void isi_ulang_latihan();
  static constexpr int64_t AYAM_LATIHAN = 4;
  static constexpr int64_t MINYAK_LATIHAN = 20;

  // What the practice shift needs that the loaded menu or counter lacks, as "menu: telur" or
  // "scenes/minigame/padaro_shop: Wajan1"; empty when every step can be done. A damaged record
  // must not hold the player in a compulsory step that cannot be finished.
  static std::vector<std::string> kekurangan(const PadaroMenu& menu, const eng::Node& panggung);
  // Set once a stall refused its practice shift this run: the first-shift lesson is not asked
  // for again until the game restarts (the lesson stays owed, nothing is marked done).
  static inline bool ditolak = false;
  static constexpr const char* JUDUL_TOLAK = "Latihan Warung Belum Bisa Dimulai";
  static constexpr const char* PESAN_TOLAK =
      "Data warung di permainan ini rusak atau tidak lengkap, jadi latihan warung belum bisa "
      "dijalankan. Permainanmu aman dan tidak berubah. Pasang ulang permainan untuk memperbaikinya.";

  // The two practice customers: rice and egg eaten in, paid with one 20,000 note; rice and
  // chicken wrapped, paid by QR.
  static PadaroShop::SkripPelanggan pelanggan1();
  static PadaroShop::SkripPelanggan pelanggan2();

  // Where touches may go: the whole screen, nowhere, or one rectangle.
  struct Jendela {
    bool penuh = false;
    eng::Rect2 r;  // empty: nowhere
  };
  // Where touches may go now: everywhere without a current step, in the report, while paying
  // or managing; the tray picker's choice panel grown by 6 while it is open; nowhere for a
  // card that waits for "Lanjut" or a silent step; else the highlight grown by 14.
  Jendela izin() const;
  // The blocking strips around the window, cut to the screen; strips thinner than half a unit
  // are left out, so a window touching an edge gives fewer than four.
  static std::vector<eng::Rect2> strip_untuk(const Jendela& j, eng::Vector2 layar);
  // The smallest rectangle holding both, ignoring an empty one (two things highlighted at once).
  static eng::Rect2 gabung(const eng::Rect2& a, const eng::Rect2& b);
  // A control's rectangle on screen; empty unless it exists and shows.
  static eng::Rect2 rect_ctrl(const eng::Control* c);
  // Whether a strip swallows this input: every press and release, except a release while a
  // piece is dragged, so a tray dragged out of the window can still be dropped on the pan.
  // Motion and keys pass.
  static bool telan(const eng::InputEvent& e, bool menyeret);
  // The card's corner: the first free candidate place, else the one overlapping the obstacles
  // least, so the card never covers the highlighted thing when it can avoid it.
  static eng::Vector2 posisi_kartu(eng::Vector2 ukuran, eng::Vector2 layar, const std::vector<eng::Rect2>& halangan);

 protected:
  // The steps of the practice shift, in order.
  virtual void _susun_langkah();
  void _ready() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

  // A step with that title and text, added at the end of the list.
  Langkah& _langkah_baru(std::string j, std::string t);
  // The next step, or the end past the last one.
  void _maju();
  // The current step entered: its "masuk", the card's texts and buttons, the card placed.
  void _masuk();
  // At most once: card, frame and strips gone, touches everywhere, `selesai` announced.
  void _kirim_selesai(bool dilewati);
  // What the card must keep clear of: the picker's choices, the set-up panel, the highlight
  // grown by 10 and the customer's speech bubble.
  std::vector<eng::Rect2> _halangan() const;
  void _taruh_kartu();
  void _taruh_strip();
  // A compact card stands at the top centre over the customer's bubble, with the payment window
  // below it: while one shows, the bubble waits just under that window, at the left, and it is
  // back above the customer for every other step.
  void _taruh_balon();
  // The open change or QR window's box; empty when neither is open.
  eng::Rect2 _rect_pembayaran() const;
  // The card's text for a compact card: "title: text", or the title alone.
  // The step ends with "Lanjut": asked so, or with nothing else that would end it.
  static bool _tunggu_lanjut(const Langkah& l);
  static std::string _teks_ringkas(const std::string& j, const std::string& t);
  // The tray showing that dish (the player may have swapped trays), else tray i.
  EtalaseSlot* _slot_isi(const std::string& id, int i) const;
  // The current step's highlight; nothing while a payment panel or the picker is up.
  eng::Rect2 _sorot_sekarang() const;

  std::vector<Langkah> _langkah;
  int _i = -1;  // the current step; -1 before the first

 private:
  eng::Vector2 _layar() const;
  void _bangun_kartu();

  eng::Rect2 _sorot;
  double _t = 0.0;
  bool _selesai_kirim = false;
  std::string _tanda_halangan;
  std::string _teks_dinamis;
  std::optional<eng::Vector2> _balon_asal;  // the bubble's own place while it is moved
  eng::NodeRef<eng::Control> _strip[4];
  eng::NodeRef<eng::Control> _kartu;
  eng::NodeRef<eng::Label> _judul;
  eng::NodeRef<eng::Label> _isi;
  eng::NodeRef<eng::Button> _btn_lewati;
  eng::NodeRef<eng::Button> _btn_lanjut;
};

}  // namespace padaro
