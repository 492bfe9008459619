/*
 * Picks the driver's record for the current kind of run and places an instance of its prefab under
 * the given parent.
 */
#include "run/minigames/mini_game_driver.h"

#include "core/boot/main_manager.h"
#include "core/ports.h"
#include "core/tables/drivers_db.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"

namespace kolvar {

Node* MakeDriverFigure(Node& parent) {
  const MainManager* game = MainManager::Instance;
  if (!game) return nullptr;
  const DriversDB& drivers = *DriversDB::Instance;
  const StoryDatabasePort* story = StoryDatabasePort::Attached;
  // Outside a story run the index is -1, which fails the HasIndex test and so falls back to the
  // player's own driver; an index beyond the table does the same.
  const int index = game->IsStoryGame && story ? story->GetCurrentDriver() : -1;
  const DriversDB::DriverClass& record =
      HasIndex(drivers.Drivers, index) ? drivers.Drivers[index] : game->GetCurrentDriver();
  if (!record.Prefab) return nullptr;
  Node* figure = record.Prefab.Instantiate(&parent);
  figure->SetLocalPosition(Vec3(0));
  figure->SetLocalRotation(kNoRotation);
  // The mini-game's own feelers decide what touches him.
  if (auto* body = figure->Get<Collider>()) body->SetEnabled(false);
  return figure;
}

}  // namespace kolvar
