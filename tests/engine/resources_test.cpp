/*
 * Checks how Resources confines paths, probes extensions, caches, reads and lists, using real
 * files on disk. For each fixture test a fresh tree is built under the temp folder, the engine's
 * data root is pointed at it and the cache is cleared; teardown undoes this. The root and the
 * cache are shared by the whole process, so a test that changes either relies on that teardown.
 * The last two tests work on names and path strings alone and need no fixture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first, since opening an ofstream does not. The temporary stream
// is closed at the end of its statement, so the file is complete when the caller goes on. An
// existing file is overwritten, which the cache test uses to change a value.
void write_file(const fs::path& p, std::string_view text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A throw-away data root beside a folder that lies outside it.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test binaries running side by side apart, and the counter does the same
    // for tests within one process.
    _base = fs::temp_directory_path() /
            ("padaro_resources_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    root = _base / "root";
    outside = _base / "outside";
    write_file(root / "assets/a.png", "png");
    write_file(root / "assets/a.jpg", "jpg");
    write_file(root / "assets/b.jpg", "jpg");
    write_file(root / "assets/b.json", "{}");
    write_file(root / "assets/audio/music_config.json", R"({"volume": -6})");
    write_file(root / "assets/LICENSE", "free");
    write_file(root / "assets/c.png.json", "{}");
    write_file(root / "scenes/maps/pasar.tmj", "{}");
    write_file(outside / "secret.png", "secret");
    // Two links lead out of the root, one to a file and one to a folder, while the third stays
    // inside. A check on the path text alone could not tell them apart.
    fs::create_symlink(outside / "secret.png", root / "assets/out.png");
    fs::create_directory_symlink(outside, root / "assets/outdir");
    fs::create_symlink(root / "assets/a.png", root / "assets/alias.png");
    // The old root has to be read before it is replaced, because TearDown puts it back.
    _previous_root = Engine::data_root();
    Engine::set_data_root(root.string());
    Resources::clear_cache();
  }
  void TearDown() override {
    // Goes back to the old root before the tree is deleted, so the engine is not left pointing at
    // a missing folder.
    Engine::set_data_root(_previous_root);
    Resources::clear_cache();
    // remove_all deletes symlinks themselves and does not follow them.
    fs::remove_all(_base);
  }

  fs::path root, outside;

 private:
  fs::path _base;
  std::string _previous_root;
};

}  // namespace

TEST_F(ResourcesTest, ConfinesPathsToTheDataRoot) {
  struct Case {
    std::string path;
    bool found;
  };
  // The length 17 covers the 12 characters of the path, the NUL and ".txt". Without it the string
  // would end at the NUL and name a file that exists.
  const Case cases[] = {
      {"assets/a.png", true},
      {"./assets//a.png", true},
      {"assets/alias.png", true},  // a symlink that stays inside
      {"assets/../assets/a.png", false},
      {"../outside/secret.png", false},
      {(root / "assets/a.png").string(), false},
      {"assets\\a.png", false},
      {std::string("assets/a.png\0.txt", 17), false},
      {"assets/out.png", false},           // a symlink out of the root
      {"assets/outdir/secret.png", false},  // through a symlinked folder
      {"assets", false},                    // a folder is not a file
      {"", false},
  };
  // Collects the warnings that refused paths cause, so that the last check can look for their
  // reason.
  log::Capture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::exists(c.path), c.found);
    EXPECT_EQ(Resources::read_text(c.path).has_value(), c.found);
  }
  EXPECT_EQ(*Resources::read_text("assets/alias.png"), "png");
  EXPECT_TRUE(Resources::list_dir("..").empty());
  EXPECT_TRUE(Resources::list_dir("assets/outdir").empty());
  EXPECT_TRUE(quiet.contains("outside the data root"));
}

TEST_F(ResourcesTest, ProbesExtensionsInOrder) {
  struct Case {
    const char* path;
    const char* file;  // expected, relative to the root; nullptr for a miss
  };
  const Case cases[] = {
      {"assets/a", "assets/a.png"},  // .png before .jpg
      {"assets/b", "assets/b.jpg"},  // .jpg before .json
      {"assets/audio/music_config", "assets/audio/music_config.json"},
      {"scenes/maps/pasar", "scenes/maps/pasar.tmj"},
      {"assets/a.jpg", "assets/a.jpg"},
      {"assets/LICENSE", "assets/LICENSE"},  // an extensionless file is taken as it is
      {"assets/c.png", nullptr},             // has an extension: c.png.json is not probed
      {"assets/none", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<std::string> got = Resources::resolve(c.path);
    if (!c.file) {
      EXPECT_FALSE(got.has_value());
      continue;
    }
    ASSERT_TRUE(got.has_value());
    // canonical() also resolves links in the temp folder's own path, so the comparison holds on
    // systems where that folder is reached through one.
    EXPECT_EQ(fs::path(*got), fs::canonical(root / c.file));
  }
  std::optional<nlohmann::json> config = Resources::load_json("assets/audio/music_config");
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ((*config)["volume"], -6);
}

TEST_F(ResourcesTest, CachesMissesAndJsonUntilCleared) {
  EXPECT_FALSE(Resources::exists("assets/late"));
  EXPECT_FALSE(Resources::load_json("assets/late").has_value());
  write_file(root / "assets/late.json", R"({"v": 1})");
  // The file exists by now, yet both lookups must repeat their earlier miss until the cache is
  // cleared.
  EXPECT_FALSE(Resources::exists("assets/late"));
  EXPECT_FALSE(Resources::load_json("assets/late").has_value());

  Resources::clear_cache();
  ASSERT_TRUE(Resources::load_json("assets/late").has_value());
  // Overwriting the file changes nothing for a cached document: the value stays 1 until the next
  // clear_cache().
  write_file(root / "assets/late.json", R"({"v": 2})");
  EXPECT_EQ((*Resources::load_json("assets/late"))["v"], 1);
  Resources::clear_cache();
  EXPECT_EQ((*Resources::load_json("assets/late"))["v"], 2);
}

TEST_F(ResourcesTest, ChangingTheDataRootDropsTheCache) {
  ASSERT_TRUE(Resources::exists("assets/a.png"));
  // A sibling of the root within the same temp base, so TearDown removes it too.
  fs::path other = root.parent_path() / "other";
  write_file(other / "assets/only_here.png", "x");
  Engine::set_data_root(other.string());
  // This path was found and cached under the old root, so a hit here would be a stale one.
  EXPECT_FALSE(Resources::exists("assets/a.png"));
  EXPECT_TRUE(Resources::exists("assets/only_here"));
}

TEST_F(ResourcesTest, ReadsFilesAndListsFolders) {
  // The explicit length 3 is needed because the first byte is NUL and would otherwise end the text
  // at once.
  write_file(root / "assets/bin.dat", std::string("\x00\x01\xff", 3));
  std::optional<std::vector<uint8_t>> bytes = Resources::read_bytes("assets/bin.dat");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x00, 0x01, 0xff}));
  write_file(root / "assets/.hidden", "");
  // Names come in byte order, which puts "LICENSE" before the lower-case ones. The dot file is
  // left out. Listing a folder does not test its entries: "out.png" appears although reading it is
  // refused.
  EXPECT_EQ(Resources::list_dir("assets"),
            (std::vector<std::string>{"LICENSE", "a.jpg", "a.png", "alias.png", "audio", "b.jpg", "b.json",
                                      "bin.dat", "c.png.json", "out.png", "outdir"}));
  EXPECT_EQ(Resources::list_dir(""), (std::vector<std::string>{"assets", "scenes"}));
  EXPECT_TRUE(Resources::list_dir("assets/none").empty());
}

TEST_F(ResourcesTest, MalformedJsonIsLoggedWithTheFileName) {
  write_file(root / "assets/broken.json", R"({"a": [1, 2)");
  log::Capture capture;
  EXPECT_FALSE(Resources::load_json("assets/broken").has_value());
  EXPECT_EQ(capture.count(log::Level::WARNING), 1u);
  EXPECT_TRUE(capture.contains("assets/broken"));
  EXPECT_FALSE(Resources::load_json("assets/broken").has_value());  // cached: no second warning
  EXPECT_EQ(capture.count(log::Level::WARNING), 1u);
}

TEST(ResourcesNames, SafeNamesTable) {
  struct Case {
    std::string name;
    bool safe;
  };
  // The maximum length itself is accepted and one more is not. "kopi\0" is given length 5 so that
  // the NUL is part of the name.
  const Case cases[] = {
      {"kopi_susu", true},
      {"bibit:cabai,2-a", true},
      {std::string(Resources::MAX_NAME_LENGTH, 'a'), true},
      {std::string(Resources::MAX_NAME_LENGTH + 1, 'a'), false},
      {"", false},
      {"Kopi", false},
      {"kopi susu", false},
      {"../kopi", false},
      {"kopi/susu", false},
      {"kopi.ogg", false},
      {std::string("kopi\0", 5), false},
      {"kópi", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::is_safe_name(c.name), c.safe) << c.name;
}

TEST(ResourcesNames, NormalizeTable) {
  struct Case {
    const char* path;
    std::optional<std::string> norm;
  };
  // An empty path normalizes to an empty string, which is a valid result and differs from the
  // nullopt that marks a refusal.
  const Case cases[] = {
      {"assets/a.png", "assets/a.png"},
      {"./assets//x/", "assets/x"},
      {"", ""},
      {"a/../b", std::nullopt},
      {"..", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"a\\b", std::nullopt},
      {"a..b/c", "a..b/c"},  // dots inside a name are harmless
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::normalize(c.path), c.norm) << c.path;
}
