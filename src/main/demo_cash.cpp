/*
 * Runs three stall panels in a fixed order on a fresh till and reports each outcome.
 * CashDemo::_ready() resets PadaroState, prepares the cash, adds the panels and spawns jalankan(),
 * which opens one panel, waits for its signal and goes on to the next. The script reads its
 * balances from the shared PadaroState, so the till has to be ready before the spawn.
 */
#include "main/demo_cash.hpp"

#include <string>

#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "stall/change_panel.hpp"
#include "stall/padaro_state.hpp"
#include "stall/qris_panel.hpp"
#include "stall/shift_report.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr int64_t TAGIHAN = 12000;
constexpr int64_t DIBAYAR = 20000;
constexpr int64_t QRIS_TAGIHAN = 15000;

// The log line is written even when the label is gone.
void kabari(const NodeRef<Label>& hasil, const std::string& teks) {
  log::info("CashDemo", teks);
  if (hasil) hasil->set_text("CashDemo: " + teks);
}

// The panels come in as NodeRefs and each is tested again after its wait, because the node may
// have been freed while the script was suspended. The run then ends without touching it.
Task<> jalankan(NodeRef<ChangePanel> kembalian, NodeRef<QrisPanel> qris, NodeRef<ShiftReport> laporan,
                NodeRef<Label> hasil) {
  if (!kembalian || !qris || !laporan) co_return;
  // Taken before the change panel opens, so the first report shows how much the drawer moved and
  // not what it holds: 100,000 before and 112,000 after would read as 12,000.
  const int64_t kas_awal = PadaroState::total_kas();
  kembalian->open("Bu Yani", {DIBAYAR}, TAGIHAN, "Ini uangnya, kembaliannya ya!");
  co_await kembalian->selesai.wait();
  if (!kembalian) co_return;
  kabari(hasil, "kembalian " + kembalian->hasil + ", laci " +
                    PadaroState::rupiah(PadaroState::total_kas() - kas_awal));

  qris->open("Jamal", QRIS_TAGIHAN);
  co_await qris->selesai.wait();
  if (!qris) co_return;
  kabari(hasil, "QRIS berhasil, " + PadaroState::rupiah(qris->total));
  // Booked before the report is filled in, because uang.saldo_bank is read back from PadaroState
  // below.
  PadaroState::bank_masuk(QRIS_TAGIHAN, "QRIS dari Jamal");

  ShiftReport::Uang uang;
  // Sales are counted from the bills, not from the money handed over: 12,000 + 15,000 = 27,000, of
  // which 15,000 went to the bank, leaving 12,000 in cash.
  uang.total = TAGIHAN + QRIS_TAGIHAN;
  uang.bank = QRIS_TAGIHAN;
  uang.cash = uang.total - uang.bank;
  uang.saldo_cash = PadaroState::total_kas();
  uang.saldo_bank = PadaroState::saldo_bank;
  // These rows are fixed texts, not counted from the run, so they read the same whatever change
  // was given. Only the two balances in uang follow the state.
  laporan->open("Laporan Penjualan", "", {{"Pelanggan dilayani", 2},
                                           {"Pesanan sempurna", 2},
                                           {"Pesanan salah", 0},
                                           {"Pelanggan kabur", 0},
                                           {"  · kemahalan", 0},
                                           {"  · kelamaan antri", 0},
                                           {"Lauk gosong", 0},
                                           {"Reputasi", "+2  (total 2)"}},
                uang, 4.5);
  co_await laporan->closed.wait();
  if (!laporan) co_return;
  kabari(hasil, "laporan ditutup");
}

class CashDemo : public Control {
 public:
  CashDemo() : Control("CashDemo") {}

 protected:
  void _ready() override {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    PadaroState::reset();
    PadaroState::siapkan_kas();
    auto latar = std::make_unique<ColorRect>("Latar");
    latar->set_color(Color(0.42f, 0.6f, 0.4f));
    latar->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    add_child(std::move(latar));
    auto hasil = ShopUI::label("", 20, ShopUI::KREM);
    hasil->set_name("Hasil");
    hasil->set_auto_translate(false);
    hasil->set_position({24, 16});
    NodeRef<Label> h = add_child(std::move(hasil));
    NodeRef<ChangePanel> kembalian = add_child(std::make_unique<ChangePanel>());
    NodeRef<QrisPanel> qris = add_child(std::make_unique<QrisPanel>());
    NodeRef<ShiftReport> laporan = add_child(std::make_unique<ShiftReport>());
    spawn(*this, jalankan(kembalian, qris, laporan, h));
  }
};

}  // namespace

std::unique_ptr<Node> build_cash_demo() { return std::make_unique<CashDemo>(); }

}  // namespace padaro
