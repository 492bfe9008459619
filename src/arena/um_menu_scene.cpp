/*
 * Runs the arena's menu as a set of states and prepares each match. A mode picked on the main page
 * opens the info page, and the car chosen there leads to PlayGame, which draws the opponents,
 * shows them on the loading page and after a delay loads the mode's scene. CurrentNpcPlayerNames
 * and CurrentNpcCarIndexes run in parallel, one index meaning the same opponent in both, and
 * UM_Core reads them through Instance to build its bots. Leaving the match destroys the arena and
 * returns to the info page.
 */
#include "arena/um_menu_scene.h"

#include <algorithm>

#include "arena/um_gm_page.h"
#include "arena/um_playable_scene.h"
#include "core/boot/main_music.h"
#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "core/tables/cars_db.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_MenuScene, SceneController)

namespace {

/// Cars that never fight: the pick-up, the long limousine and the winged car.
bool SitsOut(CarType type) {
  return type == CarType::Nissan || type == CarType::Limozin || type == CarType::FlyingPeykan;
}

/// Random in -1 .. count - 1, where -1 fits nothing.
int MaybeIndex(size_t count) { return Random::Range(-1, static_cast<int>(count)); }

}  // namespace

void UM_MenuScene::OnSceneCreate() { Instance = this; }

void UM_MenuScene::OnStart() {
  SceneController::OnStart();
  if (CoinSystem::Instance) CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsHidden);
  if (MainMusic::Instance) MainMusic::Instance->Stop();
  SetCurrentState(State::Main);
}

void UM_MenuScene::SetCurrentState(State state) {
  current_state_ = state;
  // Hidden during the match alone: the background comes back at GameOver.
  BaseBgAnimator->SetBool("Hide", state == State::Game);
  switch (state) {
    case State::Main:
      MainPage->SetActive(true);
      GameInfoPage->Deactive();
      LoadingGamePage->SetActive(false);
      break;
    case State::GameInfo:
      MainPage->SetActive(false);
      GameInfoPage->Active();
      LoadingGamePage->SetActive(false);
      break;
    case State::LoadingGame:
      MainPage->SetActive(false);
      GameInfoPage->Deactive();
      LoadingGamePage->SetActive(true);
      LoadingGameModeText->text = GetCurrentMode().FarsiTitle;
      break;
    // The main and info pages need nothing here, as LoadingGame has hidden them on the way to a
    // match.
    case State::Game:
    case State::GameOver:
      LoadingGamePage->SetActive(false);
      break;
  }
}

void UM_MenuScene::OnSelectMode(int index) {
  // Before the change of state, because GameInfoPage reads the mode's title as it opens.
  CurrentMode = index;
  SetCurrentState(State::GameInfo);
}

void UM_MenuScene::SelectCar(int indexOfCar) {
  // UM_Core::_Start2 reads this index to build the player's car.
  PlayerCarIndedx = indexOfCar;
  PlayGame();
}

void UM_MenuScene::PlayGame() {
  SetCurrentState(State::LoadingGame);
  // Each match draws its own opponents; names left from the last match would add to their number.
  CurrentNpcPlayerNames.clear();
  std::vector<int> drawn;
  for (int i = 0; i < NpcPlayerCount && !Names.empty(); ++i) {
    int index = Random::Index(Names);
    // A repeated name is drawn again, but only kNameRedraws times: with 3 names for 5 opponents
    // the loop must still end, and then a name appears again.
    for (int redraw = 0;
         redraw < kNameRedraws && std::find(drawn.begin(), drawn.end(), index) != drawn.end();
         ++redraw) {
      index = Random::Index(Names);
    }
    drawn.push_back(index);
    CurrentNpcPlayerNames.push_back(Names[index]);
  }
  // Must come before ShowOpponents, which looks up by index the cars drawn here.
  MakeRandomCars(CurrentNpcPlayerNames);
  ShowOpponents();
  Delay("LoadGameMode_Scene", kLoadDelay, [this] { LoadGameMode_Scene(); });
}

void UM_MenuScene::MakeRandomCars(const std::vector<std::string>& names) {
  const CarsDB& table = *CarsDB::Instance;
  CurrentNpcCarIndexes.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    int car = Random::Index(table.Cars);
    // Limited as well: if every draw gives a car that sits out, the last one drawn is used even
    // so.
    for (int redraw = 0; redraw < kCarRedraws && SitsOut(table.Cars[car].Type); ++redraw) {
      car = Random::Index(table.Cars);
    }
    CurrentNpcCarIndexes.push_back(car);

    const CarsDB::CarClass& record = table.Cars[car];
    // UM_Core::MakeNpcCar gives the car of opponent `i` this same id, so both sides must go on
    // building it with GetNpcNamePP.
    const std::string k = GetNpcNamePP(static_cast<int>(i));
    UserData::SetInt(k + "_MainColor", Random::Index(record.Colors));
    const int hood = MaybeIndex(table.Hoods.size());
    const int spoiler = MaybeIndex(table.Spoilers.size());
    // A -1 is stored too, so that it replaces the hood that an earlier match left under this key.
    UserData::SetInt(k + "_A_Hood", hood);
    UserData::SetInt(k + "_A_Spoiler", spoiler);
    UserData::SetInt(k + "_A_Sticker", MaybeIndex(table.Stickers.size()));
    // The first hood and spoiler keep the colour that they last had.
    if (hood > 0) UserData::SetInt(k + "_A_Hood_Color", Random::Index(table.Hoods[hood].Colors));
    if (spoiler > 0) {
      UserData::SetInt(k + "_A_Spoiler_Color", Random::Index(table.Spoilers[spoiler].Colors));
    }
  }
}

void UM_MenuScene::ShowOpponents() {
  const CarsDB& table = *CarsDB::Instance;
  for (size_t i = 0; i < OpponentNameTexts.size(); ++i) {
    const bool drawn = i < CurrentNpcPlayerNames.size();
    // Switches the parent, so that everything in an opponent's place goes with the name when fewer
    // are drawn than the page can show.
    OpponentNameTexts[i]->GetNode()->Parent()->SetActive(drawn);
    if (!drawn) continue;
    OpponentNameTexts[i]->text = CurrentNpcPlayerNames[i];
    if (i < OpponentCarImages.size()) {
      OpponentCarImages[i]->sprite = table.Cars.at(CurrentNpcCarIndexes.at(i)).Avatar;
    }
  }
}

// Added beside this scene, which has to stay loaded because the arena reads the drawn opponents
// and the player's choice through Instance.
void UM_MenuScene::LoadGameMode_Scene() { Scenes::LoadAdditive(GetCurrentMode().SceneName); }

void UM_MenuScene::OnMapLoaded(UM_PlayableScene& scene) {
  CurrentPlayableScene = &scene;
  SetCurrentState(State::Game);
}

void UM_MenuScene::OnMatchEnd(bool exitGame, int /*rank*/) {
  // An end without `exitGame` changes nothing here; the arena stands until a call that has it set.
  if (!exitGame) return;
  if (CurrentPlayableScene) CurrentPlayableScene->Destroy();
  CurrentPlayableScene = nullptr;
  SetCurrentState(State::GameInfo);
}

void UM_MenuScene::ExitFromUM() { Scenes::Load(SceneEnum::Menu, true); }

}  // namespace kolvar
