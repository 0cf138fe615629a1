/*
 * Checks how ParseOptions turns a list of arguments into an Options value or an error text. The
 * first test reads back the fields set by one long command line, then the defaults of a short one;
 * the second pairs malformed lists with the exact message each must give. The two share no state,
 * and an empty `error` is what marks a successful parse.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace tw::app {
namespace {

TEST(OptionsTest, TheWholeCommandLineParses) {
  auto r = ParseOptions({"--data-dir", "/tmp/d", "--remote-config", "http://127.0.0.1:1/r.json", "--seed", "42",
                         "--ads", "no-fill", "--headless", "--frames", "90", "--input-script", "in.json",
                         "--screenshot", "a.png@10", "--screenshot", "dir@x/b.png@20", "--window", "1280x720",
                         "--draw-every-frame"});
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_EQ(o.data_dir, "/tmp/d");
  EXPECT_EQ(o.remote_config, "http://127.0.0.1:1/r.json");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.ads, AdsMode::NoFill);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90u);
  EXPECT_EQ(o.input_script, "in.json");
  // Fatal on purpose: the lines below index the second entry, which exists only if a repeated
  // --screenshot appends instead of replacing the first.
  ASSERT_EQ(o.screenshots.size(), 2u);
  // The path holds an '@' of its own, so the split must fall at the last one: "dir@x/b.png@20"
  // gives file "dir@x/b.png" and frame 20, where the first '@' would leave "dir".
  EXPECT_EQ(o.screenshots[1].file, "dir@x/b.png");
  EXPECT_EQ(o.screenshots[1].frame, 20u);
  ASSERT_TRUE(o.window);
  EXPECT_EQ(o.window->width, 1280);
  EXPECT_EQ(o.window->height, 720);
  EXPECT_TRUE(o.draw_every_frame);
  EXPECT_FALSE(ParseOptions({"--headless"}).options.draw_every_frame) << "only the photographed frames unless asked";
  EXPECT_FALSE(ParseOptions({"--headless"}).options.window) << "the phone's size unless asked";
}

TEST(OptionsTest, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Messages are compared whole, so a change of wording in the parser has to be repeated here.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames takes a whole number, not 'ten'"},
      {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
      {{"--ads", "lots"}, "--ads takes demo, scripted-fill or no-fill, not 'lots'"},
      {{"--screenshot", "shot.png"}, "--screenshot takes FILE@FRAME, not 'shot.png'"},
      {{"--screenshot", "@5"}, "--screenshot takes FILE@FRAME, not '@5'"},
      {{"--window", "1280"}, "--window takes WIDTHxHEIGHT in pixels from 64 to 8192, not '1280'"},
      {{"--window", "0x720"}, "--window takes WIDTHxHEIGHT in pixels from 64 to 8192, not '0x720'"},
      {{"--window", "1280x-7"}, "--window takes WIDTHxHEIGHT in pixels from 64 to 8192, not '1280x-7'"},
      {{"--fullscreen"}, "unknown argument '--fullscreen'"},
      {{"--window"}, "--window needs a value"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error);
}

}  // namespace
}  // namespace tw::app
