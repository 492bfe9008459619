/*
 * Calls the pedal and horn handlers of a running game directly and records which events reach a
 * listener.
 */
#include "run/input/input_manager.h"

#include <vector>

#include "run/run_test.h"

namespace kolvar {
namespace {

TEST_F(RoadRunTest, OnlyTheFootPedalsAreAnnouncedAndTheHornSoundsOncePerPress) {
  InputManager& input = *run_->_InputManager;
  std::vector<int> heard;
  const Object listener;
  input.OnBrakeButtonDownEvent.Add(&listener, [&] { heard.push_back(1); });
  input.OnBrakeButtonUpEvent.Add(&listener, [&] { heard.push_back(2); });
  input.OnClickDown_HandBrake();
  input.OnClickUp_HandBrake();
  EXPECT_TRUE(heard.empty());
  input.OnClickDown_Brake();
  input.OnClickUp_Brake();
  EXPECT_EQ(heard, (std::vector{1, 2}));

  int horns = 0;
  run_->OnCarHorn.Add(&listener, [&](float, int) { ++horns; });
  input.OnClickDown_Horn();
  // The horn stays down for a second of frames, so a sound repeated while held would push the
  // count past 1.
  StepSeconds(1);
  input.OnClickUp_Horn();
  EXPECT_EQ(horns, 1);
}

}  // namespace
}  // namespace kolvar
