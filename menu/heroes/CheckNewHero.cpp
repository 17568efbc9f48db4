/*
 * Turns the stage index carried by a bus event into owned hero records. Listen makes one lasting
 * object, which listens while enabled; OnStageBattle passes the index to CheckUnlockHero, which
 * walks the table and leaves each record in heroInfo for UnlockHero.
 */
#include "menu/heroes/CheckNewHero.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "state/DataController.h"

gk::Ref<CheckNewHero> CheckNewHero::Instance;

const std::vector<CheckNewHero::Row>& CheckNewHero::Table() {
  // Built once, on the first call. The first row reads: stage 1 unlocks forms 3_0_0 and 3_2_1.
  static const std::vector<Row> rows = {
      {1, {{3, 0, 0}, {3, 2, 1}}}, {2, {{3, 0, 1}}},  {3, {{3, 1, 1}}},  {4, {{0, 3, 2}, {0, 3, 1}}},
      {5, {{4, 0, 1}, {4, 0, 0}}}, {6, {{0, 1, 1}}},  {9, {{1, 3, 1}}},  {10, {{4, 3, 1}}},
      {11, {{0, 4, 2}}},           {12, {{1, 1, 1}}}, {14, {{4, 1, 1}}}, {16, {{3, 4, 1}}},
      {18, {{2, 3, 1}}},           {19, {{1, 4, 1}}}, {29, {{2, 1, 2}}}, {35, {{3, 2, 2}}},
  };
  return rows;
}

void CheckNewHero::CheckUnlockHero(int stage) {
  for (const Row& row : Table()) {
    if (row.stage != stage) continue;
    for (const Form& f : row.forms) {
      heroInfo = DataController::GetInfoHeroByType(f.typeClass, f.typeInClass, f.tier);
      if (heroInfo == nullptr) {
        gk::LogError("Hero unlock: no hero record " + std::to_string(f.typeClass) + "_" + std::to_string(f.typeInClass) +
                     "_" + std::to_string(f.tier) + " for stage " + std::to_string(stage));
        // A missing record skips only its own form; the rest of the row is still unlocked.
        continue;
      }
      UnlockHero();
    }
  }
  heroInfo.reset();
}

void CheckNewHero::UnlockHero() {
  if (heroInfo != nullptr && heroInfo->isUnlock == 0) heroInfo->isUnlock = 1;
}

void CheckNewHero::Listen() {
  // An instance already being destroyed does not count, so a new listener can take its place.
  if (Instance.Get() != nullptr && !Instance->gameObject()->IsDestroying()) return;
  gk::GameObject* go = gk::GameObject::Create("CheckNewHero");
  gk::DontDestroyOnLoad(go);
  Instance = go->AddComponent<CheckNewHero>();
}

void CheckNewHero::OnEnable() { EventManager::RegisterListener(kEventKey, this, &CheckNewHero::OnStageBattle); }

void CheckNewHero::OnDisable() { EventManager::RemoveListener(kEventKey, this, &CheckNewHero::OnStageBattle); }

void CheckNewHero::OnStageBattle(const EventParam& p) { CheckUnlockHero(p.data.ToInt()); }
