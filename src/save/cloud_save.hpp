#pragma once
// CloudSave: the cloud backup of the save slots. It chooses one backend per run (the phone's
// game services when present, else the local stand-in of debug builds), owns this install's
// device id, builds the slot meta of a slot file, decides per slot whether device or cloud is
// ahead, uploads a slot file as a snapshot and writes a snapshot back into a slot. Nothing
// moves by itself: only the player's cloud actions call it.
//
// A downloaded snapshot is outside input: it replaces a slot only when it decodes within the
// save limits to a slot with a calendar, and then through the save service's safe write, so
// the old slot stays in its ".bak". Anything else leaves the slot as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "save/cloud_backend.hpp"

namespace padaro {

class CloudSave {
 public:
  CloudSave() = delete;

  static constexpr const char* PATH_CFG = "cloud.cfg";
  static constexpr const char* SEKSI = "cloud";
  static constexpr const char* KUNCI_PERANGKAT = "perangkat";

  // The five outcomes of putusan.
  static constexpr const char* KOSONG = "kosong";
  static constexpr const char* UNGGAH = "unggah";
  static constexpr const char* MUAT = "muat";
  static constexpr const char* SAMA = "sama";
  static constexpr const char* KONFLIK = "konflik";

  static constexpr const char* PESAN_TANPA_LAYANAN =
      "Layanan cloud tidak tersedia di perangkat ini.";
  static constexpr const char* PESAN_TIDAK_TERSEDIA = "Layanan cloud tidak tersedia.";
  static constexpr const char* PESAN_SLOT_KOSONG = "Tidak ada save di slot ini.";
  static constexpr const char* PESAN_TIDAK_DITEMUKAN = "Data cloud tidak ditemukan.";
  static constexpr const char* PESAN_RUSAK = "Data cloud rusak, save lokal tidak diubah.";
  static constexpr const char* PESAN_GAGAL_TULIS = "Gagal menulis save lokal.";

  // The backend chosen at the first call that finds one; nullptr while none is available.
  static CloudBackend* pilih_backend();
  static bool tersedia();
  static bool sudah_masuk();
  // "slot_%d".
  static std::string nama_awan(int n);
  // This install's id, 16 lowercase hexadecimal digits, made on first use (and anew when the
  // stored one is not such an id) and kept in the cloud settings file.
  static std::string id_perangkat();
  // The slot meta of the slot file at path; empty when it is missing or holds no slot. n > 0
  // adds that slot's name.
  static eng::Dictionary meta_lokal(const std::string& path, int n = 0);
  // One of the outcomes: which way is safe between the device's slot and its snapshot.
  static std::string putusan(const eng::Dictionary& lokal, const eng::Dictionary& awan);

  [[nodiscard]] static eng::Task<bool> masuk(eng::SceneTree& tree);
  [[nodiscard]] static eng::Task<bool> unggah(eng::SceneTree& tree, std::string path, int n);
  // Empty with an empty pesan_gagal: the cloud holds no snapshot of the slot.
  [[nodiscard]] static eng::Task<eng::Dictionary> meta_awan(eng::SceneTree& tree, int n);
  [[nodiscard]] static eng::Task<bool> unduh(eng::SceneTree& tree, std::string path, int n);

  // The slot dictionary of downloaded bytes, or nullopt when they are no slot.
  static std::optional<eng::Dictionary> _urai_slot(std::span<const uint8_t> bytes);

  // Program start and tests: no backend, the default settings file, no failure text.
  static void reset();

  static inline std::string path_cfg = PATH_CFG;
  static inline std::unique_ptr<CloudBackend> backend;
  static inline std::string pesan_gagal;

 private:
  static eng::Dictionary _meta_dari_bytes(std::span<const uint8_t> bytes,
                                          const std::string& path, int n);
};

}  // namespace padaro
