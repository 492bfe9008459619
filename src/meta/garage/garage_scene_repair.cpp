// The garage tab's body repair: dropped parts put back one by one or all at once.
#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_part.h"
#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/base/lists.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/garage/garage_rigs.h"
#include "meta/garage/garage_scene.h"
#include "meta/garage/garage_ui_repair_button.h"
#include "meta/garage/gs_ui_car_info.h"

namespace kolvar {

namespace {

// How long the sparks of a repair live before they are cleared away.
constexpr float kEffectLife = 2.5f;
constexpr float kListRefreshWait = 1;

int PartPrice() { return NecessaryInfo::Instance->RepairEachBodyPartPrice; }

}  // namespace

void GarageScene::RefreshRepairButton() {
  if (CarInfo) CarInfo->Refresh();
  if (RepairBodyButton && CurrentCar) {
    RepairBodyButton->interactable = !CurrentCar->BodyClass->AllDamagedParts().empty();
  }
}

void GarageScene::OnGoToRepairState() {
  SetCurrentState(State::BodyRepair);
  Refresh_Cars_DamagedParts();
  MyCamera->Active();
  SetCurrentPart(0);
  RefreshMainUI();
}

void GarageScene::Refresh_Cars_DamagedParts() {
  CarParts.clear();
  if (CurrentCar) {
    for (CarPart* part : CurrentCar->BodyClass->AllDamagedParts()) CarParts.emplace_back(part);
  }
  currentIndexPart = static_cast<int>(CarParts.size()) - 1;
}

void GarageScene::SetCurrentPart(int index) {
  if (!HasIndex(CarParts, index) || !CarParts[index]) return;
  currentIndexPart = index;
  if (CarPart* previous = selected_part_.Get()) {
    previous->EndDance();
    previous->Check();
  }
  CarPart& part = *CarParts[index];
  selected_part_ = &part;
  part.GetNode()->SetActive(true);
  part.GoDance(DancePartTime);
  if (CurrentCar) {
    // The rig stands on the far side of whatever it is aimed at, so aim it through the car from
    // the part's side: the player then looks at the part, not at the body in front of it.
    const Vec3 center = CurrentCar->GetNode()->Position();
    MyCamera->SetPosition(2.0f * center - part.GetNode()->Position(), center);
  }

  if (RepairBodyPartButton) RepairBodyPartButton->SetPrice(PartPrice());
  if (UI_RepairPage_RepairButtonText) {
    UI_RepairPage_RepairButtonText->text =
        FillIn(PersianLang::GetText("تعمیر قطعه با * سکه"), PartPrice());
  }
  ShowRepairAllPrice();
  if (UI_RepairPage_PartName) {
    UI_RepairPage_PartName->text = NecessaryInfo::Instance->GetCarPartName(part.MyType);
  }
}

void GarageScene::ShowRepairAllPrice() {
  const int total = static_cast<int>(CarParts.size()) * PartPrice();
  if (RepairAllBodyPartsButton) RepairAllBodyPartsButton->SetPrice(total);
  if (UI_RepairPage_RepairAllButtonText) {
    UI_RepairPage_RepairAllButtonText->text =
        FillIn(PersianLang::GetText("تعمیر همه با * سکه"), total);
  }
}

void GarageScene::OnNextCarClick_Parts() {
  const int count = static_cast<int>(CarParts.size());
  SetCurrentPart(currentIndexPart + 1 < count ? currentIndexPart + 1 : 0);
}

void GarageScene::OnPreviusCarClick_Parts() {
  const int count = static_cast<int>(CarParts.size());
  SetCurrentPart(currentIndexPart - 1 >= 0 ? currentIndexPart - 1 : count - 1);
}

void GarageScene::PutBack(CarPart& part) {
  if (RepairEffect) {
    Node* effect =
        RepairEffect.Instantiate(part.GetNode()->Position(), part.GetNode()->Rotation(), GetNode());
    Asset<Mesh> mesh;
    if (const MeshRenderer* renderer = part.GetNode()->Get<MeshRenderer>()) mesh = renderer->mesh;
    for (ParticleEmitter* emitter : effect->GetAllBelow<ParticleEmitter>()) {
      if (mesh) {
        emitter->shape = ParticleEmitter::Shape::Mesh;
        emitter->shape_mesh = mesh;
      }
      emitter->Play();
    }
    Ref<Node> made = effect;
    Delay(kEffectLife, [made] {
      if (made) made->Destroy();
    });
  }
  part.EndDance();
  part.Repair();
}

void GarageScene::OnRepairPartClick() {
  CarPart* part = selected_part_.Get();
  if (!part) return;
  const int price = PartPrice();
  CoinSystem::Instance->UseCoin(price, true, [this, part, price](bool paid) {
    if (!paid) return;
    EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::Consumable, price,
                                "BodyPart");
    PutBack(*part);
    // Off the list at once, so that neither button can charge for it again while the sparks fly.
    std::erase_if(CarParts, [part](const Ref<CarPart>& listed) { return listed.Get() == part; });
    selected_part_ = nullptr;
    currentIndexPart = -1;
    // The all-parts button reads and charges for what is left, not for what was listed.
    ShowRepairAllPrice();
    RefreshMainUI();
    OnRepairPartClick_wait();
  });
}

void GarageScene::OnRepairAllParts() {
  const int total = static_cast<int>(CarParts.size()) * PartPrice();
  CoinSystem::Instance->UseCoin(total, true, [this, total](bool paid) {
    if (!paid) return;
    EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::Consumable, total,
                                "Body");
    if (CarParts.empty()) return;
    std::vector<Ref<CarPart>> parts = std::move(CarParts);
    CarParts.clear();
    for (const Ref<CarPart>& part : parts) {
      if (part) PutBack(*part);
    }
    selected_part_ = nullptr;
    currentIndexPart = -1;
    ShowRepairAllPrice();
    RefreshMainUI();
    OnRepairPartClick_wait();
  });
}

void GarageScene::OnRepairPartClick_wait() {
  Delay("RepairWait", kListRefreshWait, [this] {
    // The player may have left body repair, or changed car, in the meantime.
    if (state_ != State::BodyRepair) return;
    Refresh_Cars_DamagedParts();
    if (CarParts.empty()) {
      BackToMainState();
    } else {
      SetCurrentPart(0);
    }
  });
}

void GarageScene::BackToMainState() {
  if (CarPart* part = selected_part_.Get()) {
    part->EndDance();
    part->Check();
  }
  selected_part_ = nullptr;
  CancelDelayed("RepairWait");
  RefreshMainUI();
  if (CurrentCar) CurrentCar->BodyClass->SetMaterial(false);
  MyCamera->Deactive();
  SetCurrentState(State::Cars);
}

}  // namespace kolvar
