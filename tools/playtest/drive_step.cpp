#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "car/drive/car_movement.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "playtest/driver.h"
#include "playtest/hands.h"
#include "playtest/registry.h"
#include "playtest/target.h"
#include "run/control/game_play.h"
#include "run/minigames/eo_mini_game.h"
#include "run/objects/cross_road.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_obstacle.h"
#include "run/objects/eo_passenger.h"
#include "run/traffic/cross_road_car_npc.h"
#include "run/world/lines.h"
#include "run/world/x_buffer.h"

namespace kolvar::playtest {
namespace {

constexpr char kGas[] = "@InputManager::OnClickDown_Acc";
constexpr char kBrake[] = "@InputManager::OnClickDown_Brake";
/// Half the width of a car across the road, with room to spare.
constexpr float kCarHalfWidth = 0.85f;
/// The gap the driver keeps to what is ahead, and the seconds of closing speed he adds to it.
constexpr float kLeastGap = 3;
constexpr float kSecondsAhead = 2.4f;
/// The car's half length along the road and its height: what rises above it is overhead.
constexpr float kCarLength = 2.3f;
constexpr float kCarHeight = 1.8f;
/// How far behind the car the driver looks before moving into a lane, and how many seconds he
/// stands behind a blocked lane before he stops looking back.
constexpr float kSideCheckBehind = 3;
constexpr float kPatience = 2;
/// A passenger this far ahead is worth changing lanes for.
constexpr float kPassengerHorizon = 60;
/// The taxi takes a passenger standing this close along the road.
constexpr float kBoardingReach = 1.3f;
/// Nearer than this, a driver sent for a gate slows down until he can get into its lane.
constexpr float kGateHorizon = 30;
/// The speed below which the taxi counts as standing.
constexpr float kStanding = 0.1f;
/// A car coming from behind that is nearer than this holds its lane.
constexpr float kMakeWayBehind = 13;

/// What cannot be read yet does not hold yet.
bool Holds(const Condition::Work& condition) {
  try {
    return condition().holds;
  } catch (const Failure&) {
    return false;
  }
}

/// A driver who watches the road as a player would and acts only through the pedals and the pad:
/// he starts the engine, keeps out of the way of obstacles and traffic, stops for waving
/// passengers and stops again to let them out. Someone with a parcel he passes by, since fetching
/// it takes more than pedals, unless he is sent for one. A mini-game's gate he keeps out of,
/// unless he is sent for one: then he heads for its lane. He gives the controls back as soon as
/// the game asks the player something that pedals cannot answer: a page of its own, or a parcel.
class CarefulDriver {
 public:
  enum class Errand { None, Parcel, Gate };

  CarefulDriver(Driver& driver, Errand errand)
      : driver_(driver), for_parcel_(errand == Errand::Parcel), for_gate_(errand == Errand::Gate) {}

  ~CarefulDriver() {
    try {
      Lift(gas_);
      Lift(brake_);
    } catch (...) {  // The game has quit; there is nothing left to let go of.
    }
  }

  /// Until the time is up, or the condition holds.
  void Drive(double seconds, const Condition::Work& goal) {
    const double start = Time::RealNow();
    while (Time::RealNow() < start + seconds) {
      if (goal && Holds(goal)) return;
      if (!Decide()) {
        Log::Info("drive: handed back after {:.1f} s: {}", Time::RealNow() - start, why_);
        return;
      }
      driver_.RunFrames();
    }
  }

 private:
  /// One look at the road. Gives false once the player must answer something else.
  bool Decide() {
    GamePlay* run = GamePlay::Instance;
    if (!run || !run->MyCar) return true;  // Still setting up.
    using State = GamePlay::GameState;
    const State state = run->CurrentState();
    if (state == State::Cinematic) {
      LetGo();
      return true;
    }
    if (state != State::GamePlay) return HandBack("the run is " + EnumName(state));

    CarMovement& car = *run->MyCar;
    switch (car.CurrentState()) {
      case CarState::Off:
      case CarState::Starting:
        Lift(brake_);
        Hold(gas_, kGas);  // The key turns for as long as it is held.
        return true;
      case CarState::WaitForShipmentPassenger:
        return HandBack("a passenger waits for a parcel");
      case CarState::DriverOut:
        return HandBack("the driver is out");
      case CarState::Passenger:
      case CarState::Crash:
      case CarState::RotateSlide:
      case CarState::Fly:
        Lift(gas_);
        return true;
      default:
        break;
    }
    Lift(gas_);
    Steer(*run, car);
    return true;
  }

