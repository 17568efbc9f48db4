#pragma once
// What the first-run tutorial calls on each screen that shows its pointer. Every screen that takes
// part implements its face and binds itself to the pointer it creates (TutorialController.h); a row
// of the step table (TutorialSteps.h) then acts on the bound faces only. Faces keep the screens'
// own names, so the real screen implements one by marking its members `override`.
//
// The summon screen's face, SummonTutorial, lives in SummonTutorial.h (the screen sits above menu/).

class TutorialHub {
 public:
  virtual ~TutorialHub() = default;
  virtual void OnclickFight() = 0;
  virtual void OnclickSummon() = 0;
  virtual void OnclickHero() = 0;
  virtual void BtnSummonComeBack() = 0;
  virtual void BtnHeroComeBack() = 0;
};

class TutorialHeroList {
 public:
  virtual ~TutorialHeroList() = default;
  virtual void OnclickWarrior() = 0;
  virtual void BtnWarriorComeBack() = 0;
  virtual void OnclickBackTutorial() = 0;
};

class TutorialHeroDetail {
 public:
  virtual ~TutorialHeroDetail() = default;
  virtual void OnclickShowLevelUp() = 0;
  virtual void OnclickLevelUp() = 0;
  virtual void OnclickItems(int itemType) = 0;
  virtual void OnclickEquipItemTutorial() = 0;
  virtual void OnclickSkillHero() = 0;
  virtual void OnclickUpgradeSkill(int skill) = 0;
  virtual void OnClickClose() = 0;
  virtual void BtnComeBack(int step) = 0;
};

class TutorialWorldMap {
 public:
  virtual ~TutorialWorldMap() = default;
  virtual void OnclickMap(int map) = 0;
};

class TutorialStageButton {
 public:
  virtual ~TutorialStageButton() = default;
  virtual void OnclickMySelf() = 0;
  virtual void BtnComeBack() = 0;
};

class TutorialStagePanel {
 public:
  virtual ~TutorialStagePanel() = default;
  virtual void OnclickBattle() = 0;
};

// The battle's lessons: the battle tutorial's own steps and, for the grid, the wave start and the
// upgrade of the lesson's soldier, those of its battle screen.
class TutorialBattleSteps {
 public:
  virtual ~TutorialBattleSteps() = default;
  // [SECTION] Battle screen
  virtual void ShowGrid() = 0;
  virtual void OnclickStartWave() = 0;
  virtual void UpgradeSeen() = 0;
  // [SECTION] Battle tutorial
  virtual void ShowTutSpawnSword() = 0;
  virtual void ConfirmSpawnSoldier(int type) = 0;
  virtual void SpawnSword() = 0;
  virtual void ShowTutSpawnArcher() = 0;
  virtual void SpawnArcher() = 0;
  virtual void ShowTutSpawnWitch() = 0;
  virtual void SpawnWitch() = 0;
  virtual void ShowTutUpgradeArcher() = 0;
  virtual void ConfirmUpgradeSoldier() = 0;
  virtual void SpawnArcherUpgrade() = 0;
  virtual void RunNextWave() = 0;
  virtual void ReadyForTutHero() = 0;
  virtual void ShowTutSpawnHero() = 0;
  virtual void SwapHero() = 0;
  virtual void ConfirmSpawnHero() = 0;
  virtual void SpawnHero() = 0;
  virtual void ShowTutUpgradeSeen() = 0;
  virtual void ShowTutSpawnDefense() = 0;
  virtual void ConfirmSpawnDefense() = 0;
  virtual void SpawnDefense() = 0;
  virtual void ShowTutSpawnBuffHp() = 0;
  virtual void SpawnBuff() = 0;
  virtual void ShowTutUpgradePriest() = 0;
  virtual void SpawnBuffHpUpgrade() = 0;
};
