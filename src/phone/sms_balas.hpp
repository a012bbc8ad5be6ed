#pragma once
// SmsBalas: the prepared replies a player can send to a villager's newest message, and the
// villager's answer. The same message always offers the same three replies (seeded from its
// stored text); romantic ones once a courtable villager has 40 points and the message is a
// romantic one. Reply and answer are stored untranslated in the record and filled when shown.
#include <string>
#include <vector>

#include "engine/variant.hpp"
#include "phone/sms_konten.hpp"

namespace padaro {

class SmsBalas {
 public:
  SmsBalas() = delete;

  static constexpr size_t JUMLAH_OPSI = 3;
  static constexpr int POIN_ROMANTIS = 40;
  // The closing line of a villager's order offer: such a message is answered by its card.
  static constexpr const char* PENANDA_TAWARAN = "(Pilih Terima atau Tolak";

  using Pasangan = SmsKonten::Balasan;

  static std::string id_pengirim(const eng::Dictionary& m);
  static bool punya_data(const std::string& id);
  static std::string kategori(const eng::Dictionary& m, const std::string& id);
  static bool layak(const eng::Dictionary& m);
  // The sender's newest message in the inbox when it can be answered, else nullptr.
  static eng::Dictionary* pesan_bisa_dibalas(const std::string& dari);
  static std::vector<Pasangan> opsi(const eng::Dictionary& m);
  // Stores the reply and answer into `m`, which is the record in the inbox's list.
  static void balas(eng::Dictionary* m, const Pasangan& pilihan);
  static std::string respons_tampil(const eng::Dictionary& m);
};

}  // namespace padaro
