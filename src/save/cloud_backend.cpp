/*
 * Gives the answers of a device without cloud, waiting for nothing, and holds the two static
 * readers for slot meta. These take the key as a view and wrap it in a Variant for the dictionary
 * lookup.
 */
#include "save/cloud_backend.hpp"

namespace padaro {

eng::Task<bool> CloudBackend::masuk(eng::SceneTree&) {
  pesan_gagal = PESAN_BELUM_ADA;
  co_return false;
}

eng::Task<bool> CloudBackend::unggah(eng::SceneTree&, std::string, std::vector<uint8_t>,
                                     eng::Dictionary) {
  pesan_gagal = PESAN_BELUM_ADA;
  co_return false;
}

eng::Task<eng::Dictionary> CloudBackend::ambil_meta(eng::SceneTree&, std::string) {
  // Unlike the other requests, this one leaves pesan_gagal as it was.
  co_return eng::Dictionary();
}

eng::Task<std::vector<uint8_t>> CloudBackend::unduh(eng::SceneTree&, std::string) {
  pesan_gagal = PESAN_BELUM_ADA;
  co_return std::vector<uint8_t>();
}

int64_t CloudBackend::angka(const eng::Dictionary& meta, std::string_view kunci) {
  return meta.get_int(eng::Variant(kunci), kunci == "hari" ? 1 : 0);
}

std::string CloudBackend::teks(const eng::Dictionary& meta, std::string_view kunci) {
  return meta.get_string(eng::Variant(kunci));
}

}  // namespace padaro
