/*
 * Sets up the services, the staged run and the real interface for the tests. The order counts: the
 * run is attached before the interface is built below it, and the interface is initialised only
 * after a first step.
 */
#include "hud_test.h"

#include "car/model/car_consumables.h"
#include "engine/content/register.h"
#include "run/hud/game_play_ui.h"

namespace kolvar {

KOLVAR_COMPONENT(StagedRun)

void StagedRun::ResetConsumable(ConsumablesType type) {
  Note("ResetConsumable");
  // The level is really filled, not just noted, so a page or a test can read it back.
  CarConsumables(CarId()).Level(type) = CarConsumables::kFull;
}

HudTest::HudTest() {
  Boot();
  Node* root = Node::Create("Run");
  run_ = root->Add<StagedRun>();
  HudRun::Attached = run_;
  hud_ = Build("{'name': 'Hud', 'use': 'run/hud/hud'}", root);
  Step();
  GamePlay_UI::Instance->Init();
}

Node& HudTest::Page(const char* name) const {
  Node* found = hud_->FindBelow(name);
  // Throwing here names the missing page, where a null would fail later without a name.
  if (!found) throw std::runtime_error(std::string("no page ") + name);
  return *found;
}

}  // namespace kolvar
