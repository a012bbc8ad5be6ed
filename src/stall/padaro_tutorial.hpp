#pragma once
// PadaroTutorial: the overlay that leads the player through the first practice shift, laid
// over the stall's screen. For now it lets every press through: its steps hold their titles and
// texts but nothing runs them yet. Where touches may go and where the card sits are worked out
// here already.
// TutorialMinumanWarung is the drinks corner's variant.
#include <functional>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/control.hpp"
#include "engine/input_event.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"
#include "stall/padaro_shop.hpp"

namespace padaro {

class PadaroTutorial : public eng::Control {
 public:
  PadaroTutorial();

  eng::NodeRef<PadaroShop> shop;

  // One step of the practice shift. Unset functions: nothing highlighted, never done by itself.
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

  // Entering the frying steps: with no raw or fried chicken left the practice chicken goes
  // back to 4, and an empty practice oil reserve to 20, so burning everything never traps the
  // player in the compulsory run. Only inside the tutorial's sandbox; the real stock is never
  // topped up.
  void isi_ulang_latihan();
  static constexpr int64_t AYAM_LATIHAN = 4;
  static constexpr int64_t MINYAK_LATIHAN = 20;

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
  std::vector<Langkah> _langkah;
  int _i = -1;  // the current step; -1 before the first
  // The steps of the practice shift, in order.
  virtual void _susun_langkah();
  void _ready() override { _susun_langkah(); }
};

class TutorialMinumanWarung : public PadaroTutorial {
 public:
  TutorialMinumanWarung() { set_name("TutorialMinumanWarung"); }

 protected:
  // The drinks lesson's own steps come with the drinks corner.
  void _susun_langkah() override {}
};

}  // namespace padaro
