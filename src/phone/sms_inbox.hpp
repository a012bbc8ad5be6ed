#pragma once
// SmsInbox: the in-game phone's message inbox. The node (`instance`) lives in the game scene's
// HUD; the message list and the record of scheduled messages already sent are class-wide and
// saved with the slot under "sms".
//
// A message record is a dictionary: `dari`, `teks`, `hari`, `dibaca`, `hadiah` always, and the
// optional `npc`, `tier`, `romantis`, `sistem`, `pesanan`, `balasan`, `respons` where a sender
// or the reply logic adds them. Each arrival slides a toast in from the top (layer 30), one at a
// time in sending order; the toast's layer stands at the tree's root, so a hidden HUD
// does not hide it.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace eng {
class CanvasLayer;
class Label;
class PanelContainer;
}  // namespace eng

namespace padaro {

class SmsInbox : public eng::Node {
 public:
  SmsInbox() : eng::Node("SmsInbox") {}

  static constexpr int LAYER_TOAST = 30;
  static constexpr double TOAST_MASUK = 0.35;
  static constexpr double TOAST_TAHAN = 3.0;
  static constexpr double TOAST_KELUAR = 0.3;
  static constexpr double TOAST_TOTAL = TOAST_MASUK + TOAST_TAHAN + TOAST_KELUAR;
  static constexpr float TOAST_Y = 96.0f;  // the card's top below the screen's top edge, held

  static inline eng::NodeRef<SmsInbox> instance;
  // Message records, newest first; never trimmed.
  static inline eng::Array pesan;
  // Row index of the schedule -> sent.
  static inline std::map<int64_t, bool> _terkirim;

  static void reset() {
    pesan.clear();
    _terkirim.clear();
  }

  static constexpr size_t MAKS_ISI = 8;
  // A value may itself be a text with values (teks_isi): nested at most this deep, and a
  // message holds at most MAKS_NILAI values in all, so a damaged save cannot grow without end.
  static constexpr int MAKS_TINGKAT = 6;
  static constexpr size_t MAKS_NILAI = 64;

  // A value that is a text with values of its own, shown as its template translated and
  // filled: "%d× %s" with 2 and "Telur" reads "2× Eggs" in English.
  static eng::Dictionary teks_isi(std::string teks, eng::Array isi);
  // The texts (strings or teks_isi values) one after another with pisah between, as one
  // value; past MAKS_ISI the last place holds the rest.
  static eng::Variant daftar(const std::vector<eng::Variant>& butir, std::string_view pisah);

  // Stores one message and announces it. `teks` is stored untranslated, with isi the values of
  // its "%s"/"%d" (texts among them untranslated too, or texts with values), and the date in Indonesian: teks_tampil
  // and hari_tampil show them in the language of the moment, so an old message reads in the
  // language the player has now. "{panggilan}" is filled for the sender when shown. Messages
  // of older saves hold their final text, which shows as it was written.
  // Gifts go into the bag at once; extra keys never replace the five base keys.
  void send(const std::string& dari, const std::string& teks, const eng::Dictionary& hadiah = {},
            const eng::Dictionary& ekstra = {}, const eng::Array& isi = {});
  // A stored message's text and date for the player.
  static std::string teks_tampil(const eng::Dictionary& m);
  static std::string hari_tampil(const eng::Dictionary& m);
  // The scheduled rows that are due and not yet sent, then the day's romantic chats.
  void check();

  static int64_t unread();
  static void mark_all_read();

  static eng::Dictionary to_dict();
  // Type-checks each stored message: one whose `dari` or `teks` is not text is dropped, other
  // fields of the wrong type read as their defaults; sent rows outside the schedule are ignored.
  static void from_dict(const eng::Dictionary& d);

  eng::Signal<const eng::Dictionary&> received;

  // The toast now on screen, for the HUD's own tests and the bench.
  bool toast_tampil() const { return _tampil; }
  std::string teks_toast() const;
  float toast_y() const;
  size_t toast_antri() const { return _antrian.size(); }

 protected:
  void _enter_tree() override { instance = this; }
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

 private:
  void _toast_berikut();
  void _buat_toast();
  void _letakkan_toast();

  std::deque<eng::Dictionary> _antrian;
  bool _tampil = false;
  double _waktu = 0.0;
  eng::NodeRef<eng::CanvasLayer> _layer;
  eng::NodeRef<eng::PanelContainer> _kartu;
  eng::NodeRef<eng::Label> _label;
};

}  // namespace padaro
