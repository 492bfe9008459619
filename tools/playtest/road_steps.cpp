// What the road of the driven run has held: for each kind of the spawner's table, how many came,
// how soon the first came and how many the car left behind it; and the sections it drove into.
#include <algorithm>
#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "run/objects/eo_base.h"
#include "run/objects/eo_manager.h"

namespace kolvar::playtest {
namespace {

const EoManager& TheSpawner() {
  const EoManager* spawner = EoManager::Instance;
  if (!spawner) throw Failure("there is no road spawner");
  return *spawner;
}

const EoManager::Eo& KindNamed(const std::string& name) {
  const EoManager& spawner = TheSpawner();
  auto kind = std::ranges::find(spawner.Eos, name, &EoManager::Eo::Name);
  if (kind == spawner.Eos.end()) throw Failure("the spawner has no kind " + name);
  return *kind;
}

SectionType SectionNamed(const std::string& name) {
  const auto type = ParseEnum<SectionType>(name);
  if (!type) throw Failure("a road has no section " + name);
  return *type;
}

/// How far ahead of the car the nearest object of the kind stands, negative behind it.
Reading Ahead(const EoManager::Eo& kind) {
  const EoManager& spawner = TheSpawner();
  if (!spawner.Player()) throw Failure("the spawner has no car yet");
  const float car = spawner.Player()->Position().x;
  Reading nearest;
  for (const Ref<EoBase>& item : spawner.ActiveObjects) {
    if (!item || item->MyType != kind.Type || !item->GetNode()->IsActive()) continue;
    const double ahead = item->GetNode()->Position().x - car;
    if (!NumberOf(nearest) || std::abs(ahead) < std::abs(*NumberOf(nearest))) nearest = ahead;
  }
  return nearest;
}

const Probe kRoad("road spawned|first|passed|ahead KIND, road sections TYPE",
                  [](Driver&, Words& words) -> Probe::Work {
                    const std::string what =
                        words.Text("spawned, first, passed, ahead or sections");
                    const std::string name = words.Text(what == "sections" ? "TYPE" : "KIND");
                    if (what == "sections") {
                      const auto index = static_cast<size_t>(SectionNamed(name));
                      return [index] {
                        return Reading(double(TheSpawner().SectionsEntered.at(index)));
                      };
                    }
                    if (what != "spawned" && what != "first" && what != "passed" &&
                        what != "ahead") {
                      throw Failure("the road counts no " + what);
                    }
                    return [what, name]() -> Reading {
                      const EoManager::Eo& kind = KindNamed(name);
                      if (what == "spawned") return double(kind.Spawned);
                      if (what == "passed") return double(kind.Passed);
                      if (what == "ahead") return Ahead(kind);
                      if (kind.FirstSpawnTime < 0) return std::monostate{};
                      return double(kind.FirstSpawnTime);
                    };
                  });

/// One line a kind, easy to add up over many runs: `road KIND spawned N first SECONDS passed N`,
/// with `first -` for a kind that never came; then one line a type of section.
const Step kRoadReport("road", [](Driver& driver, Words&) {
  return [&driver] {
    const EoManager& spawner = TheSpawner();
    for (const EoManager::Eo& kind : spawner.Eos) {
      const std::string first =
          kind.FirstSpawnTime < 0 ? std::string("-") : Format("{:.1f}", kind.FirstSpawnTime);
      driver.Output() << Format("road {} spawned {} first {} passed {}\n", kind.Name, kind.Spawned,
                                first, kind.Passed);
    }
    for (const SectionType type : EnumValues<SectionType>()) {
      if (type == SectionType::None) continue;
      driver.Output() << Format("road section {} entered {}\n", EnumName(type),
                                spawner.SectionsEntered.at(static_cast<size_t>(type)));
    }
    driver.Output() << std::flush;
  };
});

}  // namespace
}  // namespace kolvar::playtest