  void Steer(GamePlay& run, CarMovement& car) {
    const Vec3 at = car.GetNode()->Position();
    const float speed = car.CurrentSpeed();
    const std::vector<float>& lanes = run._lines->LinesZ;
    const int lane = car.CurrentLine;
    const bool settled = std::abs(at.z - lanes.at(lane)) < 0.25f;
    TrackSpeeds();

    // Let out whoever has arrived.
    for (EoPassenger* rider : PassengersAs<EoPassenger>(car.Passengers)) {
      if (rider->IsReadyToExit) return Hold(brake_, kBrake);
    }

    if (!IsClear(at.x, lanes.at(lane), speed)) {
      // Standing behind something that does not move, he looks only ahead before pulling out.
      if (speed < kStanding) stuck_for_ += Time::kRealDelta;
      const float behind = stuck_for_ > kPatience ? 0.f : kSideCheckBehind;
      if (settled) {
        for (int other : {lane - 1, lane + 1}) {
          if (other < 0 || other >= std::ssize(lanes)) continue;
          if (!IsClear(at.x, lanes[other], speed, behind)) continue;
          Lift(brake_);
          stuck_for_ = 0;
          return ChangeLane(other < lane);
        }
      }
      return Hold(brake_, kBrake);
    }
    stuck_for_ = 0;

    if (for_gate_) {
      if (const EoMiniGame* gate = NextGate(at.x)) {
        const float gate_z = gate->GetNode()->Position().z;
        const auto nearest = std::ranges::min_element(
            lanes, [&](float a, float b) { return std::abs(a - gate_z) < std::abs(b - gate_z); });
        const int target = static_cast<int>(nearest - lanes.begin());
        if (target != lane && settled) {
          const int next = target < lane ? lane - 1 : lane + 1;
          if (IsClear(at.x, lanes[next], speed, kSideCheckBehind)) {
            ChangeLane(next < lane);
          } else if (gate->GetNode()->Position().x - at.x < kGateHorizon) {
            // Held up beside traffic: he lets it go by rather than miss the gate.
            return Hold(brake_, kBrake);
          }
        }
        return Lift(brake_);
      }
    }

    EoPassenger* waiting = NextPassenger(car, at.x);
    if (!waiting) return Lift(brake_);
    const float dx = waiting->GetNode()->Position().x - at.x;
    if (lane > 0) {
      if (settled && IsClear(at.x, lanes[lane - 1], speed, kSideCheckBehind)) ChangeLane(true);
      return Lift(brake_);
    }
    if (dx < -kBoardingReach) {
      passed_.insert(waiting);
      return Lift(brake_);
    }
    const bool standing = speed < kStanding;
    if (standing && dx > kBoardingReach) return Lift(brake_);  // Stopped short: roll on.
    if (dx <= StoppingDistance(speed) + 0.6f) return Hold(brake_, kBrake);
    Lift(brake_);
  }

  /// Whether the car, from `x` at `speed`, would reach nothing in that lane's band soon. What
  /// drives ahead as fast as the car, or faster, is no danger.
  bool IsClear(float x, float lane_z, float speed, float behind = 0) const {
    const EoManager* spawner = EoManager::Instance;
    if (!spawner) return true;
    const int obstacles = Layers::Index("Obstacle");
    // The side streets' cars cross the road too.
    std::vector<Ref<EoBase>> objects = spawner->ActiveObjects;
    if (const xBuffer* road = xBuffer::Instance) {
      for (const auto& section : road->Sections) {
        if (!section->CrossRoadRefrence) continue;
        for (const auto& car : section->CrossRoadRefrence->Cars) objects.emplace_back(car.Get());
      }
    }
    for (const Ref<EoBase>& object : objects) {
      if (!object || !object->GetNode()->IsActiveInWorld()) continue;
      // The cars that come from behind are not obstacles, but they crash the car all the same,
      // and a burst pipe throws it across the road.
      const EoType type = object->MyType;
      const bool avoided =
          type == EoType::Ambulance || type == EoType::MoneyCar || type == EoType::Pipe;
      const bool gate = dynamic_cast<const EoMiniGame*>(object.Get()) != nullptr;
      if (gate && for_gate_) continue;
      if (!avoided && !gate && !dynamic_cast<const EoObstacle*>(object.Get())) continue;
      // Far behind, they follow him into any lane; close up they hold theirs, and he makes way.
      const bool from_behind = type == EoType::Ambulance || type == EoType::MoneyCar;
      if (from_behind && x - object->GetNode()->Position().x > kMakeWayBehind) continue;
      const auto moving = speeds_.find(object.Get());
      const float own = moving == speeds_.end() ? 0.f : moving->second.speed;
      const float closing = std::max(speed - own, 0.f);
      const float reach = kLeastGap + closing * kSecondsAhead;
      // What comes up from behind faster than the car needs room too.
      const float rear = behind + std::max(own - speed, 0.f) * kSecondsAhead;
      for (const Collider* collider : object->GetNode()->GetAllBelow<Collider>()) {
        if (!avoided && !gate && (collider->trigger || collider->GetNode()->Layer() != obstacles)) {
          continue;
        }
        const Collider::Bounds box = collider->WorldBounds();
        if (box.center.y - box.size.y / 2 > kCarHeight) continue;  // A footbridge overhead.
        const bool across = std::abs(box.center.z - lane_z) < box.size.z / 2 + kCarHalfWidth;
        const float near_end = box.center.x - box.size.x / 2;
        const float far_end = box.center.x + box.size.x / 2;
        if (across && far_end > x - kCarLength - rear && near_end < x + kCarLength + reach) {
          return false;
        }
      }
    }
    return true;
  }

