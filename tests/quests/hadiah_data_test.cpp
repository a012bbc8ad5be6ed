// The gift table that the shop, the picker and the icons read.
#include <gtest/gtest.h>

#include <set>

#include "quests/hadiah_data.hpp"

using padaro::HadiahData;

// Ids are gathered in a set, so a duplicate would bring the count below twenty.
TEST(HadiahData, TwentyGiftsUnderTheirPrefixAndLookupsOfOtherIds) {
  std::set<std::string_view> ids;
  for (const auto& h : HadiahData::ITEM) {
    EXPECT_TRUE(h.id.starts_with(HadiahData::AWALAN)) << h.id;
    EXPECT_GT(h.harga, 0) << h.id;
    ids.insert(h.id);
  }
  EXPECT_EQ(ids.size(), 20u);
  EXPECT_TRUE(HadiahData::adalah("hadiah_termos"));
  EXPECT_EQ(HadiahData::data("hadiah_termos")->harga, 75000);
  EXPECT_EQ(HadiahData::nama("hadiah_puzzle"), "Puzzle Kayu");
  // The prefix by itself is not a gift; an id has to be in the table.
  EXPECT_FALSE(HadiahData::adalah("hadiah_"));
  EXPECT_EQ(HadiahData::data("kafe_teh_manis"), nullptr);
  // An unknown id is returned as its own name, so a caller still has text to show.
  EXPECT_EQ(HadiahData::nama("hadiah_baru"), "hadiah_baru");
}
