// Arbitrary bytes as the wiki's record: the reader must never crash, and every text the wiki's
// pages ask of it (the how-to list, the shops, the sellers' notes) comes back on any input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "akar_data.hpp"
#include "phone/wiki_data.hpp"
#include "masukan.hpp"

using padaro::WikiData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const padaro_fuzz::AkarData akar;
  akar.tulis(WikiData::PATH, std::span(data, size));
  WikiData::reset();
  for (const WikiData::Cara& c : WikiData::cara()) (void)c.isi.find('\n');
  for (const WikiData::Toko& t : WikiData::toko()) (void)WikiData::catatan_penjual(t.apa);
  (void)WikiData::catatan_penjual("bu_lala");
  (void)WikiData::catatan_warung();
  (void)WikiData::jam_di_game();
  return 0;
}
