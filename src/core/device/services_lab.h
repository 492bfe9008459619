#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Text;
class VideoClip;

/// A developers' page with a button for each of the phone's and the server's services, which
/// says on it how each one answered.
class ServicesLab : public Component {
 public:
  Ref<Text> Status;
  Asset<VideoClip> Film;

  void ShowAdvert();
  void ShowRewardedAdvert();
  void ShareScreen();
  void Notify();
  void PlayFilm();
  void PlayFilmToTheEnd();
  void Connect();

  KOLVAR_FIELDS(Status, Film)
  KOLVAR_OPERATIONS(ShowAdvert, ShowRewardedAdvert, ShareScreen, Notify, PlayFilm, PlayFilmToTheEnd,
                    Connect)

 private:
  /// Persian in reading order.
  void Say(const std::string& words);
};

}  // namespace kolvar
