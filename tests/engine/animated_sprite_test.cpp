#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animated_sprite2d.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/log.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"
#include "support/temp_data_root.hpp"

using namespace eng;

namespace {

// "walk": 4 looping frames at 4 fps; "jump": 3 frames at 4 fps, once; "idle": the whole sheet.
std::shared_ptr<const SpriteFrames> make_frames(const Texture* sheet) {
  auto frames = std::make_shared<SpriteFrames>();
  auto add = [&](const char* name, bool loop, int count) {
    SpriteAnimation& anim = frames->add_animation(name);
    anim.fps = 4;
    anim.loop = loop;
    for (int i = 0; i < count; ++i) {
      anim.frames.push_back({"", Rect2(8.0f * float(i), 0, 8, 8), sheet});
    }
  };
  add("walk", true, 4);
  add("jump", false, 3);
  frames->add_animation("idle").frames.push_back({"", std::nullopt, sheet});
  return frames;
}

class AnimatedSpriteTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context);
    sheet = context->create_texture(Image::create(32, 8));
    ASSERT_TRUE(sheet);
    sprite = tree.root()->make_child<AnimatedSprite2D>("Figure");
    sprite->set_sprite_frames(make_frames(sheet.get()));
    sprite->frame_changed.connect([this] { ++frame_changes; });
    sprite->animation_finished.connect([this] { ++finishes; });
  }
  void TearDown() override { Engine::time_scale = 1.0; }

  std::vector<std::string> texture_lines() {
    RecordingCanvas canvas;
    viewport.draw(canvas);
    std::vector<std::string> out;
    for (const std::string& line : canvas.commands()) {
      if (line.starts_with("texture")) out.push_back(line);
    }
    return out;
  }

  std::unique_ptr<RenderContext> context = RenderContext::create_headless(8, 8);
  std::unique_ptr<Texture> sheet;
  SceneTree tree;
  Viewport viewport{tree, context.get()};
  AnimatedSprite2D* sprite = nullptr;
  int frame_changes = 0;
  int finishes = 0;
};

}  // namespace

