#pragma once
// The in-battle tutorial, one per battle scene ("GamePlay" and "Endless"), started after the battle
// controller (its grid exists by then). It
//   - plays the guided acts of the first three battles (stage 0 in phase 0, stage 1 in phase 11,
//     stage 2 in phase 12), paced by the tutorial overlay (TutorialOverlay.h): each tap on the
//     overlay advances GameManager::tutorial / tutorialNoSave and calls the next act below; a few
//     acts are started by the battle itself (wave start, next-wave icon), a timer or a closed tip;
//   - places the gift heroes of stages 1 to 19 when a battle starts and shows each of those
//     stages' tips once;
//   - shows a one-time tip at the first "TreasureGlobin" and the first "Joker";
//   - offers the tip button on stages 1 to 10.
// Phases (GameManager::tutorial): 0 -> 1 ends the first battle, 11 -> 12 the second, 12 -> 20 the
// third. GameManager::isStop holds the battle while an overlay step waits after TutorialSpawnHero,
// TutorialSeen and TutorialDefense, and while an enemy tip is open.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class Collider2D;
class Transform;
}  // namespace gk
class GridCell;
class HeroesController;
class TutorialOverlay;
class UIGamePlayController;

class TutorialGamePlay : public gk::Component {
 public:
  // Hand points for ChangePosHand.
  enum HandPoint {
    kIconSword = 0, kTutArcher = 1, kIconArcher = 2, kTutWitch = 3, kIconWitch = 4, kTutHero = 5,
    kIconSwapHero = 6, kIconHeroSword = 7, kIconStartWave = 8, kIconUpgradeArcher = 9, kIconNextWave = 10,
    kIconDefense = 11, kBuffHp = 12, kIconPriest = 13,
  };
  static constexpr int kExecutionOrder = 100;     // starts after the battle controller
  static constexpr float kSeenDelay = 5.0f;       // first wave -> TutorialSeen (second battle)
  static constexpr float kTutHeroDelay = 22.0f;   // ReadyForTutHero -> TutorialSpawnHero
  static constexpr int kCoinsTutHero = 350, kCoinsSeen = 120, kCoinsDefense = 100;

  // [SECTION] Fields, in declaration order
  int crrStage = 0;                     // the controller's stage when this tutorial starts
  gk::Ref<gk::GameObject> tu;           // the live overlay; moving it moves the hand
  gk::Ref<UIGamePlayController> UIGamePlay;  // scene: the battle controller
  gk::Ref<gk::GameObject> posSeen;      // not read
  // Points on build cells of the battle map, placed from assets/tutorial/points.csv at start.
  gk::Ref<gk::GameObject> posBuffHp, posBuffHp1, posDefense, posPriestLan, posHammer, posHammer2, posHammer3,
      posStealGold, posStealGold2, posGun1, posGun2, posNinja, posPriestWolf1, posPriestWolf2, posWitchYellow,
      posArcherMachine, posTutSword, posTutArcher, posTutWitch, posTutHero;
  gk::Ref<gk::GameObject> pointHigh;    // scene: parent of the overlay and of the tips
  gk::Ref<gk::GameObject> posSword, posWitch;
  gk::Ref<gk::GameObject> btnPause, btnSupport, btnTip;  // scene: buttons of the battle screen
  gk::Ref<gk::Collider2D> boxHero, boxDef, boxHp;        // cells kept hidden until their step
  gk::Ref<gk::Component> tutorialCon;   // the overlay component of tu (see Overlay())

  // [SECTION] Engine steps
  void Start() override;  // the scene-start steps

  // [SECTION] The acts (called by the overlay's taps, the spawner, timers and tips)
  void ShowGrid();
  void ShowTutSpawnSword();
  void ConfirmSpawnSoldier(int id);
  void SpawnSword();
  void ShowTutSpawnArcher();
  void SpawnArcher();
  void ShowTutSpawnWitch();
  void SpawnWitch();
  void ShowTutUpgradeArcher();
  void ConfirmUpgradeSoldier();
  void SpawnArcherUpgrade();
  void RunNextWave();
  void ReadyForTutHero();
  void ShowTutSpawnHero();
  void SwapHero();
  void ConfirmSpawnHero();
  void SpawnHero();
  void ShowTutUpgradeSeen();
  void ShowTutSpawnDefense();
  void ConfirmSpawnDefense(int id);
  void SpawnDefense();
  void ShowTutSpawnBuffHp();
  void SpawnBuff();
  void ShowTutUpgradePriest();
  void SpawnBuffHpUpgrade();
  void TutorialSword();
  void TutorialUpgradeArcher();
  void TutorialNextWave();
  void TutorialSpawnHero();
  void TutorialSeen();
  void TutorialDefense();

  // [SECTION] Overlay, hand and tips
  void ShowTutorial(gk::Transform* btn);  // a new overlay at btn's world position, bound to this
  void ChangePosHand(int idPos);          // moves tu to a hand point; other ids leave it
  gk::Transform* HandTarget(int idPos) const;  // the transform of a hand point, or null
  gk::GameObject* TutorialTip(const std::string& name);       // "UIGamePlay/" + name, linked back to this
  gk::GameObject* TutorialTipStory(const std::string& name);  // the same without the back link
  TutorialOverlay* Overlay() const;       // the live overlay, or null

  // [SECTION] Battle hooks
  void CheckTutorial();      // the first wave has started
  void TipTutorialAwake();   // the first "TreasureGlobin"
  void TipTutorialClown();   // the first "Joker"
  void SetTimeScale();       // the battle's speed button action
  void OnclickTip();         // the tip button
  static bool checkTip(int id);  // true once per saved flag id, setting it

  // [SECTION] Helpers the acts use, public for the data checks
  GridCell* CellAt(const gk::Ref<gk::GameObject>& point) const;          // build cell under a point
  HeroesController* HeroAt(const gk::Ref<gk::GameObject>& point) const;  // hero at a point + (0, 0.3)
  gk::Ref<gk::GameObject>* PointByName(const std::string& name);         // "posTutSword" -> its field

 private:
  void PlacePoints();
  void SpawnGiftHeroes();
  void ShowCell(gk::Ref<gk::Collider2D>& box);
  gk::Ref<gk::Collider2D> HideCellAt(const gk::Ref<gk::GameObject>& point);
  void Text(const std::string& direction, int idText);
  void EnemyTip(int id);
  void HoldForStep(int coins, gk::Transform* at);  // coins, the battle held, the overlay at `at`
  gk::Vector3 OverlayPoint(gk::Transform* target) const;  // where the overlay shows a target
};
