/*
 * Lays out two boards of item icons, one from a list of ids and one from the fishing catalogue.
 * Both builders work in two passes: first they add ItemIcon children at computed cells, then they
 * set a draw callback on the root that paints the background, the captions and the pictures that
 * have no ItemIcon of their own. The two passes work out the cell positions separately, so they
 * have to use the same formula and the same order of items.
 */
#include "main/demo_ikon.hpp"

#include <string>

#include "activities/fish_db.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/canvas.hpp"
#include "engine/control.hpp"
#include "items/buff_makanan.hpp"
#include "items/item_icon.hpp"
#include "items/item_icon_gambar.hpp"
#include "quests/hadiah_data.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr int KOLOM = 10;
constexpr Vector2 SEL{128.0f, 100.0f};
constexpr Vector2 AWAL{0.0f, 4.0f};

// Cells fill row by row, ten to a row: i = 13 is column 3 of row 1, so its corner is at x = 128 *
// 3 = 384 and y = 4 + 100 = 104.
Vector2 sudut_sel(int i) { return AWAL + Vector2{SEL.x * float(i % KOLOM), SEL.y * float(i / KOLOM)}; }

void label(Canvas& c, Vector2 at, std::string_view text) {
  // 4 px narrower than the cell; with the 2 px offset the callers add, the text is centred in its
  // cell.
  c.draw_string(nullptr, at, text, HAlign::CENTER, SEL.x - 4, 10, ShopUI::TEKS);
}

// Sets just what the demo varies; the other fields keep FishItem's defaults.
FishItem ikan(FishItem::Motif motif, Color warna, Color perut, bool sampah = false) {
  FishItem f;
  f.id = "demo_tanpa_gambar";
  f.warna = warna;
  f.warna_perut = perut;
  f.motif = motif;
  f.sampah = sampah;
  return f;
}

}  // namespace

// An id's place in this list is its cell number, so adding one shifts all that follow. The result
// holds views, not copies, so the tables they point into must outlive it.
std::vector<std::string_view> ikon_demo_ids() {
  std::vector<std::string_view> ids;
  for (const MenuKafe& m : BuffMakanan::ITEM) ids.push_back(m.id);
  for (const Hadiah& h : HadiahData::ITEM) ids.push_back(h.id);
  for (std::string_view id : BahanMinuman::IDS) ids.push_back(id);
  for (std::string_view id : {"minuman_panas", "minuman_es", "stall_minuman", "pancing_bambu", "pancing_fiber",
                              "pancing_karbon", "pancing_pro", "pancing_lain", "umpan_cacing", "perabot_nampan",
                              "perabot_etalase_tambahan", "perabot_penyimpanan", "perabot_wajan",
                              "perabot_wadah_sambal_merah", "perabot_wadah_sambal_hijau", "perabot_wadah_lalapan",
                              "perabot_papan_pesanan", "perabot_papan_jeda", "perabot_saran_harga",
                              "perabot_gelas_takar", "perabot_stiker_qris", "vitamin", "amplop_mei_kecil",
                              "amplop_mei_besar", "surat_dani", "syal_laras", "minyak", "gas_3kg", "gas_12kg"}) {
    ids.push_back(id);
  }
  return ids;
}

