#pragma once

#include <string>
#include <vector>

#include "core/boot/city_point.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Camera;
class Canvas;
class Image;
class Menu_CityScene;
class Text;
class Menu_UI_City;

/// The button of one city point.
class Menu_UI_City_PointButton : public Component {
 public:
  Ref<Image> MyImage;
  Ref<Text> MyText;
  Color SelectedColor;
  Color NormalColor;

  Ref<Menu_UI_City> Parent;
  int id = -1;

  void Init(Menu_UI_City& parent, const std::string& name, int index);
  void Refresh(int selected_id);
  void OnClick();

  KOLVAR_FIELDS(MyImage, MyText, SelectedColor, NormalColor)
  KOLVAR_OPERATIONS(OnClick)
};

/// The page that floats over the chosen point in the city.
class Menu_UI_City_PointPage : public Component {
 public:
  Ref<Animator> MyAnimator;  ///< Bool "Hide"; the hide's end calls `OnAnimHideEnd`.
  Ref<Image> PageImageBase;
  Ref<Text> TitleText;
  Ref<Text> DescText;

  Ref<Menu_UI_City> Parent;
  int ID = -1;  ///< -1 while it hides.
  Ref<Canvas> MyCanvas;
  Ref<Camera> MyCamera;
  Vec3 Target{0};

  void Init(Menu_UI_City& parent, Canvas* canvas, Camera* camera);
  void Active(int id, Vec3 position, const std::string& title, const std::string& desc,
              Color color);
  void Deactive();
  void OnAnimHideEnd() { GetNode()->SetActive(false); }
  void OnClickSelect();

  /// Where on the canvas a thing at `world` appears, as the camera sees it.
  static Vec3 worldToUISpace(const Canvas* canvas, const Camera& camera, Vec3 world);

  KOLVAR_FIELDS(MyAnimator, PageImageBase, TitleText, DescText)
  KOLVAR_OPERATIONS(OnAnimHideEnd, OnClickSelect)

 private:
  void OnLateFrame() override;
};

/// The city map: a small 3D city under the menu, with a button for each place a run can start.
class Menu_UI_City : public Component {
 public:
  struct Points : CityPoint {
    Ref<Menu_UI_City_PointButton> PointButton;

    KOLVAR_FIELDS(Name, EventName, MapSceneName, Point, Desc, MinimumCarClass, PointButton,
                  PageColor, TripMoneyRatio)
  };

  static constexpr float kCloudHideTime = 1;

  Ref<Node> Page;
  Ref<Node> CloudsObj;
  Ref<Animator> CloudsAnimator;  ///< Trigger "Hide".
  std::string CityName;
  Ref<Canvas> MyCanvas;
  Ref<Text> PointCountText;
  std::vector<Ref<Menu_UI_City_PointPage>> Pages;
  std::vector<Points> Neighborhoods;
  std::vector<Points> Missions;

  Ref<Menu_CityScene> City;
  int CurrentPoint = -1;
  Ref<Menu_UI_City_PointPage> CurrentPage;

  void Active();
  void Deactive();
  void OnLoadCity(Menu_CityScene& city);
  std::vector<Points> GetPoints() const;
  Menu_UI_City_PointPage* GetFreePage() const;
  void SetCurrentPoint(int index);
  void RefreshUI();
  void EndCloudHide();

  void OnClick_NextPoint();
  void OnClick_PreviusPoint();
  void OnBackClick();
  void OnClickSelect(int id);

  KOLVAR_FIELDS(Page, CloudsObj, CloudsAnimator, CityName, MyCanvas, PointCountText, Pages,
                Neighborhoods, Missions)
  KOLVAR_OPERATIONS(Active, Deactive, EndCloudHide, OnClick_NextPoint, OnClick_PreviusPoint,
                    OnBackClick)

 private:
  int PointCount() const { return static_cast<int>(Neighborhoods.size() + Missions.size()); }
};

}  // namespace kolvar
