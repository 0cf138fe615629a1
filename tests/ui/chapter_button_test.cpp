/*
 * Checks that pressing play loads the chapter scene once and on a later frame, with or without a
 * button object to hide. The fixture registers three scenes, loads the title scene, and counts
 * each run of the chapter scene's builder.
 */
#include "ui/chapter/ui_chapter_manager.hpp"

#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"

namespace tw::test {
namespace {

/// A scene with the chapter button, and a chapter scene that counts how often it is built.
class ChapterButtonTest : public WorldFixture {
 protected:
  ChapterButtonTest() {
    world.Scenes().Register(0, "0_Title", [this](World& w) {
      chapter = w.CreateNode("UIChapterManager")->AddComponent<UIChapterManager>();
      button = w.CreateNode("PlayButton");
      chapter->obj_btn_play = button->GetHandle();
    });
    world.Scenes().Register(1, "1_Hub World", [](World&) {});
    world.Scenes().Register(2, "2_Chapter", [this](World&) { ++chapter_builds; });
    world.LoadSceneNow(0);
    Frames(1);
  }

  // This pointer and the next are set by scene 0's builder, so they are valid only after
  // LoadSceneNow(0).
  UIChapterManager* chapter = nullptr;
  Node* button = nullptr;
  int chapter_builds = 0;
};

TEST_F(ChapterButtonTest, PlayHidesTheButtonAndLoadsTheChapterOnceOnALaterFrame) {
  chapter->BtnPlay();
  EXPECT_FALSE(button->ActiveFlag()) << "no second press can reach it";
  EXPECT_EQ(world.ActiveSceneIndex(), 0) << "the load is asynchronous";
  // Calls the handler directly, past the hidden button, so the component itself must ignore the
  // repeat.
  chapter->BtnPlay();
  Frames(3);
  EXPECT_EQ(world.ActiveSceneIndex(), 2);
  EXPECT_EQ(chapter_builds, 1);
}

TEST_F(ChapterButtonTest, WithoutItsButtonObjectTwoPressesStillLoadTheChapterOnce) {
  chapter->obj_btn_play = {};
  chapter->BtnPlay();
  chapter->BtnPlay();
  Frames(3);
  EXPECT_EQ(world.ActiveSceneIndex(), 2);
  EXPECT_EQ(chapter_builds, 1);
}

}  // namespace
}  // namespace tw::test
