/*
 * Feeds made-up finger events to a TouchPad and records the swipes and hold reports it sends back.
 * Only y changes in these drags: rising past the threshold gives Left, falling past it gives
 * Right. A swipe needs more than MinDistanceForSwipe, set to 50 here.
 */
#include "run/input/touch_pad.h"

#include <utility>
#include <vector>

#include "support/world_test.h"

namespace kolvar {
namespace {

class TouchPadTest : public WorldTest {
 protected:
  TouchPadTest() {
    pad_ = Node::Create("Pad")->Add<TouchPad>();
    pad_->MinDistanceForSwipe = 50;
    pad_->OnMouseSwipe.Add(&owner_, [this](SwipeDirection d) { swipes_.push_back(d); });
    pad_->OnMouseHold.Add(&owner_, [this](bool start, float y) { holds_.emplace_back(start, y); });
  }

  /// Drags one finger from y 300 through the given heights.
  void Drag(const std::vector<float>& ys, int id = 1) {
    pad_->OnBeginDrag({id, {100, 300}});
    for (float y : ys) pad_->OnDrag({id, {100, y}});
    pad_->OnEndDrag({id, {100, ys.empty() ? 300 : ys.back()}});
  }

  Object owner_;
  TouchPad* pad_;
  std::vector<SwipeDirection> swipes_;
  std::vector<std::pair<bool, float>> holds_;
};

TEST_F(TouchPadTest, SwipesOnlyPastTheThresholdAndOncePerDrag) {
  Drag({350});  // exactly 50 up
  EXPECT_TRUE(swipes_.empty());

  Drag({351, 551});  // 51 up, then 200 more
  // One swipe uses up the drag, so the further 200 adds nothing; IsOnceDrag is on unless a test
  // clears it.
  EXPECT_EQ(swipes_, std::vector{SwipeDirection::Left});

  swipes_.clear();
  Drag({240});
  EXPECT_EQ(swipes_, std::vector{SwipeDirection::Right});
}

TEST_F(TouchPadTest, ALongDragSwipesAgainWhenNotOnce) {
  pad_->IsOnceDrag = false;
  Drag({360, 420, 330, 260});
  // From 300: up past 360 swipes and moves the mark; 420 is 60 more; then 330 is 90 down; 260 is
  // only 70 below that mark, which is more than 50.
  EXPECT_EQ(swipes_, (std::vector{SwipeDirection::Left, SwipeDirection::Left, SwipeDirection::Right,
                                  SwipeDirection::Right}));
}

TEST_F(TouchPadTest, HoldsReportMovementAndBracketEveryDrag) {
  Drag({310, 290});
  // The first and last entries come from the drag's begin and end. Those between are the previous
  // height minus the new one: 300 - 310 = -10, then 310 - 290 = 20.
  const std::vector<std::pair<bool, float>> expected = {
      {true, 0}, {false, -10}, {false, 20}, {false, 0}};
  EXPECT_EQ(holds_, expected);
}

TEST_F(TouchPadTest, FollowsTheNewestFingerOnly) {
  pad_->OnBeginDrag({1, {100, 300}});
  pad_->OnBeginDrag({2, {100, 300}});
  // Finger 2 took over when it touched down, so finger 1 moving 200 up is ignored.
  pad_->OnDrag({1, {100, 500}});
  EXPECT_TRUE(swipes_.empty());
  pad_->OnDrag({2, {100, 100}});
  EXPECT_EQ(swipes_, std::vector{SwipeDirection::Right});
}

TEST_F(TouchPadTest, WithoutListenersItStillClosesTheSwipe) {
  pad_->OnMouseSwipe.Clear();
  pad_->OnBeginDrag({1, {100, 300}});
  // This move of 100 spends the drag's one swipe though nobody hears it, so the listener added
  // next gets nothing from the move to 500.
  pad_->OnDrag({1, {100, 400}});
  pad_->OnMouseSwipe.Add(&owner_, [this](SwipeDirection d) { swipes_.push_back(d); });
  pad_->OnDrag({1, {100, 500}});
  EXPECT_TRUE(swipes_.empty());
}

}  // namespace
}  // namespace kolvar
