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
#include "run/objects/eo_ambulance.h"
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
/// Half the width of a car across the road, with room to spare, and without.
constexpr float kCarHalfWidth = 0.85f;
constexpr float kCarBodyHalfWidth = 0.75f;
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
/// The pace that he counts on to cross a junction from standing.
constexpr float kCrawl = 4;
/// Nearer than this, a car from behind that still follows his lane keeps him in his.
constexpr float kHoldLaneBehind = 30;
/// Room ahead that is enough to slip into a lane beside what stands in the way, out of the path
/// of what comes from behind or round a wreck.
constexpr float kSlipAhead = 0.6f;
/// The driver stops this far before a crossroad's line, and does not drive into a junction that
/// he could not leave before its light turns, with these seconds to spare.
constexpr float kStopLineGap = 0.8f;
/// The bonnet this far over the line, he stands still; further, he is in the junction.
constexpr float kOverTheLine = 1.5f;
constexpr float kJunctionSpare = 1.5f;

/// What cannot be read yet does not hold yet.
bool Holds(const Condition::Work& condition) {
  try {
    return condition().holds;
  } catch (const Failure&) {
    return false;
  }
}

/// A driver who watches the road as a player would and acts only through the pedals and the pad:
/// he starts the engine, keeps out of the way of obstacles and traffic, makes way for what comes
/// from behind, waits at red lights, stops for waving passengers and stops again to let them out.
/// Someone with a parcel he passes by, since fetching it takes more than pedals, unless he is sent
/// for one. A mini-game's gate he keeps out of, unless he is sent for one: then he heads for its
/// lane. He gives the controls back as soon as the game asks the player something that pedals
/// cannot answer: a page of its own, or a parcel.
class CarefulDriver {
 public:
  enum class Errand { None, Parcel, Gate };

  CarefulDriver(Driver& driver, Errand errand, bool past_red)
      : driver_(driver),
        for_parcel_(errand == Errand::Parcel),
        for_gate_(errand == Errand::Gate),
        ignore_lights_(past_red) {}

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

    // What comes from behind and holds its line drives through him: he gets out of its way first.
    if (const std::optional<Thing> chaser = ChaserInLane(at.x, lanes.at(lane))) {
      for (int other : RoomiestFirst(at.x, lane, lanes, speed)) {
        if (Overlaps(*chaser, lanes[other]) || !IsClear(at.x, lanes[other], speed, 0, kSlipAhead)) {
          continue;
        }
        return ChangeLane(other < lane, /*escaping=*/true);
      }
    }

    // While one comes up from behind, following his lane, he keeps a lane beside him free to
    // slip into.
    if (settled && ChaserComing(at.x) && !ChaserWithin(at.x, 0, kHoldLaneBehind) &&
        !HasWayOut(at.x, lane, lanes, speed)) {
      for (int other : RoomiestFirst(at.x, lane, lanes, speed)) {
        if (!IsClear(at.x, lanes[other], speed, kSideCheckBehind)) continue;
        if (!HasWayOut(at.x, other, lanes, speed)) continue;
        return ChangeLane(other < lane);
      }
    }

    // Let out whoever has arrived.
    for (EoPassenger* rider : PassengersAs<EoPassenger>(car.Passengers)) {
      if (rider->IsReadyToExit) return Hold(brake_, kBrake);
    }

    if (!IsClear(at.x, lanes.at(lane), speed)) {
      // Standing behind something that does not move, he looks only ahead before pulling out,
      // and at length slips into a lane beside it that is free only as far as his bonnet.
      if (speed < kStanding) stuck_for_ += Time::kRealDelta;
      const bool patient = stuck_for_ <= kPatience;
      const float behind = patient ? kSideCheckBehind : 0.f;
      if (settled) {
        for (int other : RoomiestFirst(at.x, lane, lanes, speed)) {
          const bool clear = IsClear(at.x, lanes[other], speed, behind) ||
                             (!patient && IsClear(at.x, lanes[other], speed, 0, kSlipAhead));
          if (!clear) continue;
          Lift(brake_);
          stuck_for_ = 0;
          return ChangeLane(other < lane);
        }
      }
      return Hold(brake_, kBrake);
    }
    stuck_for_ = 0;

