/*
 * Tells the engine's content system which fields of the run controller a scene can fill in and
 * which methods it can call by name. ListFields and ListOperations are templates whose bodies
 * exist only here, so the code that instantiates them has to be here too. The long include list
 * supplies the full types of parts that the controller's header merely declares.
 */
#include "car/effects/car_audio.h"
#include "car/effects/car_skid_mark.h"
#include "car/effects/car_smoke.h"
#include "car/effects/car_trigger.h"
#include "car/effects/wheel_smoke.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/render/particle_emitter.h"
#include "run/control/game_play.h"
#include "run/control/game_play_horn.h"
#include "run/control/game_play_slow_camera.h"
#include "run/control/story_day_time.h"
#include "run/hud/extras_pages.h"
#include "run/hud/game_play_ui.h"
#include "run/hud/mirror.h"
#include "run/hud/radio_player.h"
#include "run/hud/weather.h"
#include "run/input/camera_system.h"
#include "run/input/input_manager.h"
#include "run/minigames/mini_games_intro.h"
#include "run/objects/driver_controller.h"
#include "run/objects/eo_ambulance.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_pickups.h"
#include "run/tutorial/tutorial_class.h"
#include "run/world/lines.h"

namespace kolvar {

// A field that is set while the run is going, such as MyCar or MyDriverVoice, is left out on
// purpose of content: it has no value until the set-up provides one.
template <class List>
void GamePlay::ListFields(List& list) {
  // The names in the string and the arguments after it pair up by position. A new field must go
  // into both at the same place, or the ones behind it would be matched to the wrong names.
  // Optional marks parts a scene may lack, which is why code elsewhere tests MySkidMark or
  // LandCarSfx before use; _lines, _Camera, _InputManager, MyCarTrigger and MyDriverController are
  // listed without it.
  list.Add(
      "_lines, _Camera, _InputManager, MyEoManager, MyUI, MyMirror, MyRadioPlayer, _dayTime, "
      "MyWeather, DirtyScreen, CarShadow, SpecialLocks, SpecialsBuyPage, MyCarTrigger, MySkidMark, "
      "MyCarSmoke, MyCarAudio, MyWheelSmoke, MyDriverController, "
      "MyHorn, GP_SlowCamera, SlowCameraObj, SlowCameraBlackPageObj, SlowMotionPos, SpawnCarX, "
      "ObstacleLayer, CurrentControll, GameOverMusicSource, CrashAudioSource, "
      "RepairParticlePrefab, CrashSmokeParticle, EnterPassengerParticlePrefab, "
      "Extras_MoenyParticle, Extras_ExtraSpeedParticle, BumperAudioSource, LandCarSfx, "
      "CarFlyCurve, CarFlyForwardMove, CarFlyCloudParticle, CarFlyCoinCount, MyTutorialClass, "
      "CarFlyCoinPrefab",
      _lines, _Camera, _InputManager, Optional(MyEoManager), Optional(MyUI), Optional(MyMirror),
      Optional(MyRadioPlayer), Optional(_dayTime), Optional(MyWeather), Optional(DirtyScreen),
      Optional(CarShadow), SpecialLocks, Optional(SpecialsBuyPage), MyCarTrigger,
      Optional(MySkidMark), Optional(MyCarSmoke), Optional(MyCarAudio), Optional(MyWheelSmoke),
      MyDriverController, Optional(MyHorn), Optional(GP_SlowCamera), Optional(SlowCameraObj),
      Optional(SlowCameraBlackPageObj), Optional(SlowMotionPos), SpawnCarX, ObstacleLayer,
      CurrentControll, Optional(GameOverMusicSource), Optional(CrashAudioSource),
      Optional(RepairParticlePrefab), Optional(CrashSmokeParticle),
      Optional(EnterPassengerParticlePrefab), Optional(Extras_MoenyParticle),
      Optional(Extras_ExtraSpeedParticle), Optional(BumperAudioSource), Optional(LandCarSfx),
      CarFlyCurve, CarFlyForwardMove, Optional(CarFlyCloudParticle), CarFlyCoinCount,
      Optional(MyTutorialClass), Optional(CarFlyCoinPrefab));
  // The cars that come from behind.
  list.Add("AmbulanceLine", Optional(AmbulanceLine));
  // The stage where the taxi pulls over for a mini-game.
  list.Add("MiniGamesIntro", Optional(MiniGamesIntro));
}

// Nothing in the body itself uses kolvar_list or KolvarSelf, so they are there for the macros to
// pick up. Renaming either would break the expansion.
template <class Self, class List>
void GamePlay::ListOperations(List& kolvar_list) {
  using KolvarSelf = Self;
  // These names are what content refers to, so renaming a method also means changing the content
  // that calls it. Methods with an argument, such as SetCameraLayout with its index and
  // TryAgainFuel_Result with its answer, stand beside those without.
  KOLVAR_RESCAN(KOLVAR_ADD_OPERATIONS(
      GoToDriverMode, ExitDriverMode, GoRefillDriver, ExitRefillDriverMode, OnRefillFuel,
      AcceptSecondChance, RejectSecondChance, TryAgainFuel_Result, GoTryAgainPage, EndSlowMotion,
      OnClickWiper, PlayRadio, StopRadio, SetCameraLayout, Car_GoLeftLine, Car_GoRightLine,
      RepairBody, RefreshCarConsumables, OnExitingGame, OnClick_PlayTutorial))
}

// Placed after both template bodies, so that they are already defined where the component is
// registered.
KOLVAR_COMPONENT(GamePlay, SceneController)

}  // namespace kolvar
