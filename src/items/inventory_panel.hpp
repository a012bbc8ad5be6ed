#pragma once
// InventoryPanel: the bag window. One card per item in the bag, in the order items entered it,
// padded with empty frames to twelve places; the detail of the selected card depends on the
// item's kind and carries the one action that kind allows (drink a vitamin, eat a café item,
// open an envelope, read a letter, throw trash away, turn fish into stall stock). The header
// has a "Dompet" button that shows the cash drawer note by note.
#include <string>

#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class WalletView;

class InventoryPanel : public Jendela<InventoryPanel> {
 public:
  static constexpr int SLOT_MIN = 12;
  static constexpr const char* JUDUL = "Inventory";

  // The kinds of bag item, tested in this order; the first that holds decides.
  enum class Jenis { VITAMIN, AMPLOP, SURAT, SYAL, NASI, GEAR, SERANGGA, KAFE, HADIAH, IKAN, SAMPAH, LAIN };
  static Jenis jenis(const std::string& id);

  InventoryPanel();

  [[nodiscard]] static eng::Task<> open_bag(eng::SceneTree& tree);

  WalletView* open_wallet();
  // n fish of id into the stall's "ikan" stock; all or nothing.
  bool jadikan_bahan(const std::string& id, int64_t n);

  int64_t qty() const { return _qty; }
  int frames() const { return _frames; }

  // The actions of the detail, as its buttons call them.
  void minum_vitamin();
  void konsumsi(const std::string& id);
  [[nodiscard]] eng::Task<> buka_amplop(std::string id);
  void baca_surat();
  void buang(const std::string& id);
  void ubah_qty(int64_t d);

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _rebuild();
  void _kosong();
  void _deskripsi(const std::string& teks);
  void _jumlah(const std::string& id);
  void _catatan(const std::string& teks, eng::Color warna);

  int64_t _qty = 1;
  int _frames = 0;
  std::vector<eng::Control*> _frame_nodes;
  eng::Label* _qty_label = nullptr;
};

}  // namespace padaro
