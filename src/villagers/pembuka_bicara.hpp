#pragma once
// PembukaBicara: the windows, games and hand-ins a villager's talk opens, each one call. They
// point at the game's own windows; tests put fakes in their place to play a talk through.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

struct PembukaBicara {
  using Buka = std::function<eng::Task<>(eng::SceneTree&, std::string judul)>;

  std::function<eng::Task<>(eng::SceneTree&, std::string judul, std::vector<std::string> barang, std::string pemilik)>
      belanja;
  std::function<eng::Task<int>(eng::SceneTree&, std::string nama)> tukar;
  Buka jual, perabot, bangunan, butik, vitamin, pancing;
  std::function<eng::Task<std::string>(eng::SceneTree&, std::string nama)> hadiah;
  std::function<eng::Task<eng::Dictionary>(eng::SceneTree&)> bola;
  std::function<eng::Task<bool>(eng::SceneTree&, std::string guru)> iqro;
  std::function<bool()> iqro_tamat;
  // The help job's card, answering the button's index; the job's rounds, answering stars.
  std::function<eng::Task<int>(eng::SceneTree&, std::string judul, std::string isi, std::string a, std::string b)>
      kartu;
  std::function<bool(const std::string&)> bantu_ada;
  std::function<eng::Task<int>(eng::SceneTree&, std::string job)> bantu;

  // Hand-ins of the daily quest and of food orders (the order of a villager, empty for none).
  std::function<int64_t(const std::string&)> quest_serahkan, pesanan_serahkan;
  std::function<int64_t(const std::string&, int)> bantu_selesai;
  std::function<eng::Dictionary(const std::string&)> pesanan;
  std::function<bool(const std::string&)> pesanan_punya_barang;

  // The game's own.
  static PembukaBicara bawaan();
  static PembukaBicara& aktif();
};

}  // namespace padaro
