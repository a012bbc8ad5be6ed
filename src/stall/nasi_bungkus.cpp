/*
 * Writes and reads the ids of packs and judges them by a villager's tastes. buat_id joins the
 * dishes and isi splits them again; the texts and the counting all go through isi, so those two
 * must agree on the separator. hitung counts liked and disliked dishes, and selera and campuran
 * turn the counts into a verdict. buat_id does not call cek_syarat, so a caller that wants a valid
 * pack has to ask it first.
 */
#include "stall/nasi_bungkus.hpp"

#include <algorithm>
#include <cctype>

#include "core/teks.hpp"
#include "stall/padaro_menu.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {

namespace {

bool ada_di(const std::vector<std::string>& daftar, std::string_view s) {
  return std::find(daftar.begin(), daftar.end(), s) != daftar.end();
}

std::vector<std::string> daftar_teks(const eng::Dictionary& baris, const char* key) {
  std::vector<std::string> out;
  // A missing key or a value that is no array gives an empty list, so such a villager simply has
  // no tastes of that kind.
  if (const eng::Variant* v = baris.find(key); v && v->is_array()) {
    for (const eng::Variant& e : *v->array_ptr()) {
      if (const std::string* s = e.string_ptr()) out.push_back(*s);
    }
  }
  return out;
}

}  // namespace

bool NasiBungkus::adalah(std::string_view id) { return id.starts_with(PREFIX); }

std::string NasiBungkus::buat_id(const std::vector<std::string>& susunan) {
  std::vector<std::string> lauk;
  for (const std::string& s : susunan) {
    if (s != PadaroMenu::NASI && !ada_di(lauk, s)) lauk.push_back(s);
  }
  // Sorting after dropping duplicates makes the id independent of the order of choosing: telur,
  // nasi, ayam, telur becomes "nasi_bungkus:nasi,ayam,telur".
  std::sort(lauk.begin(), lauk.end());
  std::string id(PREFIX);
  bool pertama = true;
  auto tambah = [&](const std::string& s) {
    if (!pertama) id += ',';
    id += s;
    pertama = false;
  };
  if (ada_di(susunan, PadaroMenu::NASI)) tambah(PadaroMenu::NASI);
  for (const std::string& s : lauk) tambah(s);
  return id;
}

std::vector<std::string> NasiBungkus::isi(std::string_view id) {
  std::vector<std::string> out;
  if (!adalah(id)) return out;
  std::string_view rest = id.substr(PREFIX.size());
  while (!rest.empty()) {
    const size_t koma = rest.find(',');
    std::string_view bagian = rest.substr(0, koma);
    // Empty parts are dropped, so a doubled or trailing comma adds no nameless dish.
    if (!bagian.empty()) out.emplace_back(bagian);
    if (koma == std::string_view::npos) break;
    rest.remove_prefix(koma + 1);
  }
  return out;
}

std::string NasiBungkus::cek_syarat(const std::vector<std::string>& susunan) {
  if (!ada_di(susunan, PadaroMenu::NASI)) return "Nasi bungkus harus ada nasinya!";
  // The first dish that is neither rice nor a side settles it. Rice with only lalapan runs through
  // the loop and gets the message below.
  for (const std::string& s : susunan) {
    if (s != PadaroMenu::NASI && std::find(std::begin(PELENGKAP), std::end(PELENGKAP), s) == std::end(PELENGKAP)) {
      return "";
    }
  }
  return "Tambahkan minimal 1 lauk selain nasi!";
}

std::string NasiBungkus::nama_isian(std::string_view menu_id) { return nama_isian(&PadaroMenu::muat(), menu_id); }

std::string NasiBungkus::nama_isian(const PadaroMenu* menu, std::string_view menu_id) {
  if (menu) {
    if (const MenuItem* it = menu->get_item(menu_id); it && !it->nama.empty()) return it->nama;
  }
  // Fallback for ids without a menu name: "telur_dadar" becomes "Telur Dadar".
  std::string out(menu_id);
  bool awal = true;
  for (char& c : out) {
    if (c == '_') {
      c = ' ';
      awal = true;
    } else {
      // The cast matters because toupper is undefined for negative char values, which bytes beyond
      // ASCII can have.
      if (awal) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      awal = c == ' ';
    }
  }
  return out;
}

std::string NasiBungkus::ringkasan(std::string_view id) {
  std::string out;
  for (const std::string& s : isi(id)) {
    if (!out.empty()) out += ", ";
    // Names are translated one by one before joining, since the combinations are not fixed texts.
    out += tr(nama_isian(s));
  }
  return out;
}

std::string NasiBungkus::daftar_poin(std::string_view id) {
  std::string out;
  for (const std::string& s : isi(id)) {
    if (!out.empty()) out += '\n';
    out += "- " + tr(nama_isian(s));
  }
  return out;
}

NasiBungkus::Hitungan NasiBungkus::hitung(std::string_view npc_id, std::string_view id) {
  const eng::Dictionary& baris = NpcData::get_npc(npc_id);
  return hitung(daftar_teks(baris, "suka"), daftar_teks(baris, "tidak_suka"), id);
}

NasiBungkus::Hitungan NasiBungkus::hitung(const std::vector<std::string>& suka,
                                          const std::vector<std::string>& tidak_suka, std::string_view id) {
  Hitungan h;
  for (const std::string& s : isi(id)) {
    if (ada_di(suka, s)) {
      ++h.suka;
    } else if (ada_di(tidak_suka, s)) {
      ++h.tidak;
    }
  }
  return h;
}

std::string NasiBungkus::selera(Hitungan h) {
  // No majority counts: two liked dishes and one disliked still give "normal".
  if (h.suka > 0 && h.tidak == 0) return "suka";
  if (h.tidak > 0 && h.suka == 0) return "tidak_suka";
  return "normal";
}

std::string NasiBungkus::selera(std::string_view npc_id, std::string_view id) { return selera(hitung(npc_id, id)); }

// Separates a mixed pack from one that leaves the villager indifferent, both of which selera calls
// "normal".
bool NasiBungkus::campuran(std::string_view npc_id, std::string_view id) {
  const Hitungan h = hitung(npc_id, id);
  return h.suka > 0 && h.tidak > 0;
}

}  // namespace padaro
