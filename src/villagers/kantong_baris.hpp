#pragma once
// KantongBaris: the bag villagers draw their talk and chatter lines from, so a list is said
// through before any line comes again and never the same line twice in a row. One bag for the
// whole run, shared by all villagers, kept in memory only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class KantongBaris {
 public:
  KantongBaris() = delete;

  // The next line under key. The list is used only when the key's bag is empty and refills.
  static std::string ambil(const std::string& key, const std::vector<std::string>& daftar);
  // A key part that changes with the list's contents, so a changed list gets its own bag.
  static std::string hash(const std::vector<std::string>& daftar);
  static void reset() { _sisa.clear(); }

 private:
  static inline std::map<std::string, std::vector<std::string>, std::less<>> _sisa;
};

}  // namespace padaro
