/*
 * Finds a gift by a linear scan over ITEM; an unknown id gives null, or itself as name.
 */
#include "quests/hadiah_data.hpp"

namespace padaro {

const Hadiah* HadiahData::data(std::string_view id) {
  for (const Hadiah& h : ITEM) {
    if (h.id == id) return &h;
  }
  return nullptr;
}

std::string HadiahData::nama(std::string_view id) {
  const Hadiah* h = data(id);
  return std::string(h ? h->nama : id);
}

}  // namespace padaro
