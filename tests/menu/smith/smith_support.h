#pragma once
// Shared by the blacksmith and dragon cave tests: the bag test bed with the blacksmith and cave
// templates, the screens opened from the hub, and the ingredient picker found by its component.
#include <memory>
#include <string>
#include <vector>

#include "menu/dragons/DragonTemplates.h"
#include "menu/dragons/SystemDragonCave.h"
#include "menu/smith/InfoItemCraftAndHero.h"
#include "menu/smith/RecipeGodItem.h"
#include "menu/smith/SmithTemplates.h"
#include "menu/smith/SystemBagGodItem.h"
#include "menu/smith/SystemCraft.h"
#include "tests/menu/bag/bag_support.h"

namespace smithtest {

class SmithTest : public bagtest::BagTest {
 protected:
  void SetUp() override {
    BagTest::SetUp();
    SmithTemplates::Register();
    DragonTemplates::Register();
    GameManager::key_stage = 23;
    GameManager::totalStoneCraft = 0;
    GameManager::countListItem = 100;
    GameManager::idDragonBattle = 0;
  }
  SystemCraft* OpenCraft() { return Open<SystemCraft>(&MainController::OnclickBlackSmith, HubPaths::kCraft, 0.6f); }
  SystemDragonCave* OpenCave() {
    return Open<SystemDragonCave>(&MainController::OnclickDragonCave, HubPaths::kDragonCave, 0.6f);
  }
  static void UnlockRecipe(int g) { DataController::GetInfoTalentByType(RecipeGodItem::kTalentTree, g)->isUnlock = 1; }
  // An item of ingredient kind k.
  static std::shared_ptr<ItemController> GiveKind(int id, int kind, int colour = 1, int level = 0, int wearer = -1) {
    return Give(id, colour, GameManager::typePieceEquipment[kind], GameManager::classInTypePieceEquipment[kind], level, wearer);
  }
  static RecipeGodItem* Row(SystemCraft* s, int g) {
    for (auto* r : s->gameObject()->GetComponentsInChildren<RecipeGodItem>(true))
      if (r->id == g) return r;
    return nullptr;
  }
  static SystemBagGodItem* Picker() {
    for (auto* p : gk::FindObjectsOfType<SystemBagGodItem>())
      if (!p->gameObject()->IsDestroying()) return p;
    return nullptr;
  }
  // Fills slot j through the picker, as a player taps the slot, a row and select.
  static bool Pick(SystemCraft* s, int slot, const std::shared_ptr<ItemController>& item) {
    s->OnclickPickItemCraft(slot);
    SystemBagGodItem* p = Picker();
    if (p == nullptr) return false;
    p->SetInfoItem(item);
    p->OnclickSelect();
    gk::Engine::StepFrames(1);
    return Picker() == nullptr;
  }
  static bool Shown(const gk::Ref<gk::GameObject>& g) { return g.Get() != nullptr && g->activeSelf(); }
  using BagTest::Shown;
};

}  // namespace smithtest
