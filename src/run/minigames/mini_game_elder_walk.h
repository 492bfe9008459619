#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/physics/contact.h"
#include "run/minigames/additive_system.h"

namespace kolvar {

class Animator;
class GroundPiece;
class Material;
class MeshRenderer;
class ParticleEmitter;
class SoundClip;
class SoundSource;
class MiniGame_ElderWalk_Car;
class MiniGame_ElderWalk_Npc;

/// Helping an elder across a busy road: the player holds left or right to walk the pair over the
/// lanes while cars come down them. A car that touches the driver sends the pair back to the
/// kerb; the far kerb wins. The road runs along z, its lanes lie at fixed x, and every position
/// is in the mini-game's own space.
class MiniGame_ElderWalk : public Additive::AdditiveBase {
 public:
  enum class State { None, Controll, Escape, Win };

  // Walking.
  Ref<Node> DriverParent;  ///< The pair, which walks.
  Ref<Node> DriverObj;     ///< Holds the driver's figure; hidden while he is sent back.
  Ref<Node> DriverSpawnPoint;
  float MinDriverX = -9, MaxDriverX = 4;
  float MoveSpeed = 2.2f;  ///< Units a second.

  // Camera.
  Ref<Node> CamTransform;
  Ref<Animator> MyCameraAnimator;  ///< Bool "Show".
  float OffsetCamera = 1;          ///< How far the pair may stray before the camera follows.
  float CameraFollowSpeed = 2;

  // Traffic.
  std::vector<Ref<MiniGame_ElderWalk_Car>> Cars;
  std::vector<float> LinesX;
  float CarSpawnZ = 45;
  float MinTimeToMakeCar = 1, MaxTimeToMakeCar = 2.5f;

  // Talk.
  float MinTimeToTalk = 6, MaxTimeToTalk = 10;

  std::vector<Ref<MiniGame_ElderWalk_Npc>> Npcs;

  // Effects.
  Ref<SoundSource> PoofSfx, WinSfx;
  Ref<Node> SmokeParticleObj;
  Ref<ParticleEmitter> SmokeParticleTr;
  Ref<Node> DriverPariclePos;
  std::vector<Ref<Node>> WinDeactiveObj;  ///< Switched off on a win.
  std::vector<Ref<GroundPiece>> RoadClasses;

  State CurrentState = State::None;
  Ref<MiniGame_ElderWalk_Npc> CurrentNpc;
  Ref<Node> MyDriver;  ///< The driver's figure, made at the start.

  void Init() override;
  void Show() override;
  void OnLeftClick(bool is_down) { isLeft = is_down; }
  void OnRightClick(bool is_down) { isRight = is_down; }
  /// Hit by a car: a puff, and the pair is back at the start.
  void ResetPos();
  void Win();

  KOLVAR_FIELDS(DriverParent, DriverObj, DriverSpawnPoint, MinDriverX, MaxDriverX, MoveSpeed,
                CamTransform, MyCameraAnimator, OffsetCamera, CameraFollowSpeed, Cars, LinesX,
                CarSpawnZ, MinTimeToMakeCar, MaxTimeToMakeCar, MinTimeToTalk, MaxTimeToTalk, Npcs,
                PoofSfx, WinSfx, SmokeParticleObj, SmokeParticleTr, DriverPariclePos,
                WinDeactiveObj, RoadClasses, CurrentState)
  KOLVAR_OPERATIONS(OnLeftClick, OnRightClick)

  /// Chooses the elder, seldom the one of last time, and remembers the choice on the device.
  void ChooseNpc();
  /// The first free car down a lane other than the last one's; none when all are out.
  void MakeCar();

 private:
  /// How many draws in all a pedestrian or a lane gets before the repeat stands or nothing comes.
  static constexpr int kNpcDraws = 12;
  static constexpr int kLaneDraws = 51;
  static constexpr float kSecondCarChance = 0.3f;
  static constexpr float kFirstTalk = 6;
  static constexpr float kCanvasDelay = 1.5f;
  static constexpr float kMovedX = 0.01f;

  void OnStart() override;
  void OnFrame() override;
  Sequence SendBack();
  void Walk(float direction);

  Vec3 driverStartPos{0};
  Vec3 lastPos{0};
  bool isLeft = false, isRight = false;
  float currentTimeToMake = 0;
  float lastTimeToMake = 0;
  bool buildCar = false;
  int last_lane_ = -1;
  float LastTimeTalk = 0, NextTimeTalk = 0;
  bool isFirstTimeIsDone = false;
};

/// A car down one lane of the elder's road.
class MiniGame_ElderWalk_Car : public Component {
 public:
  Ref<Node> MyTransform;
  float Speed = 9;   ///< Units a second, along its own z.
  float EndX = -12;  ///< It leaves below this z.
  std::vector<Ref<MeshRenderer>> MyMeshs;
  std::vector<Asset<Material>> Materials;  ///< Paints, one drawn for each trip.
  std::vector<Asset<SoundClip>> Clips;     ///< Engine sounds.
  Ref<SoundSource> MyAudioSource;

  void SetRandomMaterial();
  /// Down the lane at x from the far end.
  void Send(float x, float z);

  KOLVAR_FIELDS(MyTransform, Speed, EndX, MyMeshs, Materials, Clips, MyAudioSource)

 private:
  void OnFrame() override;
};

/// The elder being helped across.
class MiniGame_ElderWalk_Npc : public Component {
 public:
  std::string Name;
  Ref<Animator> MyAnimator;  ///< Bool "Walk".
  Ref<SoundSource> MyAudioSource;
  std::vector<Asset<SoundClip>> AskDialogues, ThanksDialogues;

  void Ask();
  /// `done` runs once the thanks have been said.
  void Thank(Callback<> done);

  KOLVAR_FIELDS(Name, MyAnimator, MyAudioSource, AskDialogues, ThanksDialogues)

 private:
  void OnFrame() override;
  void Say(const std::vector<Asset<SoundClip>>& clips);

  Callback<> thanks_done_;
  bool thanking_ = false;
};

/// The driver's feelers: a car sends the pair back, the far kerb wins.
class MiniGame_ElderWalk_Driver : public Component, public ContactListener {
 public:
  Ref<MiniGame_ElderWalk> Parent;

  KOLVAR_FIELDS(Parent)

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kolvar
