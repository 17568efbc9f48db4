/*
 * Fills DataController's static lists and sends the player out of the title scene. CopyCsvRows
 * turns the rows held by CSVReader into definition records, while CreateDefaultRecords and
 * AppendSystemMissions add only what the player lists lack, so records already there survive.
 * CheckLanguage and StartRouting work on GameManager's static fields instead, reading the stored
 * state and leaving values behind for the next scene. CSVReader's tables must be filled before the
 * two functions that walk them, since an empty table simply adds nothing.
 */
#include "state/scenes/TitleStartup.h"

#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/tables/CSVReader.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/save/StoredRanges.h"
#include "state/scenes/StateScenes.h"

// Appends without clearing or looking for existing records, so a second call would double every
// definition list.
void TitleStartup::CopyCsvRows() {
  for (const auto& r : CSVReader::dataStage)
    DataController::ListStageInfo.push_back(StageInfo::Create(r.id, r.way, r.wave, r.gold, r.extension));
  for (const auto& r : CSVReader::dataHeroes)
    DataController::ListHeroStat.push_back(HeroStat::Create(r.id, r.typeclass, r.typeinclass, r.tier, r.star, r.attack,
                                                            r.hp, r.armor, r.attackspeed, r.range, r.crit,
                                                            r.critdamage, r.reducedamage, r.iattack, r.ihp,
                                                            r.classmaterial));
  for (const auto& r : CSVReader::dataDragons)
    DataController::ListDragonStat.push_back(
        DragonStat::Create(r.id, r.type, r.star, r.attack, r.hp, r.attackspeed, r.range, r.iattack, r.ihp));
  for (const auto& r : CSVReader::dataSkills)
    DataController::ListHeroSkill.push_back(HeroSkill::Create(
        r.id, r.typeclass, r.typeinclass, r.idskill, r.statlevel0, r.statlevel1, r.statlevel2, r.statlevel3,
        r.statlevel4, r.statlevel5, r.statlevel6, r.statlevel7, r.statlevel8, r.statlevel9, r.statlevel10));
  for (const auto& r : CSVReader::dataItems)
    DataController::ListItemInfo.push_back(ItemInfo::Create(
        r.id, r.type, r.classInType, r.levelID, r.required, r.nameImage, r.strength, r.agile, r.intelligent, r.hp,
        r.attack, r.armor, r.range, r.dodge, r.crit, r.critdamage, r.attackspeed, r.strengthSub, r.agileSub,
        r.intelligentSub, r.hpSub, r.attackSub, r.armorSub, r.critSub));
}

namespace {

// All or nothing: a list holding even one record is left as it is, even when it is shorter than
// count. An empty list gets ids 0 to count - 1 with the other values at zero.
void Missions(RecordList<MissionMain>& list, int count) {
  if (!list.empty()) return;
  for (int i = 0; i < count; ++i) list.push_back(MissionMain::Create(i, 0, 0, 0));
}

// Also mends a list whose records match no hero form: those are dropped and the forms come back.
void DefaultHeroes() { StoredRanges::RepairHeroForms(DataController::ListHeroInfo, "Start-up"); }

void DefaultDragons() {
  auto& list = DataController::ListDragonInfo;
  if (!list.empty()) return;
  // Ids 0 to 4; the last value is 1 for dragon 0 alone and 0 for the other four.
  for (int i = 0; i < 5; ++i) list.push_back(DragonInfo::Create(i, i, 0, 0, 0, 0, i == 0 ? 1 : 0));
}

struct TalentTree {
  int firstId;
  int count;
};
// Each firstId is the sum of the counts before it: 0, 9, 9+13=22, 22+6=28, 28+9=37, which ends at
// 47 talents. Changing a count shifts the ids of every later tree.
constexpr TalentTree kTrees[] = {{0, 9}, {9, 13}, {22, 6}, {28, 9}, {37, 10}};

}  // namespace

