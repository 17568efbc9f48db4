/*
 * Gives the bag tests a known start and short ways to act on the screens and read them. SetUp
 * zeroes the counters the tests compare, Give puts items into the global bag, and the Open calls
 * press the real hub button and return the screen's component. Cells and CellNamed then read the
 * lists the screen built. A screen lists what exists when it opens, so items are given first; a
 * test that adds one later has to rebuild the list with InstanceItem.
 */
#pragma once
// Shared by the bag, piece-bag and library tests: the hero test bed (shipped tables and terms) with
// the bag templates, items made from real definitions, and the screens opened from the hub.
#include <memory>
#include <string>
#include <vector>

#include "menu/bag/BagTemplates.h"
#include "menu/bag/SystemBagController.h"
#include "menu/library/SystemLbr.h"
#include "menu/pieces/SystemPiece.h"
#include "tests/menu/heroes/hero_support.h"

namespace bagtest {

class BagTest : public herotest::HeroScreenTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that nothing it does can overwrite the values set below.
    HeroScreenTest::SetUp();
    BagTemplates::Register();
    for (int& m : GameManager::materialItemUpgrade) m = 0;
    for (int& m : GameManager::toolGame) m = 0;
    for (int& p : GameManager::pieceEquipment) p = 0;
    GameManager::totalMedal = GameManager::totalKeySummon = GameManager::totalTicketLuckyWheel = 0;
    GameManager::totalTicketRaid = GameManager::totalPointTalent = 0;
    GameManager::totalSlotBag = 50;
  }

  // An item of a real definition, appended to the bag.
  static std::shared_ptr<ItemController> Give(int id, int colour, int type = 0, int classInType = 0, int level = 0,
                                              int wearer = -1, int awake = 0) {
    auto info = DataController::GetInfoItemByType(type, classInType, level);
    // An expectation and not an assertion, because gtest's ASSERT macros need a function returning
    // void; the null check below keeps the call going.
    EXPECT_NE(info, nullptr) << type << "," << classInType << "," << level;
    // The wearer fills both hero arguments; -1 stands for an item that nobody wears.
    auto item = ItemController::Create(id, type, classInType, level, colour, wearer, wearer, 0,
                                       info != nullptr ? info->nameImage : "", 0, 1, 2, awake);
    DataController::ItemBags.push_back(item);
    return item;
  }

  template <class Screen>
  Screen* Open(void (MainController::*button)(), const char* path, float seconds = 0.1f) {
    // The hub is made on demand and reused, so one test can open a screen several times.
    if (hub_.Get() == nullptr) Hub();
    (hub_.Get()->*button)();
    gk::Engine::StepSeconds(seconds);
    gk::GameObject* go = hub_->OpenScreenAt(path);
    // Null if the screen is not at that path or lacks the component, so callers assert on the
    // result first.
    return go != nullptr ? go->GetComponent<Screen>() : nullptr;
  }
  SystemBagController* OpenBag() { return Open<SystemBagController>(&MainController::OnclickBag, HubPaths::kBag); }
  SystemPiece* OpenPieces() { return Open<SystemPiece>(&MainController::OnclickSoulHeroBag, HubPaths::kPiece); }
  SystemLbr* OpenLibrary() { return Open<SystemLbr>(&MainController::OnclickLibrary, HubPaths::kLibrary, 0.6f); }

  // Names of the live children of a list, top to bottom.
  static std::vector<std::string> Cells(const gk::Ref<gk::GameObject>& content) {
    // A destroyed cell hangs on under its parent for a while, so cells being destroyed are
    // skipped; otherwise a rebuilt list would show old and new together.
    std::vector<std::string> names;
    gk::Transform& t = content->transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (!t.GetChild(i)->gameObject()->IsDestroying()) names.push_back(t.GetChild(i)->gameObject()->name);
    return names;
  }
  template <class Cell>
  static Cell* CellNamed(const gk::Ref<gk::GameObject>& content, const std::string& name) {
    gk::Transform& t = content->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      gk::GameObject* c = t.GetChild(i)->gameObject();
      if (c->name == name && !c->IsDestroying()) return c->GetComponent<Cell>();
    }
    return nullptr;
  }
  // A missing text counts as hidden. Only the object's own flag is read, not those of its parents.
  static bool Shown(const gk::Text* t) { return t != nullptr && t->gameObject()->activeSelf(); }
};

}  // namespace bagtest
