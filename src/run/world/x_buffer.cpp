/*
 * Keeps the record of which stretches of x are taken, as named object areas in Bs and as rule or
 * crossroad stretches in Sections. GetLastEnd combines the two to tell where the next object may
 * start. ReArenge thins Sections out after changes, and crossroads survive it whatever they
 * overlap.
 */
#include "run/world/x_buffer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "run/world/gap.h"

namespace kolvar {

KOLVAR_COMPONENT(xBuffer)

namespace {

bool Overlaps(const RoadSection& a, const RoadSection& b) {
  // IsInGap is given its second stretch as a start and a length, not as two ends.
  return EnvironmentGap::IsInGap(a.Start, a.End, b.Start, b.End - b.Start);
}

}  // namespace

void xBuffer::AddArea(const std::string& name, float start, float end, bool clean) {
  if (!Bs.try_emplace(name, XB{start, end, clean}).second) {
    Log::Error("The road already has an area called {}", name);
  }
}

void xBuffer::RemoveArea(const std::string& name) { Bs.erase(name); }

// With areas ending at 40 and 97 and a crossroad from 100 to 120, the furthest end, 97, lies
// within the 5 before the crossroad, so the answer is 125.
float xBuffer::GetLastEnd() const {
  float last = kFirstFreeX;
  for (const auto& [name, area] : Bs) last = std::max(last, area.End);
  return CheckForCrossRoad(last);
}

float xBuffer::CheckForCrossRoad(float s) const {
  for (const auto& section : Sections) {
    if (section->Type == SectionType::CrossRoad && section->Start - kCrossRoadMargin < s &&
        s < section->End) {
      s = section->End + kCrossRoadMargin;
    }
  }
  return s;
}

void xBuffer::ReArenge() {
  std::vector<std::shared_ptr<RoadSection>> crossroads;
  for (const auto& section : Sections) {
    if (section->Type == SectionType::CrossRoad) crossroads.push_back(section);
  }
  // The crossroads are compared through their own list, because erase_if shifts the elements of
  // Sections while the test runs.
  std::erase_if(Sections, [&](const std::shared_ptr<RoadSection>& section) {
    return section->Type != SectionType::CrossRoad &&
           std::ranges::any_of(crossroads, [&](const auto& c) { return Overlaps(*section, *c); });
  });
  // Walked in order with removals in place, so that of two rule sections the earlier goes.
  for (size_t i = 0; i < Sections.size();) {
    const RoadSection& section = *Sections[i];
    bool overlaps = false;
    for (size_t j = 0; j < Sections.size() && !overlaps; ++j) {
      overlaps = j != i && Overlaps(section, *Sections[j]);
    }
    if (section.Type != SectionType::CrossRoad && overlaps) {
      // The index stays, since the next section has moved into this place. For rule sections 0-20,
      // 10-30 and 25-40, the first goes, then the second, and the third remains.
      Sections.erase(Sections.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

std::shared_ptr<RoadSection> xBuffer::GetSectionInGap(float start, float end) const {
  for (const auto& section : Sections) {
    if (EnvironmentGap::IsInGap(start, end, section->Start, section->End - section->Start)) {
      return section;
    }
  }
  return nullptr;
}

}  // namespace kolvar