void TitleStartup::ApplyTalentRule() {
  // Appends exactly the (tree, node) talents the list lacks, in tree order. An empty list gets all 47,
  // a list saved before the last two trees existed gets their 19, and no saved length can duplicate
  // a node.
  auto& list = DataController::ListTalentInfo;
  // The bound 5 is the number of rows in kTrees and has to change with it.
  for (int t = 0; t < 5; ++t)
    for (int i = 0; i < kTrees[t].count; ++i) {
      bool present = false;
      // Matches on the (tree, node) pair, not on the running id, so the order of the existing
      // records does not matter.
      for (const auto& talent : list) present |= talent->typeTalent == t && talent->idTalent == i;
      // Tree 2, node 3 gets the id 22 + 3 = 25.
      if (!present) list.push_back(TalentInfo::Create(kTrees[t].firstId + i, t, i, 0));
    }
}

void TitleStartup::CreateDefaultRecords() {
  DefaultHeroes();
  DefaultDragons();
  Missions(DataController::ListNewbieMission, 6);
  Missions(DataController::ListDailyMission, 10);
  Missions(DataController::ListPubMissionFestival, 7);
  Missions(DataController::ListSummonMissionFestival, 7);
  Missions(DataController::ListShopMissionFestival, 7);
  Missions(DataController::ListDailyBattle, 15);
  Missions(DataController::ListPubMissionEvent, 4);
  Missions(DataController::ListSpendGemMissionEvent, 4);
  Missions(DataController::ListCollectMaterialMissionEvent, 4);
  Missions(DataController::ListArenaMissionEvent, 4);
  Missions(DataController::ListMissionDaily, 1);
  // Called without an empty check because it tests node by node and also completes a partly filled
  // list.
  ApplyTalentRule();
  if (DataController::ListRewardStar.empty())
    for (int i = 0; i < 11; ++i)
      DataController::ListRewardStar.push_back(RewardStar::Create(i, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
  if (DataController::ListRewardInfo.empty())
    for (int i = 0; i < 25; ++i) DataController::ListRewardInfo.push_back(RewardInfo::Create(i, 0, 0));
  if (DataController::ListBattlePassInfo.empty()) DataController::ListBattlePassInfo.push_back(BattlePassInfo::Create(0, 0, 0));
  if (DataController::ListVipInfo.empty())
    DataController::ListVipInfo.push_back(VipInfo::Create(0, 0, 0, std::vector<int>(8, 0)));
  if (DataController::ListFestivalInfo.empty()) DataController::ListFestivalInfo.push_back(FestivalInfo::Create(0, 0, 0, 0));
}

void TitleStartup::AppendSystemMissions() {
  auto& list = DataController::ListMissionSystem;
  // The list size serves as the next free id, so the rows are expected in ascending order from 0.
  // With 3 records present, rows 0 to 2 are skipped, row 3 is appended and the size becomes 4,
  // which then lets row 4 in.
  for (const auto& row : CSVReader::dataMission)
    if (row.id >= static_cast<int>(list.size())) list.push_back(MissionMain::Create(row.id, 0, 0, 0));
}

void TitleStartup::CheckLanguage() {
  // -1 means no language has been chosen yet; with any other value the function returns before it
  // touches the localization service.
  if (GameManager::key_language != -1) return;
  bool vietnamese = gk::Localization::DeviceLanguage() == "Vietnamese";
  // Every device language other than Vietnamese falls back to English. The numbers 1 and 0 are the
  // same ids the settings board uses for its language buttons.
  GameManager::key_language = vietnamese ? 1 : 0;
  gk::Localization::SetCurrentLanguage(vietnamese ? "Vietnamese" : "English");
}

void TitleStartup::StartRouting(bool withSystemMissions) {
  if (withSystemMissions) AppendSystemMissions();
  if (GameManager::tutorial != 0) {
    // Both routes load the same scene, so indexLoading is what tells them apart and is set before
    // the load is requested.
    GameManager::indexLoading = 0;
    gk::SceneManager::LoadScene(StateScenes::kLoading);
    return;
  }
  GameManager::tutorialNoSave = 4;
  GameManager::indexLoading = 2;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
  GameManager::LogTutorialComplete(0);
}
