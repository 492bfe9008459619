/*
 * Opens a street map, then drives Rig along x while chunks are laid ahead and the spawner fills
 * the road. OnStart loads the chosen map, and SetUp, run after a delay, ties the road to the
 * spawner; OnFrame idles until then. The map and weather buttons store their pick in choice and
 * reload the scene, so it takes effect in the next OnStart.
 */
#include "run/world/road_preview.h"

#include "core/boot/env_manager.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world_local.h"
#include "run/objects/cross_road.h"
#include "run/objects/eo_manager.h"
#include "run/world/environment.h"
#include "run/world/lines.h"
#include "run/world/x_buffer.h"

namespace kolvar {

KOLVAR_COMPONENT(RoadPreview)

namespace {

/// What the next opening of the preview shows; kept across its reloads.
struct Choice {
  std::string map;
  int weather = 0;
};
WorldLocal<Choice> choice;

}  // namespace

void RoadPreview::OnStart() {
  if (choice->map.empty()) choice->map = DefaultMap;
  if (EnvManager::Instance) {
    EnvManager::Instance->CurrentWeather = static_cast<EnvManager::WeatherType>(choice->weather);
  }
  SceneLoader::LoadAdditive(choice->map);
  Delay(kSetUpDelay, [this] { SetUp(); });
}

void RoadPreview::SetUp() {
  Environment* road = Environment::Instance;
  if (!road) return;
  _lines->LinesZ = road->SetLanesCount(4);
  Spawner->Init();
  // Added before the first layout is loaded, or crossroads made during that load would go unheard.
  road->OnCrossroadCreated.Add(this, [this](CrossRoad* crossroad) {
    if (crossroad) Spawner->OnCreatedCrossRoad(*crossroad);
  });
  end_ = road->LoadRandomLayout(false);
  set_up_ = true;
}

void RoadPreview::OnFrame() {
  // Before SetUp end_ is 0, and a rig at x 0 would already count as within 50 of the end.
  if (!set_up_) return;
  Rig->Move(Vec3(Speed * Time::Delta(), 0, 0));
  Spawner->UpdateCarMovement(*Rig);
  const float x = Rig->Position().x;
  // With the street ending at 300, the next chunk is loaded once x passes 250.
  if (x > end_ - kChunkAhead && Environment::Instance) {
    end_ = Environment::Instance->LoadRandomLayout(false);
    // Furniture that a new chunk brought must not stand where the road's objects clear it.
    for (const auto& [name, area] : xBuffer::Instance->Bs) {
      if (area.CleanSideWalk) Environment::Instance->RemoveItems(area.Start, area.End);
    }
  }
}

void RoadPreview::ToggleGraphics() {
  EnvManager::HighGraphic = !EnvManager::HighGraphic;
  Reopen("", -1);
}

void RoadPreview::Reopen(const std::string& map, int weather) {
  if (!map.empty()) choice->map = map;
  if (weather >= 0) choice->weather = weather;
  SceneLoader::Load(GetNode()->Root()->Name());
}

}  // namespace kolvar
