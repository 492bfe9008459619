#pragma once

#include "core/storage/saved.h"
#include "engine/scene/component.h"
#include "run/ports.h"

namespace kolvar {

class Animator;
class Slider;
class Text;

/// Passengers' likes, counted over runs toward a free chest. Each chest raises the next need.
class LikeChest : public Component {
 public:
  /// Before, after, the need, and whether a chest was earned.
  using OnAddLike = Callback<int, int, int, bool>;

  static inline Ref<LikeChest> Instance;

  int MinChestNeed = 20;
  int MaxChestNeed = 100;
  int ChestLikeStep = 10;  ///< Added to the need for each chest already earned.

  Saved<int> Counter{"LikeChestCounter"};
  Saved<int> CurrentLike{"LikeChestCurrentLike"};

  int GetCurrentLikeNeed() const;
  /// At most one chest a call: likes beyond the need are dropped.
  void AddLike(int like, const OnAddLike& end);

  KOLVAR_FIELDS(MinChestNeed, MaxChestNeed, ChestLikeStep)

 private:
  void OnCreate() override { Instance = this; }
};

/// The like chest's bar on the run's last page, which fills from the old count to the new.
class LikeChest_Page : public Component, public LikeChestPort {
 public:
  Ref<Node> Page;
  Ref<Text> CounterText;
  Ref<Slider> MySlider;
  Ref<Animator> HandlerAnimator;  ///< Bool "Dance".
  Ref<Node> FillParticle;
  Ref<Node> DonePage;
  float WaitTime = 0.5f;
  float TimeToFill = 1;

  void Active(int like) override;
  void Deactive() override;

  KOLVAR_FIELDS(Page, CounterText, MySlider, HandlerAnimator, FillParticle, DonePage, WaitTime,
                TimeToFill)
  KOLVAR_OPERATIONS(Active, Deactive)

 private:
  void OnCreate() override { LikeChestPort::Attached = this; }
  void OnFrame() override;
  void Show(float count);

  int last_ = 0;
  int current_ = 0;
  int need_ = 1;
  bool done_ = false;
  bool filling_ = false;
  float elapsed_ = 0;
};

}  // namespace kolvar
