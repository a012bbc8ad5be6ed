#pragma once
// CloudBackend: the snapshot store the cloud save service reaches: sign-in, upload of one
// named snapshot with its slot meta, the slot meta of a snapshot, and download of its bytes.
// This base stands for a device without cloud: it is unavailable and fails every request.
// CloudSave owns the one backend it chooses for the rest of the run.
//
// A request that fails leaves the player's text in `pesan_gagal`. `ambil_meta` empties it
// once past its sign-in test, so an empty meta with no text means that the snapshot does not
// exist, and one with a text means that the request failed.
//
// The slot meta is a dictionary: "hari_total", "hari", "musim", "fase", "cash", "waktu" (whole
// numbers), "nama", "perangkat", "versi" (texts). A meta read back from JSON carries its numbers
// as reals, so every reader goes through angka() and teks().
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

class CloudBackend : public eng::Object {
 public:
  // The largest snapshot a backend hands out; a slot file is far smaller.
  static constexpr size_t MAKS_BYTE = size_t{8} << 20;

  static constexpr const char* PESAN_BELUM_ADA = "Layanan awan belum tersedia.";
  static constexpr const char* PESAN_BELUM_MASUK = "Belum masuk akun.";
  static constexpr const char* PESAN_PUTUS = "Tidak bisa terhubung.";
  static constexpr const char* PESAN_GAGAL_CLOUD = "Gagal menulis ke cloud.";
  static constexpr const char* PESAN_TANPA_PLUGIN = "Plugin Google Play Games belum terpasang.";
  static constexpr const char* PESAN_GAGAL_AWAN = "Gagal menulis ke awan.";
  static constexpr const char* PESAN_AWAN_KOSONG = "Data awan tidak ditemukan.";

  CloudBackend() = default;
  ~CloudBackend() override = default;

  virtual bool tersedia() const { return false; }
  virtual bool sudah_masuk() const { return false; }
  virtual std::string nama_akun() const { return {}; }
  [[nodiscard]] virtual eng::Task<bool> masuk(eng::SceneTree& tree);
  virtual void keluar() {}
  [[nodiscard]] virtual eng::Task<bool> unggah(eng::SceneTree& tree, std::string nama,
                                               std::vector<uint8_t> bytes, eng::Dictionary meta);
  [[nodiscard]] virtual eng::Task<eng::Dictionary> ambil_meta(eng::SceneTree& tree,
                                                              std::string nama);
  [[nodiscard]] virtual eng::Task<std::vector<uint8_t>> unduh(eng::SceneTree& tree,
                                                              std::string nama);

  // A meta number as a whole number, with the key's default when missing or not a number
  // (1 for "hari", else 0).
  static int64_t angka(const eng::Dictionary& meta, std::string_view kunci);
  // A meta text; empty when missing or not a text.
  static std::string teks(const eng::Dictionary& meta, std::string_view kunci);

  std::string pesan_gagal;
};

}  // namespace padaro