  /// How fast each road object moves along the road, from frame to frame.
  void TrackSpeeds() {
    const EoManager* spawner = EoManager::Instance;
    if (!spawner) return;
    const double now = Time::Now();
    for (const Ref<EoBase>& object : spawner->ActiveObjects) {
      if (!object) continue;
      const float x = object->GetNode()->Position().x;
      auto [seen, fresh] = speeds_.try_emplace(object.Get(), Seen{x, now, 0});
      const double dt = now - seen->second.at;
      if (!fresh && dt > 0) {
        seen->second.speed = static_cast<float>((x - seen->second.x) / dt);
        seen->second.x = x;
        seen->second.at = now;
      }
    }
  }

  const EoMiniGame* NextGate(float x) const {
    const EoManager* spawner = EoManager::Instance;
    if (!spawner) return nullptr;
    const EoMiniGame* nearest = nullptr;
    for (const Ref<EoBase>& object : spawner->ActiveObjects) {
      const auto* gate = dynamic_cast<const EoMiniGame*>(object.Get());
      if (!gate || !gate->GetNode()->IsActiveInWorld()) continue;
      const float dx = gate->GetNode()->Position().x - x;
      if (dx < 0 || (nearest && dx > nearest->GetNode()->Position().x - x)) continue;
      nearest = gate;
    }
    return nearest;
  }

  EoPassenger* NextPassenger(const CarMovement& car, float x) {
    if (car.CarIsFull()) return nullptr;
    const EoManager* spawner = EoManager::Instance;
    if (!spawner) return nullptr;
    EoPassenger* nearest = nullptr;
    for (const Ref<EoBase>& object : spawner->ActiveObjects) {
      auto* passenger = dynamic_cast<EoPassenger*>(object.Get());
      if (!passenger || passenger->IsUsed || passenger->InCab || passenger->IsExited) continue;
      if (passed_.contains(passenger) || !passenger->GetNode()->IsActiveInWorld()) continue;
      if (passenger->ShipmentIconObj->IsActive() != for_parcel_) continue;
      const float dx = passenger->GetNode()->Position().x - x;
      if (dx < -kBoardingReach || dx > kPassengerHorizon) continue;
      if (!nearest || dx < nearest->GetNode()->Position().x - x) nearest = passenger;
    }
    return nearest;
  }

  /// How far the car rolls while braking from `speed`, by what braking has shown so far.
  float StoppingDistance(float speed) {
    if (brake_ && last_speed_ > speed) {
      const float measured = (last_speed_ - speed) * Time::kFramesPerSecond;
      deceleration_ = std::clamp(0.8f * deceleration_ + 0.2f * measured, 1.f, 40.f);
    }
    last_speed_ = speed;
    return speed * speed / (2 * deceleration_);
  }

  void ChangeLane(bool towards_lane_zero) {
    Swipe(driver_, Screen::Size() / 2.f, Vec2(0, towards_lane_zero ? 1 : -1));
  }

  /// Waits, as a player would, while a page slides in over the control or the screen is dark.
  void Hold(std::optional<int>& finger, const char* control) {
    if (finger) return;
    for (Node* shown : Target(control).Shown()) {
      if (WhyUnreachable(*shown)) continue;
      finger = PutFingerDown(driver_, Target(control).PointToPress());
      return;
    }
  }

  void Lift(std::optional<int>& finger) {
    if (finger) LiftFinger(driver_, *std::exchange(finger, std::nullopt));
  }

  bool HandBack(std::string why) {
    LetGo();
    why_ = std::move(why);
    return false;
  }

  void LetGo() {
    Lift(gas_);
    Lift(brake_);
  }

  Driver& driver_;
  const bool for_parcel_;
  const bool for_gate_;
  std::optional<int> gas_, brake_;
  std::set<const EoPassenger*> passed_;
  struct Seen {
    float x;
    double at;
    float speed;
  };
  std::map<const EoBase*, Seen> speeds_;
  std::string why_;
  float stuck_for_ = 0;
  float deceleration_ = 6;
  float last_speed_ = 0;
};

const Step kDrive("drive SECONDS [for parcel|gate] [until CONDITION]",
                  [](Driver& driver, Words& words) {
                    const double seconds = words.Seconds();
                    using Errand = CarefulDriver::Errand;
                    Errand errand = Errand::None;
                    if (words.Accept("for")) {
                      if (words.Accept("parcel")) {
                        errand = Errand::Parcel;
                      } else if (words.Accept("gate")) {
                        errand = Errand::Gate;
                      } else {
                        throw Failure("a driver can be sent only for a parcel or a gate");
                      }
                    }
                    Condition::Work goal;
                    if (words.Accept("until")) goal = Condition::Read(driver, words);
                    return [&driver, seconds, errand, goal] {
                      driver.EnsureStarted();
                      CarefulDriver(driver, errand).Drive(seconds, goal);
                    };
                  });

}  // namespace
}  // namespace kolvar::playtest
