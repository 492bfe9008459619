#pragma once

#include <algorithm>
#include <functional>

#include "car/drive/car_movement.h"
#include "engine/base/enum_names.h"
#include "run/control/game_play.h"
#include "run/objects/eo_base.h"
#include "run/objects/eo_manager.h"
#include "run/objects/pool.h"
#include "run/world/lines.h"
#include "support/game_test.h"

namespace kolvar {

/// The whole game on the run's road: the taxi is started and driven by its controls, at one thing
/// placed on the road, with nothing else there.
class RoadMeetingTest : public GameTest {
 protected:
  void SetUp() override {
    options_.game.seed = 5;
    Launch("GamePlay");
    Play("include run/_start_engine.play\nwait 1");
    run_ = GamePlay::Instance;
    ASSERT_TRUE(run_ && run_->MyCar);
    EoManager& spawner = *run_->MyEoManager;
    spawner.DontMakeEO = true;
    spawner.DeativeAllBehindThis(1e6f, {});
  }

  /// `ahead` of the taxi, in its lane, or `lane` lanes to its right.
  EoBase& Place(EoType type, float ahead, int lane_offset = 0) {
    EoManager& spawner = *run_->MyEoManager;
    auto kind = std::ranges::find(spawner.Eos, type, &EoManager::Eo::Type);
    EXPECT_NE(kind, spawner.Eos.end()) << EnumName(type) << " has no row in the spawner's table";
    EoBase* object = kind->MyPool->GetFree();
    // What spans the road or stands at the kerb is placed from lane 0, which the taxi starts in.
    const bool from_kerb = type == EoType::Bumps || type == EoType::Beggar ||
                           type == EoType::BusStation || type == EoType::PoleHavayi ||
                           type == EoType::Passenger;
    const int lane = from_kerb ? 0 : Car().CurrentLine + lane_offset;
    const float x = Car().GetNode()->Position().x + ahead;
    object->Spawn("met", Vec3(x, 0, run_->_lines->GetLineZ(lane)), lane);
    object->DistanceToDeactive = kind->DistanceToDeactive;
    spawner.ActiveObjects.push_back(object);
    return *object;
  }

  CarMovement& Car() const { return *run_->MyCar; }
  float CarX() const { return Car().GetNode()->Position().x; }

  /// Runs a tenth of a second at a time until `done`, for at most `seconds`.
  bool PlayUntil(const std::function<bool()>& done, float seconds,
                 const std::function<void()>& each = {}) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (done()) return true;
      if (each) each();
      Play("wait 0.1");
    }
    return done();
  }

  GamePlay* run_ = nullptr;
};

}  // namespace kolvar
