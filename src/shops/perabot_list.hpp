#pragma once
// PerabotList: the furniture shop's list (assets/minigame/perabot_list), its pieces in shop
// order. The list is content and untrusted: every field is type-checked and keeps its default
// when it is of the wrong type; a count or price below 0 reads 0, with a warning that names the
// file and the row.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "shops/perabot_item.hpp"

namespace padaro {

class PerabotList {
 public:
  static constexpr const char* PATH = "assets/minigame/perabot_list";

  // The list at path under the data root; empty when it is missing or no list.
  static PerabotList muat(std::string_view path = PATH);
  static PerabotList from_json(const nlohmann::json& j, std::string_view sumber = PATH);

  // The first piece with that tool id, or null.
  const PerabotItem* cari(std::string_view id_alat) const;

  std::vector<PerabotItem> items;
};

}  // namespace padaro
