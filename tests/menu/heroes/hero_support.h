#pragma once
// Shared by the hero-screen tests: the hub test bed with the shipped CSV tables, the hero-screen
// templates, and helpers that open the list, a hero's detail and read what they show.
#include <filesystem>
#include <map>
#include <string>

#include "menu/heroes/HeroEffects.h"
#include "menu/heroes/HeroPaths.h"
#include "menu/heroes/HeroRules.h"
#include "menu/heroes/HeroTemplates.h"
#include "menu/items/ItemStatLines.h"
#include "platform/render/SpriteCatalogue.h"
#include "menu/heroes/InfoHero.h"
#include "menu/heroes/SystemHeroController.h"
#include "menu/items/ItemEquipHero.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Paths.h"
#include "state/stats/SetDataHeroes.h"
#include "platform/core/Resources.h"
#include "state/events/EventManager.h"
#include "state/scenes/TitleStartup.h"
#include "state/tables/CSVReader.h"
#include "tests/menu/hub_support.h"

namespace herotest {

class HeroScreenTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    LoadShippedTables();
    HeroTemplates::Register();
    Zero();
  }

  // No currencies, materials or souls, so that a test gives exactly what it means to.
  static void Zero() {
    GameManager::totalCoin = GameManager::totalGem = GameManager::totalSoulStone = GameManager::totalBookSkills = 0;
    for (int& m : GameManager::materialClass) m = 0;
    for (int& m : GameManager::materialLevelUp) m = 0;
    for (auto& h : DataController::ListHeroInfo) h->soul = 0;
    DataController::ItemBags.clear();
  }
  static std::shared_ptr<HeroInfo> Hero(int c, int k, int t) { return DataController::GetInfoHeroByType(c, k, t); }

  // The price of a level-up at level L for the warrior's stat row, given in full.
  static void GiveLevelUpPrice(const HeroInfo& h) {
    auto stat = DataController::GetStatHeroByType(h.typeClass, h.typeInClass, h.tier, h.star);
    const auto p = HeroRules::LevelUpPrice(h.level, *stat);
    GameManager::materialClass[p.classMaterial] = p.classAmount;
    GameManager::materialLevelUp[p.materialId] = p.materialAmount;
    GameManager::totalCoin = p.coins;
  }

  // The hero list opened from the hub's hero button, slid in.
  SystemHeroController* OpenList() {
    if (hub_.Get() == nullptr) Hub();
    hub_->OnclickHero();
    gk::Engine::StepSeconds(0.6f);
    gk::GameObject* go = hub_->OpenScreenAt(HubPaths::kHero);
    return go != nullptr ? go->GetComponent<SystemHeroController>() : nullptr;
  }
  static ButtonHeroController* Card(SystemHeroController* list, int c, int k, int t) {
    for (auto* card : list->gameObject()->GetComponentsInChildren<ButtonHeroController>(true))
      if (card->typeClass == c && card->typeInClass == k && card->tier == t) return card;
    return nullptr;
  }
  // The detail open under the list's point, or nullptr.
  InfoHero* Detail() const {
    for (auto* info : gk::FindObjectsOfType<InfoHero>())
      if (!info->gameObject()->IsDestroying()) return info;
    return nullptr;
  }
  InfoHero* OpenDetail(SystemHeroController* list, int c, int k, int t) {
    ButtonHeroController* card = Card(list, c, k, t);
    if (card == nullptr) return nullptr;
    card->OnclickMySeft();
    gk::Engine::StepFrames(1);
    return Detail();
  }
  static bool On(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }
  static std::string Text(const gk::Ref<gk::Text>& t) { return t.Get() != nullptr ? t->text : std::string(); }

  static void CountMissions() {
    missions_.clear();
    for (const char* key : {"MissionSystem", "MissionNewbie"}) {
      EventManager::RemoveListener(key, &missions_, key);
      EventManager::RegisterListener(key, &missions_, key, [key](const EventParam& p) {
        missions_[std::string(key) + ":" + p.data.ToString()] += p.data2.ToInt();
      });
    }
  }
  static int Mission(const std::string& key, int id) { return missions_[key + ":" + std::to_string(id)]; }
  static inline std::map<std::string, int> missions_;
};

}  // namespace herotest
