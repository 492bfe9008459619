#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/ui/window_base.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"

namespace kolvar {

class Image;
class Rect;
class Sprite;
class Text;

/// A level title, and the experience at which it is reached.
struct NickName {
  std::string title;  ///< Shaped.
  int points = 0;     ///< Experience is never reset, so this grows from title to title.

  KOLVAR_FIELDS(title, points)
};

/// The level titles. The player's level is a saved position among them, raised one at a time by
/// the level-up window.
class NickNameSettings : public Component {
 public:
  static inline Ref<NickNameSettings> Instance;

  int firstLevelUpPoints = 100;  ///< For the authoring tools.
  std::vector<NickName> nicknames;
  NickName lastNickname;  ///< What lies beyond the last title; its points are out of reach.

  /// The saved level, kept inside the list in case the list was shortened.
  int Level() const;
  const NickName& CurrentNickname() const;
  const NickName& NextNickname() const;
  /// -1 on the last title.
  int PointsNeededToNextNickname() const;
  bool IsLastLevel() const;

  // Authoring tools.
  /// Spaces the points out: each step `firstLevelUpPoints` and 2 more than the one before.
  void calculate();
  /// One title to a line, in reading order; each step half as long again as the one before.
  void import(const std::filesystem::path& file);

  void CheckContent() override;

  KOLVAR_FIELDS(firstLevelUpPoints, nicknames, lastNickname)

 private:
  void OnCreate() override { Instance = this; }
};

/// Shows the title just reached, with the passenger who joins the streets at that level, and
/// raises the saved level as it opens.
class NewNicknameWindow : public WindowBase {
 public:
  struct PasserClassLevel {
    std::string Name;
    Asset<Sprite> MySprite;
    int MinLevel = 0;  ///< The level at which this passenger first waits by the road.

    KOLVAR_FIELDS(Name, MySprite, MinLevel)
  };

  Ref<Text> nicknameText;
  Ref<Image> PassengerImg;
  Ref<Rect> RTPos;  ///< The title, moved aside to make room for a passenger.
  Ref<Node> NewPassengerObj;
  Vec2 DefultPos{0};
  Vec2 NewPassengerPos{0};
  std::vector<PasserClassLevel> Passengers;

  // Bound by its own name from the page's close button; it overrides nothing.
  void CloseButton_Click2() { Deactivate(); }  // NOLINT(bugprone-virtual-near-miss)

  KOLVAR_FIELDS(nicknameText, PassengerImg, RTPos, NewPassengerObj, DefultPos, NewPassengerPos,
                Passengers)
  KOLVAR_OPERATIONS(CloseButton_Click2)

 protected:
  void Activating() override;
  void Deactivated() override { OnClose.Raise(); }
};

}  // namespace kolvar
