/*
 * Runs the city map: buttons for the points, pages that float over the chosen one, and a city
 * scene loaded behind clouds. Active starts the load; the city then calls OnLoadCity, which gives
 * its camera to the pages and parts the clouds, and EndCloudHide asks for the first point. From
 * there SetCurrentPoint keeps page, camera target, buttons and counter in step. One index runs
 * through Neighborhoods first and Missions after them.
 */
#include "meta/menu/menu_ui_city.h"

#include "core/boot/main_manager.h"
#include "core/boot/main_music.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/menu/menu.h"
#include "meta/menu/menu_city_scene.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu_UI_City_PointButton)
KOLVAR_COMPONENT(Menu_UI_City_PointPage)
KOLVAR_COMPONENT(Menu_UI_City)

// --- A point's button
// ------------------------------------------------------------------------------

void Menu_UI_City_PointButton::Init(Menu_UI_City& parent, const std::string& name, int index) {
  Parent = &parent;
  id = index;
  MyText->text = name;
}

void Menu_UI_City_PointButton::Refresh(int selected_id) {
  MyImage->color = selected_id == id ? SelectedColor : NormalColor;
}

void Menu_UI_City_PointButton::OnClick() {
  if (Parent) Parent->SetCurrentPoint(id);
}

// --- The floating page ---------------------------------------------------------------------------

void Menu_UI_City_PointPage::Init(Menu_UI_City& parent, Canvas* canvas, Camera* camera) {
  Parent = &parent;
  MyCanvas = canvas;
  MyCamera = camera;
}

void Menu_UI_City_PointPage::Active(int id, Vec3 position, const std::string& title,
                                    const std::string& desc, Color color) {
  ID = id;
  Target = position;
  TitleText->text = title;
  DescText->text = desc;
  // Placed before the node is switched on, so the page does not first appear over its previous
  // point.
  if (MyCamera) GetNode()->SetPosition(worldToUISpace(MyCanvas.Get(), *MyCamera, Target));
  PageImageBase->color = color;
  GetNode()->SetActive(true);
}

// The node stays active until the animation calls OnAnimHideEnd, so GetFreePage passes over a page
// that is still hiding. ID is cleared at once, so a click during the hide selects no point.
void Menu_UI_City_PointPage::Deactive() {
  ID = -1;
  MyAnimator->SetBool("Hide", true);
}

void Menu_UI_City_PointPage::OnClickSelect() {
  if (Parent) Parent->OnClickSelect(ID);
}

Vec3 Menu_UI_City_PointPage::worldToUISpace(const Canvas* /*canvas*/, const Camera& camera,
                                            Vec3 world) {
  // Below a canvas, world positions are the screen's pixels.
  const Vec3 screen = camera.WorldToScreen(world);
  return Vec3(screen.x, screen.y, 0);
}

// The city's camera glides in OnFrame, so the page is placed again after it to stay over its
// point.
void Menu_UI_City_PointPage::OnLateFrame() {
  if (MyCanvas && MyCamera) {
    GetNode()->SetPosition(worldToUISpace(MyCanvas.Get(), *MyCamera, Target));
  }
}

// --- The map
// ---------------------------------------------------------------------------------------

void Menu_UI_City::Active() {
  Page->SetActive(true);
  CloudsObj->SetActive(true);
  const std::vector<Points> points = GetPoints();
  for (int i = 0; i < std::ssize(points); ++i) {
    // The ids follow the order of GetPoints: with 4 neighborhoods and 2 missions, the first
    // mission gets id 4.
    points[i].PointButton->Init(*this, points[i].Name, i);
  }
  SceneLoader::LoadAdditive(CityName);
}

void Menu_UI_City::Deactive() {
  Page->SetActive(false);
  // The clouds may still be parting over a city that is about to go.
  CancelDelayed("EndCloudHide");
  if (City) {
    City->Destroy();
    City = nullptr;
  }
}

void Menu_UI_City::OnLoadCity(Menu_CityScene& city) {
  City = &city;
  for (const auto& page : Pages) page->Init(*this, MyCanvas.Get(), city.MyCamera.Get());
  CloudsAnimator->SetTrigger("Hide");
  // The first point waits until the clouds have had their time to part; Deactive cancels this by
  // the same name.
  Delay("EndCloudHide", kCloudHideTime, [this] { EndCloudHide(); });
}

std::vector<Menu_UI_City::Points> Menu_UI_City::GetPoints() const {
  std::vector<Points> points = Neighborhoods;
  points.insert(points.end(), Missions.begin(), Missions.end());
  return points;
}

// Gives null when all pages are showing or still hiding. SetCurrentPoint then selects the point
// without a page.
Menu_UI_City_PointPage* Menu_UI_City::GetFreePage() const {
  for (const auto& page : Pages) {
    if (!page->GetNode()->IsActive()) return page.Get();
  }
  return nullptr;
}

void Menu_UI_City::EndCloudHide() {
  if (!City) return;
  CloudsObj->SetActive(false);
  SetCurrentPoint(0);
}

void Menu_UI_City::SetCurrentPoint(int index) {
  // Without this, choosing the same point again would hide its page and open another over the same
  // place.
  if (index == CurrentPoint) return;
  if (CurrentPage) CurrentPage->Deactive();

  const std::vector<Points> points = GetPoints();
  CurrentPoint = index;
  // The page just told to hide is still active, so the new point gets a different one and the two
  // can overlap.
  CurrentPage = GetFreePage();
  // An index outside the list opens no page and leaves the camera's target alone; only the buttons
  // and the counter follow.
  if (!HasIndex(points, index)) return RefreshUI();

  const Points& point = points[index];
  if (CurrentPage) {
    CurrentPage->Active(CurrentPoint, point.Point, point.Name, point.Desc, point.PageColor);
  }
  if (City) City->SetTarget(point.Point);
  RefreshUI();
}

void Menu_UI_City::RefreshUI() {
  for (const Points& point : GetPoints()) point.PointButton->Refresh(CurrentPoint);
  // The index starts at 0, so the first of 6 points reads 1/6, and 0/6 means none is chosen.
  PointCountText->text = std::to_string(CurrentPoint + 1) + "/" + std::to_string(PointCount());
}

void Menu_UI_City::OnClick_NextPoint() {
  MainMusic::Instance->Click();
  // Wraps round: of 6 points, 5 leads to 0. From -1, with nothing chosen, it also goes to 0.
  SetCurrentPoint(CurrentPoint < PointCount() - 1 ? CurrentPoint + 1 : 0);
}

void Menu_UI_City::OnClick_PreviusPoint() {
  MainMusic::Instance->Click();
  // Both 0 and -1 lead to the last point, which is 5 of 6.
  SetCurrentPoint(CurrentPoint > 0 ? CurrentPoint - 1 : PointCount() - 1);
}

void Menu_UI_City::OnBackClick() {
  MainMusic::Instance->Click();
  if (Menu::Instance) Menu::Instance->SetCurrentPage(Menu::Pages::Main);
}

void Menu_UI_City::OnClickSelect(int id) {
  MainMusic::Instance->Click();
  // Missions have ids past the neighborhoods, so selecting one ends here after the click sound, as
  // does the -1 of a hiding page.
  if (!HasIndex(Neighborhoods, id)) return;
  // Set before the load, because LoadMainStore is not told which point was picked.
  MainManager::Instance->SetCityPoint(Neighborhoods[id]);
  MainManager::Instance->LoadMainStore(1);
}

}  // namespace kolvar
