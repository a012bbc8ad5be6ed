// The order-offer card under a villager's thread: the open offer with "Terima" and "Tolak", or
// a note on what became of the latest offer.
#include <memory>
#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/ketuk.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

using eng::Color;

constexpr Color KARTU_KUNING{1.0f, 0.95f, 0.78f};
constexpr Color TEPI_KUNING{0.88f, 0.66f, 0.2f};
constexpr Color TEKS_COKLAT{0.42f, 0.28f, 0.08f};
constexpr Color HIJAU_TERIMA{0.3f, 0.66f, 0.34f};
constexpr Color MERAH_TOLAK{0.82f, 0.34f, 0.3f};
constexpr Color ABU_CATATAN{0.45f, 0.47f, 0.52f};

// The sender's newest message is an offer.
bool terbaru_tawaran(const std::string& dari) {
  // The inbox is ordered newest first, so the first record from this sender settles the answer and
  // older offers further down are not looked at.
  for (const eng::Variant& v : SmsInbox::pesan) {
    const eng::Dictionary* m = v.dictionary_ptr();
    if (m && m->get_string("dari") == dari) return PesananNpc::teks_tawaran(m->get_string("teks"));
  }
  return false;
}

std::unique_ptr<eng::Label> teks(const std::string& s, int ukuran, Color warna, eng::HAlign align = eng::HAlign::LEFT) {
  auto l = ShopUI::label(s, ukuran, warna, align);
  // Callers hand in text that is already translated and formatted, so the label must not look it
  // up again as a translation key.
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  return l;
}

}  // namespace

// Called by _sms_thread below the messages and above the reply card. It adds nothing for a sender
// who is no known villager, the card while an offer is open, and otherwise a note, as long as the
// offer is still that sender's newest message.
void PhoneUI::_tawaran_pesanan(eng::VBoxContainer& list, const std::string& dari) {
  const std::string id = NpcData::id_dari_nama(dari);
  if (id.empty()) return;
  const eng::Dictionary tawaran = PesananNpc::tawaran_dari(id);
  if (tawaran.empty()) {
    if (!terbaru_tawaran(dari)) return;
    // No offer is open any more, so an order held for this villager means it was accepted; without
    // one the offer was refused or ran out.
    auto catatan = teks(PesananNpc::untuk(id)
                            ? tr("Pesanan ini sudah kamu terima. Antar kapan saja sebelum batas waktunya.")
                            : tr("Tawaran ini sudah tidak berlaku (ditolak, atau tidak dijawab sampai ganti hari)."),
                        12, ABU_CATATAN, eng::HAlign::CENTER);
    catatan->set_name("CatatanPesanan");
    list.add_child(std::move(catatan));
    return;
  }
  auto kartu = ShopUI::panel(KARTU_KUNING, TEPI_KUNING, 14, 2, 10);
  kartu->set_name("KartuPesanan");
  kartu->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto isi = std::make_unique<eng::VBoxContainer>();
  isi->add_theme_constant_override("separation", 6);
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
  isi->add_child(teks(trf("Pesanan %d nasi bungkus · hadiah %s", int(tawaran.get_array("isi").size()),
                                   PadaroState::rupiah(tawaran.get_int("hadiah"))),
                      15, TEKS_COKLAT));
  isi->add_child(teks(trf("Batas antar %d hari setelah diterima. Kalau didiamkan sampai ganti hari, "
                                      "otomatis ditolak (tanpa denda).", PesananNpc::BATAS_HARI),
                      12, TEKS_COKLAT));
  auto baris = std::make_unique<eng::HBoxContainer>("Tombol");
  baris->add_theme_constant_override("separation", 8);
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);
  // One pass builds each button, the accepting one first so that it stands on the left of the row.
  for (const bool setuju : {true, false}) {
    const Color warna = setuju ? HIJAU_TERIMA : MERAH_TOLAK;
    auto tombol = ShopUI::panel(warna, warna.darkened(0.25f), 10, 2, 8);
    tombol->set_name(setuju ? "Terima" : "Tolak");
    tombol->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
    // The caption is translated while the node name set above stays the same in each language. It
    // ignores the mouse, so a tap on the words reaches the panel that listens for it.
    tombol->add_child(teks(tr(setuju ? "Terima" : "Tolak"), 15, ShopUI::warna_teks(warna), eng::HAlign::CENTER));
    eng::PanelContainer* t = baris->add_child(std::move(tombol));
    // The tap comes long after this function has returned, so the sender and the id are captured
    // as copies.
    saat_diketuk(*t, *this, [this, dari, id, setuju] {
      if (setuju) {
        if (PesananNpc::terima(id)) Sfx::play(this, "coin", -4.0);
      } else {
        PesananNpc::tolak(id);
      }
      // Redrawn whatever the outcome, even when accepting failed, so the card gives way to
      // whatever the order's state now calls for.
      _sms_thread(dari);
    });
  }
  isi->add_child(std::move(baris));
  kartu->add_child(std::move(isi));
  list.add_child(std::move(kartu));
}

}  // namespace padaro