    // A light that he cannot get through in time he waits at, before its line.
    std::optional<float> stop_at = LightStop(at.x, lanes.at(lane), speed);
    if (stop_at && settled && !WayOut(at.x, lanes[lane])) {
      // Held up only by what stands past the junction: he takes a lane that leads out of it.
      for (int other : RoomiestFirst(at.x, lane, lanes, speed)) {
        if (!WayOut(at.x, lanes[other]) || !IsClear(at.x, lanes[other], speed, kSideCheckBehind)) {
          continue;
        }
        ChangeLane(other < lane);
        break;
      }
    }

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
    if (waiting) {
      const float dx = waiting->GetNode()->Position().x - at.x;
      if (lane > 0) {
        if (settled && IsClear(at.x, lanes[lane - 1], speed, kSideCheckBehind)) ChangeLane(true);
      } else if (dx < -kBoardingReach) {
        passed_.insert(waiting);
      } else if (!stop_at || dx < *stop_at) {
        stop_at = dx;
      }
    }
    const float stopping = StoppingDistance(speed);
    if (!stop_at) return Lift(brake_);
    const bool standing = speed < kStanding;
    if (standing && *stop_at > kBoardingReach) return Lift(brake_);  // Stopped short: roll on.
    if (*stop_at <= stopping + 0.6f) return Hold(brake_, kBrake);
    Lift(brake_);
  }

  /// How far the car may roll before it must stand for a crossroad's light, if it must: he goes
  /// into a junction only on a green that lasts until he is out of it, with a clear way beyond,
  /// and carries on through one that he is already in or too near to stop for.
  std::optional<float> LightStop(float x, float lane_z, float speed) {
    const xBuffer* road = xBuffer::Instance;
    if (!road || ignore_lights_) return std::nullopt;
    for (const auto& section : road->Sections) {
      const CrossRoad* crossroad = section->CrossRoadRefrence.Get();
      if (!crossroad) continue;
      const float line = crossroad->StartArea ? crossroad->StartArea->Position().x : section->Start;
      const float to_line = line - (x + kCarLength) - kStopLineGap;
      // Just over the line, he still stands; further on, he is in the junction and leaves it.
      if (to_line < -kOverTheLine || to_line > kPassengerHorizon) continue;
      const float across = section->End - line + 2 * kCarLength + kLeastGap;
      // From standing he is soon at a crawl's pace, and no car crawls slower.
      const float seconds = (to_line + across) / std::max(speed, kCrawl);
      float left = -1;
      using Light = CrossRoad::State;
      if (crossroad->CurrentState == Light::Green) {
        left = crossroad->GreenTime - crossroad->CurrentTimer + crossroad->YellowTime;
      } else if (crossroad->CurrentState == Light::Yellow) {
        left = crossroad->YellowTime - crossroad->CurrentTimer;
      }
      const bool in_time = left > seconds + kJunctionSpare;
      if (in_time && WayOut(x, lane_z)) return std::nullopt;
      if (!brake_ && to_line < StoppingDistance(speed) * 0.5f) return std::nullopt;  // Too late.
      // A light is braked for early: the lane beyond the line is the side street's.
      return std::max(to_line - StoppingDistance(speed) * 0.5f - kStopLineGap, 0.f);
    }
    return std::nullopt;
  }

  /// Something on the road that the car must not touch, with the boxes that it fills.
  struct Thing {
    const EoBase* object;
    bool from_behind;  ///< An ambulance or a money van, which drive through what is in their way.
    float speed;       ///< Along the road.
    std::vector<Collider::Bounds> boxes;
    float half_width;  ///< The car's, with the room that he keeps from it.
  };

  /// What the car could run into now. Mini-games' gates count unless he is sent for one.
  std::vector<Thing> Things() const {
    std::vector<Thing> things;
    const EoManager* spawner = EoManager::Instance;
    if (!spawner) return things;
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
      const bool from_behind = type == EoType::Ambulance || type == EoType::MoneyCar;
      const bool avoided = from_behind || type == EoType::Pipe;
      const bool gate = dynamic_cast<const EoMiniGame*>(object.Get()) != nullptr;
      if (gate && for_gate_) continue;
      if (!avoided && !gate && !dynamic_cast<const EoObstacle*>(object.Get())) continue;
      const auto moving = speeds_.find(object.Get());
      Thing thing{object.Get(),
                  from_behind,
                  moving == speeds_.end() ? 0.f : moving->second.speed,
                  {},
                  kCarHalfWidth};
      // A side street's car that waits at the edge of the road, nose to the kerb, is passed by
      // as close as the car's own width allows.
      if (const auto* crossing = dynamic_cast<const CrossRoadCarNPC*>(object.Get())) {
        if (std::abs(crossing->CurrentSpeed()) < kStanding) thing.half_width = kCarBodyHalfWidth;
      }
      for (const Collider* collider : object->GetNode()->GetAllBelow<Collider>()) {
        if (!avoided && !gate && (collider->trigger || collider->GetNode()->Layer() != obstacles)) {
          continue;
        }
        const Collider::Bounds box = collider->WorldBounds();
        if (box.center.y - box.size.y / 2 > kCarHeight) continue;  // A footbridge overhead.
        thing.boxes.push_back(box);
      }
      if (!thing.boxes.empty()) things.push_back(std::move(thing));
    }
    return things;
  }

  static bool Across(const Collider::Bounds& box, float lane_z, float half_width = kCarHalfWidth) {
    return std::abs(box.center.z - lane_z) < box.size.z / 2 + half_width;
  }

  static bool Overlaps(const Thing& thing, float lane_z) {
    return std::ranges::any_of(
        thing.boxes, [&](const auto& box) { return Across(box, lane_z, thing.half_width); });
  }

  /// Whether the car, from `x` at `speed`, would reach nothing in that lane's band soon. What
  /// drives ahead as fast as the car, or faster, is no danger. `ahead`, when given, is all the
  /// room he needs in front of the bonnet.
  bool IsClear(float x, float lane_z, float speed, float behind = 0,
               std::optional<float> ahead = std::nullopt, bool chasers = true) const {
    for (const Thing& thing : Things()) {
      if (thing.from_behind && !chasers) continue;
      // Far behind, they follow him into any lane; close up they hold theirs, and he makes way.
      if (thing.from_behind && x - thing.object->GetNode()->Position().x > kMakeWayBehind) {
        continue;
      }
      const float closing = std::max(speed - thing.speed, 0.f);
      const float reach = ahead ? *ahead : kLeastGap + closing * kSecondsAhead;
      // What comes up from behind faster than the car needs room too.
      const float rear = behind + std::max(thing.speed - speed, 0.f) * kSecondsAhead;
      for (const Collider::Bounds& box : thing.boxes) {
        const float near_end = box.center.x - box.size.x / 2;
        const float far_end = box.center.x + box.size.x / 2;
        if (Across(box, lane_z, thing.half_width) && far_end > x - kCarLength - rear &&
            near_end < x + kCarLength + reach) {
          return false;
        }
      }
    }
    return true;
  }

  /// Whether the next junction ahead, if any, is free to leave in that lane: he does not drive into
  /// one whose far side is taken, for he would stand in the cross traffic.
  bool WayOut(float x, float lane_z) const {
    const xBuffer* road = xBuffer::Instance;
    if (!road) return true;
    for (const auto& section : road->Sections) {
      if (!section->CrossRoadRefrence || section->End < x ||
          section->Start > x + kPassengerHorizon) {
        continue;
      }
      return IsClearBetween(lane_z, section->End, section->End + 2 * kCarLength);
    }
    return true;
  }

  /// Whether nothing slower than a crawl stands in that lane between the two x.
  bool IsClearBetween(float lane_z, float from, float to) const {
    for (const Thing& thing : Things()) {
      if (thing.from_behind || thing.speed > 2) continue;
      for (const Collider::Bounds& box : thing.boxes) {
        if (Across(box, lane_z, thing.half_width) && box.center.x + box.size.x / 2 > from &&
            box.center.x - box.size.x / 2 < to) {
          return false;
        }
      }
    }
    return true;
  }

  /// A car from behind, near enough to hold its line, in the band of that lane.
  std::optional<Thing> ChaserInLane(float x, float lane_z) const {
    for (Thing& thing : Things()) {
      const float behind = x - thing.object->GetNode()->Position().x;
      if (thing.from_behind && behind > 0 && behind <= kMakeWayBehind && Overlaps(thing, lane_z)) {
        return std::move(thing);
      }
    }
    return std::nullopt;
  }

  /// Whether a car from behind is on the road behind him.
  bool ChaserComing(float x) const { return ChaserWithin(x, 0, kPassengerHorizon * 2); }

  /// Whether a car from behind is between `near` and `far` behind him and closing in. One that
  /// has crashed stands where it is.
  bool ChaserWithin(float x, float near, float far) const {
    return std::ranges::any_of(Things(), [&](const Thing& thing) {
      const float behind = x - thing.object->GetNode()->Position().x;
      return thing.from_behind && thing.speed > kStanding && behind > near && behind <= far;
    });
  }

  /// Whether a lane beside `lane` is free for the length of the car.
  bool HasWayOut(float x, int lane, const std::vector<float>& lanes, float speed) const {
    for (int other : {lane - 1, lane + 1}) {
      if (other < 0 || other >= std::ssize(lanes)) continue;
      if (IsClear(x, lanes[other], speed, 0, kSlipAhead, /*chasers=*/false)) return true;
    }
    return false;
  }

  /// The lanes beside the car's, the one with more free road ahead first.
  std::vector<int> RoomiestFirst(float x, int lane, const std::vector<float>& lanes,
                                 float speed) const {
    const std::vector<Thing> things = Things();
    auto room = [&](int other) {
      float free = kPassengerHorizon;
      for (const Thing& thing : things) {
        if (thing.from_behind || thing.speed >= speed) continue;
        for (const Collider::Bounds& box : thing.boxes) {
          const float near_end = box.center.x - box.size.x / 2;
          if (Across(box, lanes[other], thing.half_width) && near_end > x)
            free = std::min(free, near_end - x);
        }
      }
      return free;
    };
    std::vector<std::pair<float, int>> sides;
    for (int other : {lane - 1, lane + 1}) {
      if (other >= 0 && other < std::ssize(lanes)) sides.emplace_back(-room(other), other);
    }
    std::ranges::sort(sides);
    std::vector<int> order;
    for (const auto& side : sides) order.push_back(side.second);
    return order;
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

  /// Unless he is getting out of its way, he holds his lane while a car from behind closes in, so
  /// that it settles into his lane and not between two, before it stops following him. The car
  /// turns out of its lane only off the brake.
  void ChangeLane(bool towards_lane_zero, bool escaping = false) {
    const GamePlay* run = GamePlay::Instance;
    if (!escaping && run && run->MyCar &&
        ChaserWithin(run->MyCar->GetNode()->Position().x, kMakeWayBehind, kHoldLaneBehind)) {
      return;
    }
    Lift(brake_);
    // By the keys, which are quicker than a flick across the pad.
    const Key key = towards_lane_zero ? Key::W : Key::S;
    SetKey(driver_, key, true);
    SetKey(driver_, key, false);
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
  const bool ignore_lights_;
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

const Step kDrive("drive SECONDS [for parcel|gate] [past red] [until CONDITION]",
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
                    const bool past_red = words.Accept("past");
                    if (past_red && !words.Accept("red")) {
                      throw Failure("a driver can be told to drive past red lights only");
                    }
                    Condition::Work goal;
                    if (words.Accept("until")) goal = Condition::Read(driver, words);
                    return [&driver, seconds, errand, past_red, goal] {
                      driver.EnsureStarted();
                      CarefulDriver(driver, errand, past_red).Drive(seconds, goal);
                    };
                  });

}  // namespace
}  // namespace kolvar::playtest
