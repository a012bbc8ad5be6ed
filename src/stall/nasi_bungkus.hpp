#pragma once
// NasiBungkus: packed rice, a bag item wrapped at the stall. It has no record: its item id
// spells out which dishes are inside ("nasi_bungkus:nasi,ayam,telur"), so two packs of the same
// dishes stack. The id is stored as it is wherever items are saved, so its form is part of the
// save format. Also how a villager's tastes judge a pack.
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class PadaroMenu;

class NasiBungkus {
 public:
  NasiBungkus() = delete;

  static constexpr std::string_view PREFIX = "nasi_bungkus:";
  // Sides: they do not make a pack worth wrapping on their own.
  static constexpr std::string_view PELENGKAP[] = {"sambal_merah", "sambal_hijau", "lalapan"};

  static bool adalah(std::string_view id);
  // Rice first when there is any, then every other dish once in text order; no validity test.
  static std::string buat_id(const std::vector<std::string>& susunan);
  // The dishes of a pack id in the id's order; empty for an id that is no pack.
  static std::vector<std::string> isi(std::string_view id);
  // "" for a valid pack, else the message for the player (untranslated).
  static std::string cek_syarat(const std::vector<std::string>& susunan);

  // A dish's display name: its menu name, else the id with words capitalised ("Sambal Merah").
  static std::string nama_isian(std::string_view menu_id);
  static std::string nama_isian(const PadaroMenu* menu, std::string_view menu_id);
  // The pack's dishes as shown, in the current language: "Nasi Putih, Telur Dadar", and one
  // "- name" a line.
  static std::string ringkasan(std::string_view id);
  static std::string daftar_poin(std::string_view id);

  struct Hitungan {
    int suka = 0;
    int tidak = 0;
  };
  // Liked dishes of the pack, and disliked ones among the rest (a dish in both lists is liked).
  static Hitungan hitung(std::string_view npc_id, std::string_view id);
  static Hitungan hitung(const std::vector<std::string>& suka, const std::vector<std::string>& tidak_suka,
                         std::string_view id);
  // "suka", "tidak_suka" or "normal" (neither, or both).
  static std::string selera(std::string_view npc_id, std::string_view id);
  static std::string selera(Hitungan h);
  // Some dishes liked and some disliked.
  static bool campuran(std::string_view npc_id, std::string_view id);
};

}  // namespace padaro