TEST_F(AnimatedSpriteTest, FramesAdvanceWithGameTime) {
  struct Case {
    const char* what;
    const char* animation;
    double speed_scale, time_scale;
    bool paused;
    int steps;  // of 0.25 s
    int frame, changes, finishes;
    bool playing;
  } cases[] = {
      {"a loop wraps to its first frame", "walk", 1, 1, false, 5, 1, 5, 0, true},
      {"speed scale", "walk", 2, 1, false, 1, 2, 2, 0, true},
      {"time scale", "walk", 1, 2, false, 1, 2, 2, 0, true},
      {"held by pause", "walk", 1, 1, true, 3, 0, 0, 0, true},
      {"zero speed holds the frame", "walk", 0, 1, false, 3, 0, 0, 0, true},
      {"a one-shot stops on its last frame, finishing once", "jump", 1, 1, false, 5, 2, 2, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sprite->stop();
    sprite->set_animation("idle");
    frame_changes = finishes = 0;
    sprite->set_speed_scale(c.speed_scale);
    Engine::time_scale = c.time_scale;
    tree.set_pause(c.paused);
    ASSERT_TRUE(sprite->play(c.animation));
    for (int i = 0; i < c.steps; ++i) tree.step(0.25);
    EXPECT_EQ(sprite->frame(), c.frame);
    EXPECT_EQ(frame_changes, c.changes);
    EXPECT_EQ(finishes, c.finishes);
    EXPECT_EQ(sprite->is_playing(), c.playing);
  }
}

TEST_F(AnimatedSpriteTest, PlayRestartsFinishedAnimationsAndListenersMayTakeOver) {
  sprite->play("jump");
  sprite->advance(10.0);  // a long hitch still ends a one-shot once
  EXPECT_EQ(finishes, 1);
  ASSERT_TRUE(sprite->play());  // the finished animation starts over
  EXPECT_EQ(sprite->frame(), 0);
  EXPECT_TRUE(sprite->is_playing());

  sprite->advance(0.25);
  sprite->play("jump");  // already playing: goes on
  EXPECT_EQ(sprite->frame(), 1);

  sprite->animation_finished.connect([this] { sprite->play("walk"); });
  sprite->advance(10.0);
  EXPECT_EQ(sprite->animation(), "walk");  // the rest of the hitch was not spent on walk
  EXPECT_EQ(sprite->frame(), 0);
  EXPECT_TRUE(sprite->is_playing());

  sprite->frame_changed.connect([this] {
    if (sprite->animation() == "walk" && sprite->frame() == 2) sprite->play("jump");
  });
  sprite->advance(0.9);  // to frame 2, where the listener switches; the rest is not walk's
  EXPECT_EQ(sprite->animation(), "jump");
  EXPECT_EQ(sprite->frame(), 0);

  sprite->advance(0.3);
  sprite->stop();
  EXPECT_EQ(sprite->frame(), 0);
  EXPECT_FALSE(sprite->is_playing());

  log::Capture capture;
  EXPECT_FALSE(sprite->play("swim"));
  EXPECT_TRUE(capture.contains("Figure: no animation 'swim'"));
  EXPECT_EQ(sprite->animation(), "jump");

  auto other = std::make_shared<SpriteFrames>();
  other->add_animation("walk");
  sprite->play("walk");
  sprite->set_sprite_frames(std::move(other));  // has walk, with no frames: nothing to show
  EXPECT_TRUE(texture_lines().empty());
  sprite->set_sprite_frames(std::make_shared<SpriteFrames>());  // lacks walk: stops
  EXPECT_FALSE(sprite->is_playing());
}

TEST_F(AnimatedSpriteTest, DrawsTheCurrentFrame) {
  sprite->play("walk");
  sprite->advance(0.25);
  EXPECT_EQ(texture_lines(),
            std::vector<std::string>{"texture <32x8> (-4, -4, 8, 8) src=(8, 0, 8, 8)"});
  sprite->set_centered(false);
  sprite->set_offset({0, -8});  // feet at the node
  sprite->set_flip_h(true);
  EXPECT_EQ(texture_lines(),
            std::vector<std::string>{"texture <32x8> (0, -8, 8, 8) src=(8, 0, 8, 8) flip_h"});
  sprite->set_centered(true);
  sprite->set_offset({});
  sprite->set_flip_h(false);
  sprite->play("idle");
  EXPECT_EQ(texture_lines(), std::vector<std::string>{"texture <32x8> (-16, -4, 32, 8)"});
}

TEST(SpriteFrames, LoadsWhatIsValidAndWarnsAboutTheRest) {
  const auto doc = nlohmann::json::parse(R"({"animations": {
    "walk_down": {"fps": 8, "loop": false, "frames": [
      {"texture": "assets/x/sheet.png", "region": [0, 0, 128, 192]},
      {"texture": "assets/x/sheet.png", "region": [128, 0, 0, 192]},
      {"texture": "../secret.png"},
      {"region": [0, 0, 1, 1]},
      "oops",
      {"texture": "assets/x/./sheet.png", "region": [256, 0, 128, 192]}]},
    "idle_down": {"fps": "fast", "loop": "yes", "frames": [{"texture": "assets/x/idle.png"}]},
    "run_down": {"fps": -3, "frames": {}},
    "broken": 5}})");
  log::Capture capture;
  std::optional<SpriteFrames> frames = SpriteFrames::from_json(doc, "x_frames.json");
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->animation_names(),
            (std::vector<std::string>{"idle_down", "run_down", "walk_down"}));

  const SpriteAnimation* walk = frames->animation("walk_down");
  EXPECT_EQ(walk->fps, 8);
  EXPECT_FALSE(walk->loop);
  ASSERT_EQ(walk->frames.size(), 2u);
  EXPECT_EQ(walk->frames[0].region, Rect2(0, 0, 128, 192));
  EXPECT_EQ(walk->frames[1].texture_path, "assets/x/sheet.png");
  EXPECT_EQ(walk->frames[1].region, Rect2(256, 0, 128, 192));
  const SpriteAnimation* idle = frames->animation("idle_down");
  EXPECT_EQ(idle->fps, 5);  // the defaults stand in for bad values
  EXPECT_TRUE(idle->loop);
  ASSERT_EQ(idle->frames.size(), 1u);
  EXPECT_FALSE(idle->frames[0].region);
  EXPECT_EQ(frames->frame_count("run_down"), 0);
  EXPECT_EQ(frames->frame_count("broken"), 0);

  EXPECT_EQ(capture.count(log::Level::WARNING), 9u);
  EXPECT_TRUE(capture.contains("x_frames.json: animation 'walk_down' frame 1: \"region\""));
  EXPECT_TRUE(capture.contains("animation 'walk_down' frame 2: \"texture\""));
  EXPECT_TRUE(capture.contains("animation 'idle_down': \"fps\""));

  for (const char* bad : {R"([])", R"({})", R"({"animations": []})", R"("x")"}) {
    EXPECT_FALSE(SpriteFrames::from_json(nlohmann::json::parse(bad))) << bad;
  }
}

TEST(SpriteFrames, LoadsByDataPathOnceAndTexturesFollowThroughTheViewport) {
  test_support::TempDataRoot data;
  data.write("assets/characters/x/x_frames.json", R"({"animations": {"idle_down": {"frames": [
      {"texture": "assets/characters/x/sheet.png", "region": [2, 0, 2, 2]}]}}})");
  ASSERT_TRUE(Image::create(4, 2).save_png(data.prepare("assets/characters/x/sheet.png").string()));

  auto frames = SpriteFrames::load("assets/characters/x/x_frames");  // .json found by probing
  ASSERT_TRUE(frames);
  EXPECT_EQ(SpriteFrames::load("assets/characters/x/x_frames"), frames);
  {
    log::Capture capture;
    EXPECT_FALSE(SpriteFrames::load("assets/characters/y/y_frames"));
    EXPECT_FALSE(SpriteFrames::load("assets/characters/y/y_frames"));
    EXPECT_EQ(capture.count(log::Level::WARNING), 1u);  // the miss is cached too
  }

  auto context = RenderContext::create_headless(8, 8);
  ASSERT_TRUE(context);
  SceneTree tree;
  Viewport viewport(tree, context.get());
  auto* sprite = tree.root()->make_child<AnimatedSprite2D>();
  sprite->set_sprite_frames(frames);
  sprite->play("idle_down");
  RecordingCanvas canvas;
  viewport.draw(canvas);
  EXPECT_EQ(canvas.dump(),
            "push_transform origin=(0, 0)\n"
            "texture \"assets/characters/x/sheet.png\" (-1, -1, 2, 2) src=(2, 0, 2, 2)\n"
            "pop_transform\n");
}