std::unique_ptr<Node> build_ikon_demo() {
  auto root = std::make_unique<Control>("DemoIkon");
  root->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  const std::vector<std::string_view> ids = ikon_demo_ids();
  for (size_t i = 0; i < ids.size(); ++i) {
    const Vector2 o = sudut_sel(int(i));
    auto* besar = root->make_child<ItemIcon>();
    besar->set_position(o + Vector2{6, 4});
    besar->set_size({74, 74});
    besar->set_item_id(std::string(ids[i]));
    // The small icon takes x 84 to 122 of the 128 px cell, clear of the large one, which ends at
    // 80.
    auto* kecil = root->make_child<ItemIcon>();
    kecil->set_position(o + Vector2{84, 40});
    kecil->set_size({38, 38});
    kecil->set_item_id(std::string(ids[i]));
  }
  // The first cell after the ids. The gift box, three fish and the shoe take sisa to sisa + 4, so
  // the board needs five more cells than there are ids.
  const int sisa = int(ids.size());
  // ids is captured by copy because the callback runs after this function has returned.
  root->set_draw_callback([ids, sisa](Canvas& c) {
    c.draw_rect(Rect2(0, 0, 1280, 720), ShopUI::KREM);
    for (size_t i = 0; i < ids.size(); ++i) {
      std::string_view nama = ids[i];
      const size_t potong = nama.find('_');
      // Long ids drop their first word to shorten the caption: "perabot_etalase_tambahan" becomes
      // "etalase_tambahan". "perabot_nampan" has exactly 14 characters and stays whole.
      if (potong != std::string_view::npos && nama.size() > 14) nama = nama.substr(potong + 1);
      label(c, sudut_sel(int(i)) + Vector2{2, 92}, nama);
    }
    // The gift box of a gift without a drawing of its own.
    ikon::hadiah(c, Rect2(sudut_sel(sisa) + Vector2{6, 4}, {74, 74}), "hadiah_baru", Color(0.4f, 0.6f, 0.9f),
                 Color(0.95f, 0.85f, 0.3f));
    label(c, sudut_sel(sisa) + Vector2{2, 92}, "hadiah baru");
    const FishItem contoh[] = {
        ikan(FishItem::Motif::POLOS, Color(0.55f, 0.65f, 0.8f), Color(0.9f, 0.92f, 0.95f)),
        ikan(FishItem::Motif::BELANG, Color(0.85f, 0.55f, 0.2f), Color(1.0f, 0.9f, 0.7f)),
        ikan(FishItem::Motif::TOTOL, Color(0.4f, 0.6f, 0.35f), Color(0.85f, 0.9f, 0.75f)),
    };
    const char* nama[] = {"ikan polos", "ikan belang", "ikan totol"};
    for (int k = 0; k < 3; ++k) {
      const Vector2 o = sudut_sel(sisa + 1 + k);
      // Two pictures of 40 px are stacked at 6 and 48, so they end at 88 and leave room for the
      // caption at 96.
      ItemIcon::draw_fish(c, Rect2(o + Vector2{4, 6}, {120, 40}), contoh[k], 1.0f);
      ItemIcon::draw_fish(c, Rect2(o + Vector2{4, 48}, {120, 40}), contoh[k], -1.0f);
      label(c, o + Vector2{2, 96}, nama[k]);
    }
    const FishItem sepatu = ikan(FishItem::Motif::POLOS, Color(0.45f, 0.3f, 0.2f), Color(0.85f, 0.8f, 0.7f), true);
    const Vector2 o = sudut_sel(sisa + 4);
    ikon::sepatu(c, Rect2(o + Vector2{6, 4}, {110, 74}), sepatu);
    label(c, o + Vector2{2, 92}, "sepatu");
  });
  return root;
}

std::unique_ptr<Node> build_ikan_demo() {
  auto root = std::make_unique<Control>("DemoIkan");
  root->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  constexpr int KOLOM_IKAN = 4;
  // Four columns of 320 px fill the 1280 px width, and fish 5 lands at (320, 176). Four rows end
  // at 4 + 172 * 4 = 692, so sixteen catches fit in full on a 720 px screen.
  constexpr Vector2 SEL_IKAN{320.0f, 172.0f};
  const std::vector<FishItem>& semua = FishDB::data().ikan;
  std::vector<std::string> nama;
  for (size_t i = 0; i < semua.size(); ++i) {
    const Vector2 o{SEL_IKAN.x * float(i % KOLOM_IKAN), 4.0f + SEL_IKAN.y * float(i / KOLOM_IKAN)};
    auto* kartu = root->make_child<ItemIcon>();
    kartu->set_position(o + Vector2{8, 8});
    kartu->set_size({112, 56});
    kartu->set_item_id(semua[i].id);
    auto* tas = root->make_child<ItemIcon>();
    tas->set_position(o + Vector2{128, 0});
    tas->set_size({74, 74});
    tas->set_item_id(semua[i].id);
    auto* kecil = root->make_child<ItemIcon>();
    kecil->set_position(o + Vector2{208, 36});
    kecil->set_size({38, 38});
    kecil->set_item_id(semua[i].id);
    nama.push_back(semua[i].nama);
  }
  // semua is a reference outside, but capturing it by value copies the whole list, so the callback
  // draws from its own records.
  root->set_draw_callback([semua, nama, SEL_IKAN](Canvas& c) {
    c.draw_rect(Rect2(0, 0, 1280, 720), ShopUI::KREM);
    for (size_t i = 0; i < semua.size(); ++i) {
      // Must match the formula in the loop above, or the fish and names drift away from their
      // icons.
      const Vector2 o{SEL_IKAN.x * float(i % KOLOM_IKAN), 4.0f + SEL_IKAN.y * float(i / KOLOM_IKAN)};
      // On the line, as the fishing bar draws it each way.
      ItemIcon::draw_fish(c, Rect2(o + Vector2{8, 84}, {140, 40}), semua[i], 1.0f);
      ItemIcon::draw_fish(c, Rect2(o + Vector2{156, 84}, {140, 40}), semua[i], -1.0f);
      c.draw_string(nullptr, o + Vector2{0, 148}, nama[i], HAlign::CENTER, SEL_IKAN.x - 8, 14, ShopUI::TEKS);
    }
  });
  return root;
}

}  // namespace padaro
