#pragma once
// CloudBackendPlay: the save slots as snapshots of the phone's game services, shown to the
// player as "Google Play Games". Each request goes to the GameServicesPlugin, and the backend
// polls once a frame until its notice has come or WAKTU_TUNGGU_MSEC of real time have passed.
// The slot meta travels as the snapshot's description, a short JSON object with one-letter
// keys, and the total day as its progress value.
//
// A notice that comes after its wait gave up would otherwise be taken for the answer to the
// next request of its kind (a late download of slot 1 read as slot 2's bytes), so each kind
// counts its timed-out requests and drops that many late notices before it accepts one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "save/cloud_backend.hpp"
#include "save/game_services_plugin.hpp"

namespace padaro {

class CloudBackendPlay : public CloudBackend {
 public:
  static constexpr uint64_t WAKTU_TUNGGU_MSEC = 25000;
  static constexpr size_t MAKS_DESKRIPSI = size_t{64} << 10;
  static constexpr size_t MAKS_DAFTAR = size_t{1} << 20;
  // Bytes as an array of numbers take up to four characters each.
  static constexpr size_t MAKS_JAWABAN_MUAT = 4 * MAKS_BYTE + (size_t{64} << 10);

  CloudBackendPlay() = default;

  bool tersedia() const override;
  bool sudah_masuk() const override { return _masuk; }
  std::string nama_akun() const override { return "Google Play Games"; }
  [[nodiscard]] eng::Task<bool> masuk(eng::SceneTree& tree) override;
  void keluar() override { _masuk = false; }
  [[nodiscard]] eng::Task<bool> unggah(eng::SceneTree& tree, std::string nama,
                                       std::vector<uint8_t> bytes, eng::Dictionary meta) override;
  [[nodiscard]] eng::Task<eng::Dictionary> ambil_meta(eng::SceneTree& tree,
                                                      std::string nama) override;
  [[nodiscard]] eng::Task<std::vector<uint8_t>> unduh(eng::SceneTree& tree,
                                                      std::string nama) override;

  // The snapshot description of a slot meta.
  static std::string _deskripsi(const eng::Dictionary& meta);
  // The slot meta of a description; empty when it is none of the game's.
  static eng::Dictionary _meta_dari(std::string_view teks);

 private:
  enum Jenis { AUTH, SIMPAN, MUAT, DAFTAR, JENIS_JUMLAH };

  // Fetches the plug-in and sends initialise at the first request; false with the plug-in's
  // text when there is none.
  bool _siapkan();
  void _hubungkan(GameServicesPlugin& p);
  // Takes a notice unless it belongs to a request that already timed out.
  bool _terima(Jenis j);
  [[nodiscard]] eng::Task<bool> _tunggu(Jenis j, int sebelum);

  // The notice handlers are bound to this backend, so they go when it goes.
  eng::WeakRef<GameServicesPlugin> _plugin;
  bool _siap = false;
  bool _masuk = false;
  bool _terhubung = false;
  std::array<int, JENIS_JUMLAH> _n{};
  std::array<int, JENIS_JUMLAH> _terlambat{};
  bool _hasil_auth = false;
  bool _hasil_simpan = false;
  std::string _hasil_muat;
  std::string _hasil_daftar;
};

}  // namespace padaro
