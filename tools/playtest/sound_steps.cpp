/*
 * Adds the words about the sound of the run: `record` gives the driver a file to record to, and
 * `sound`, `mix` and `heard` report on the driver's recording. The recorder is fetched when the
 * work runs, not when the line is read.
 */
#include "engine/audio/mix_recorder.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace kolvar::playtest {
namespace {

const Step kRecord("record FILE.wav", [](Driver& driver, Words& words) {
  return [&driver, file = std::filesystem::absolute(words.Text("FILE"))] {
    std::filesystem::create_directories(file.parent_path());
    driver.Record(file);
  };
});

const Step kSound("sound", [](Driver& driver, Words&) {
  return [&driver] { driver.Output() << driver.Recording().Report() << std::endl; };
});

const Probe kMix("mix peak|clipped|loudest|seconds", [](Driver& driver, Words& words) {
  const std::string what = words.Text("what to measure");
  // Checked as the line is read, so the work below can take `loudest` as the only case left.
  if (what != "peak" && what != "clipped" && what != "loudest" && what != "seconds")
    throw Failure(what + " is not a measure of the mix");
  return [&driver, what]() -> Reading {
    const MixRecorder& mix = driver.Recording();
    if (what == "peak") return static_cast<double>(mix.Peak());
    if (what == "clipped") return static_cast<double>(mix.Clipped());
    if (what == "seconds") return mix.Seconds();
    const std::vector<float>& levels = mix.SecondLevels();
    // An empty list has no greatest element to dereference, so it reads as -120.
    return levels.empty() ? -120.0 : static_cast<double>(*std::ranges::max_element(levels));
  };
});

const Probe kHeard("heard CLIP", [](Driver& driver, Words& words) {
  return [&driver, prefix = words.Text("the clip or the start of its name")] {
    return Reading(driver.Recording().HeardSeconds(prefix));
  };
});

}  // namespace
}  // namespace kolvar::playtest
