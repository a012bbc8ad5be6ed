/*
 * Feeds argument lists straight to the parser and checks the filled fields of a good list, then
 * the refusal and error text of bad ones.
 */
#include <gtest/gtest.h>

#include "engine/command_line.hpp"

using eng::CommandLine;

TEST(CommandLine, ParsesOptionsAndRefusesBadOnes) {
  std::string err;
  auto cl = CommandLine::parse({"--headless", "--scene", "scenes/main", "--shot", "5:a.png",
                                "--shot", "12:b.png", "--feature", "dev", "--frames", "30"},
                               &err);
  ASSERT_TRUE(cl) << err;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->scene, "scenes/main");
  ASSERT_EQ(cl->shots.size(), 2u);
  // Repeated --shot options are kept in order; each value splits at its colon, so "12:b.png" gives
  // frame 12 and path b.png.
  EXPECT_EQ(cl->shots[1].frame, 12);
  EXPECT_EQ(cl->shots[1].path, "b.png");
  EXPECT_EQ(cl->features, std::vector<std::string>{"dev"});
  EXPECT_EQ(cl->frames, 30);

  for (auto bad : std::vector<std::vector<std::string>>{
           {"--scene"}, {"--shot", "x:a.png"}, {"--shot", "5:"}, {"--shot", "5"},
           {"--frames", "-1"}, {"--frames", "3x"}, {"--bogus"}}) {
    EXPECT_FALSE(CommandLine::parse(bad, &err)) << bad[0];
    EXPECT_FALSE(err.empty());
  }
}
