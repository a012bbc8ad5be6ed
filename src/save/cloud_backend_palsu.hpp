#pragma once
// CloudBackendPalsu: the local stand-in for a cloud, for debug builds off the phone. Each
// snapshot is a pair of files in the folder `cloud_palsu` of the user folder: "<name>.dat"
// with the uploaded bytes as they came and "<name>.json" with the slot meta. Only the names of
// the five slots are snapshots, so nothing given as a name reaches another file. Signing in
// asks for no account and lasts for this object only.
#include <string>

#include "save/cloud_backend.hpp"

namespace padaro {

class CloudBackendPalsu : public CloudBackend {
 public:
  static constexpr const char* FOLDER = "cloud_palsu";
  static constexpr size_t MAKS_META = size_t{64} << 10;

  bool tersedia() const override;
  bool sudah_masuk() const override { return masuk_ok; }
  std::string nama_akun() const override;
  [[nodiscard]] eng::Task<bool> masuk(eng::SceneTree& tree) override;
  void keluar() override { masuk_ok = false; }
  [[nodiscard]] eng::Task<bool> unggah(eng::SceneTree& tree, std::string nama,
                                       std::vector<uint8_t> bytes, eng::Dictionary meta) override;
  [[nodiscard]] eng::Task<eng::Dictionary> ambil_meta(eng::SceneTree& tree,
                                                      std::string nama) override;
  [[nodiscard]] eng::Task<std::vector<uint8_t>> unduh(eng::SceneTree& tree,
                                                      std::string nama) override;

  // "slot_1" to "slot_5".
  static bool nama_sah(std::string_view nama);

  bool masuk_ok = false;
};

}  // namespace padaro
