#pragma once
// CloudAlur: the player's two whole-game cloud actions over CloudSave. `backup` uploads every
// filled slot that differs from its snapshot; `sinkron` brings down every snapshot that is ahead
// of its slot or has no slot here. Both walk the five slots in order, ask before anything is
// overwritten the unsafe way, cover each request with a wait overlay that takes every input,
// and end with one summary card. They change slot files and names only, never the running game.
#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas_layer.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

class CloudAlur {
 public:
  CloudAlur() = delete;

  static constexpr int LAYER_KARTU = 60;
  static constexpr int LAYER_TUNGGU = 62;
  static constexpr const char* PESAN_OFFLINE =
      "Tidak bisa terhubung ke Google. Periksa koneksi internet, lalu coba lagi. Save di "
      "perangkat ini tidak berubah.";

  // Slot number to slot file; none means SaveGame::path_slot.
  using Jalur = std::function<std::string(int)>;

  // Slots uploaded; -1 when no cloud is available or sign-in failed.
  [[nodiscard]] static eng::Task<int> backup(eng::SceneTree& tree, Jalur jalur = {});
  // True when at least one slot was restored. kunci: the slot being played, never changed.
  [[nodiscard]] static eng::Task<bool> sinkron(eng::SceneTree& tree, int kunci = 0,
                                               Jalur jalur = {});

  // "Perangkat: Tgl 3, Siang · Cash Rp 8.000  ·  name", or "…: kosong" for an empty meta.
  static std::string teks_meta(const eng::Dictionary& meta, std::string_view label);
  // The meta line as a card shows it: a name typed elsewhere stays as typed.
  static std::string baris_kartu(const eng::Dictionary& meta, std::string_view label);
  // The question before slot n on the device is overwritten by its snapshot.
  static std::string teks_timpa_perangkat(int n, const eng::Dictionary& lokal,
                                          const eng::Dictionary& awan);
  // The text with the brackets of rich text made literal, for names typed elsewhere.
  static std::string lolos_markup(std::string_view teks);
  // A connection failure reads as PESAN_OFFLINE; any other text stays, translated.
  static std::string ramah(std::string_view teks);
  static bool offline(std::string_view teks);
  static std::string path(const Jalur& jalur, int n);

  // The wait overlay: shown while the object lives, so a request dropped with its flow still
  // takes its overlay away.
  class Tunggu {
   public:
    explicit Tunggu(eng::SceneTree& tree, std::string_view teks = "Mohon tunggu…");
    ~Tunggu();
    Tunggu(const Tunggu&) = delete;
    Tunggu& operator=(const Tunggu&) = delete;

   private:
    eng::NodeRef<eng::CanvasLayer> _layer;
  };

 private:
  // True when signed in, else after a card saying why not.
  [[nodiscard]] static eng::Task<bool> _pastikan_masuk(eng::SceneTree& tree, std::string judul);
  static std::string _baris_gagal(int gagal, const std::string& teks);
};

}  // namespace padaro
