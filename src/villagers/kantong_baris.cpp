#include "villagers/kantong_baris.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/random_number_generator.hpp"

namespace padaro {

std::string KantongBaris::ambil(const std::string& key, const std::vector<std::string>& daftar) {
  std::vector<std::string>& sisa = _sisa[key];
  const std::string kunci_akhir = key + "#last";
  if (sisa.empty()) {
    if (daftar.empty()) return {};
    sisa = daftar;
    for (size_t i = sisa.size(); i > 1; --i) {
      std::swap(sisa[i - 1], sisa[static_cast<size_t>(eng::randi_range(0, static_cast<int64_t>(i) - 1))]);
    }
    // Drawn from the back: the line said last goes to the front, to come out last.
    const auto akhir = _sisa.find(kunci_akhir);
    if (sisa.size() > 1 && akhir != _sisa.end() && !akhir->second.empty() && sisa.back() == akhir->second.front()) {
      std::rotate(sisa.begin(), sisa.end() - 1, sisa.end());
    }
  }
  std::string line = std::move(sisa.back());
  sisa.pop_back();
  _sisa[kunci_akhir] = {line};
  return line;
}

std::string KantongBaris::hash(const std::vector<std::string>& daftar) {
  // FNV-1a over the lines and their ends: the bag lives only for the run.
  uint64_t h = 1469598103934665603ull;
  for (const std::string& s : daftar) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xffu) * 1099511628211ull;
  }
  return std::to_string(h);
}

}  // namespace padaro
