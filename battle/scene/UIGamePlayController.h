#pragma once
// The one controller of a battle scene ("GamePlay" for campaign stages, "Endless" for the endless
// mode): stage set-up, the per-battle globals, the heads-up display, touch routing, the battle's
// event listeners, hearts, coins, speed, pause, the revive offer and the results. Heroes, enemies,
// effects and dialogs hold it in their `UIGamePlay` field and call it directly.
//
// Sections: [SECTION] life cycle, coins and hearts, results, speed and pause, focus target, heads-up
// display, touch routing, listeners (UIGamePlayController.cpp); grid and map objects
// (UIGamePlayGrid.cpp); camera (UIGamePlayCamera.cpp); placement, upgrade and sale
// (UIGamePlayPlacement.cpp).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "state/events/EventManager.h"
#include "state/records/StageInfo.h"
#include "state/ui/VideoRequester.h"

namespace gk {
struct AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace gk

class Anvil;
class BaseGun;
class CameraSmoothMove;
class CircleUpgrade;
class ClipNextWave;
class DialogBuild;
class DialogInfo;
class DialogUpgradePower;
class GridCell;
class Heater;
class SetDataDragon;
class SetDataHeroes;
class HeroesController;
class SpawnEnemies;
class StormBase;
class ToolGameController;
class WaterPirate;

class UIGamePlayController : public VideoRequester {
 public:
  UIGamePlayController();

  // [SECTION] Scene values and battle state
  bool isEndless = false;   // scene value: true in the endless scene
  int crrStage = 0;         // stage being played, 0-based, 12 per map
  std::shared_ptr<StageInfo> stageInfo;  // record of crrStage (a stage-0 copy when it is missing)
  int heart = 10;           // hearts left: 10, 1 in the endless mode, 1 after a revive
  float timeScale = 1.0f;   // chosen battle speed, 1 or 2.5
  bool isLose = false;      // hearts out or given up: blocks a second defeat and the win
  bool isWin = false;       // the win was handled
  int countLose = 0;        // revive offers made in this battle (0 or 1)
  int goldPay = 0;          // coins still owed to the lend skill
  bool isActiveGrid = false;  // the build overlay of the grid is shown
  gk::Ref<gk::GameObject> generalTarget;  // the focus target (an enemy the player tapped)
  gk::Ref<gk::GameObject> targetChoose;   // scene value: the focus marker
  gk::Ref<StormBase> stormBase;           // the map's storm button, from "StormBase"
  std::vector<std::string> textMode;      // {"Easy", "Hard", "Hell"}
  gk::Ref<gk::Text> textCoinStage, textTreasure, textHeart, textStage;
  gk::Ref<gk::Image> imgScale;                          // speed icon
  std::vector<std::shared_ptr<gk::Sprite>> spriteScale;  // 0 normal speed, 1 fast
  gk::Ref<gk::Text> textScale;                          // the speed icon's label, by the same index
  std::vector<std::string> labelScale;
  gk::Ref<gk::GameObject> systemPause;   // the pause board
  gk::Ref<gk::GameObject> UISurrender;   // the retreat confirmation board
  gk::Ref<gk::GameObject> startWave, startWave2, startWave3;
  gk::Ref<ClipNextWave> clipNextWave, clipNextWave2, clipNextWave3;
  std::string coinFly;                      // template of the floating coin amount
  gk::Ref<gk::GameObject> pointMid;         // parent of the result and offer dialogs
  gk::Ref<gk::GameObject> pointCanvasDialog;  // parent of floating coin amounts
  gk::Ref<gk::GameObject> upperCenter;      // parent of a boss ship's HP bar
  gk::Ref<gk::AudioSource> AudioGamePlay;
  std::vector<std::shared_ptr<gk::AudioClip>> audioClip;  // at least 3
  gk::Ref<ToolGameController> toolGame;     // on the same object, taken when created
  gk::Ref<SpawnEnemies> spawnEnemies;
  gk::Ref<CameraSmoothMove> SmoothMove;
  gk::Ref<gk::GameObject> heroesPrepare;    // build preview
  gk::Ref<DialogBuild> dialogBuild;
  gk::Ref<CircleUpgrade> circleUpgrade;
  gk::Ref<DialogUpgradePower> dialogUpgradePower;
  gk::Ref<DialogInfo> dialogInfo;
  gk::Ref<GridCell> gridCellOld;            // the selected build cell
  std::vector<gk::Ref<GridCell>> listGridCell;       // every cell, in creation order
  std::vector<gk::Ref<GridCell>> listGridCellShell;  // cells still free for shell enemies
  bool isHammer = false;  // structure placement mode
  int idSkillHammer = 0;  // 0 anvil, 1 base gun, 2 heater

  // [SECTION] Grid scene values
  gk::Ref<gk::GameObject> gridManager;  // parent of the cells
  std::string gridCell, fog, Tree, TreeAttack, FireAltar, WaterPirate, WaterPirate2;  // templates
  std::vector<std::shared_ptr<gk::Sprite>> spriteGridCell, spriteGridCellClick;  // by kind, >= 5
  int maxPirate = 3;    // pirate spots that catch enemies
  int maxShadow = 0;    // cells a tier-2 ninja may take
  int isChangePos = 0;  // start-wave buttons already placed (0, 1, 2)
  gk::Ref<::WaterPirate> _waterPirate;       // the last pirate spot created
  gk::Ref<gk::GameObject> pointWaterPirate;  // parent of the spots, holds the PointWaterPirate

  // [SECTION] Placement fields (hero placement, upgrade and sale)
  gk::Ref<HeroesController> heroOld;  // the selected hero
  std::vector<gk::Ref<HeroesController>> listMelee;
  gk::Ref<Anvil> anvilCon;
  gk::Ref<BaseGun> baseGun;
  gk::Ref<Heater> heater;
  gk::Ref<SetDataHeroes> setData;        // the hero stat calculator
  gk::Ref<SetDataDragon> setDataDragon;  // the dragon stat calculator
  std::string TreeCover, HeroWalkTemple;  // templates
  gk::Ref<gk::Image> circleRadius;

  // [SECTION] Engine steps
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // [SECTION] Life cycle
  void ResetStatic();
  void SetTextStage();
  void SetImageScale(float timeScale, int id);
  void CheckSound();
  void OnclickStartWave();

  // [SECTION] Coins and hearts
  void PayGold(int goldPay);
  void CheckGold(int numberCoin);
  void AddHeart();
  void SlashHeard();

  // [SECTION] Results and the revive offer
  void Win();
  void Lose();
  void LoseImmediately();
  void ShowUIGiftLose();
  void ContinueGame();
  // The continue video: watched, the battle goes on; unpaid, it is lost.
  void WatchVideoSuccess() override { ContinueGame(); }
  void WatchVideoFailed() override { Lose(); }
  void AfterContinueGame();
  void DestroyAllEnemies();
  void ClearEndless();
  int checkStar() const;
  void Setchild(gk::GameObject* child);

  // [SECTION] Speed, pause and leaving
  void OnclickTimeScale();
  void OnclickPause();
  void OnclickContinue();
  void OnclickMap();
  void OnclickReplay();
  void OnclickRetreat();
  void OnclickOKRetreat();
  void OnclickCancelRetreat();

  // [SECTION] Focus target
  void SetTargetGeneral(gk::GameObject* target);
  void SetParentTargetGeneral();
  void UnTargetGeneral();
  void SetHpShipToCanvas(gk::Transform* hpShip);

  // [SECTION] Heads-up display
  void ShowIconNextWave(int type);
  void HideIconNextWave();
  void ShowStorm();
  void HideStorm();
  void DisableUI();
  void HideAll();

  // [SECTION] Touch routing and listeners
  void On_TouchStart(const gk::TouchStart& gesture);
  // The standing hero a touch at `p` selects: its cell and the picture it draws are its touch
  // area; `picked` is the topmost collider there. nullptr when the touch is for something else.
  HeroesController* HeroAtTouch(gk::Vector2 p, gk::GameObject* picked) const;
  void MinusHeart(const EventParam& param);
  void OnCoinFly(const EventParam& param);
  void GanStormBase(const EventParam& param);
  void SpawnWaterPirate(const EventParam& param);
  void InfuseGodWater(const EventParam& param);
  void SpawnTreeBaby(const EventParam& param);
  void SpawnHeroTemple(const EventParam& param);

  // [SECTION] Grid and map objects
  void SpawnGrid();
  void SetMaxPirate();
  void SetMaxBong();
  void SpawnEnemiesShell();
  void ShowGrid();
  void ShowGridNoDefense();
  void checkFog(gk::Vector3 pos);
  std::vector<gk::Ref<GridCell>> checkRegion(gk::Vector3 pos, const std::vector<gk::Ref<GridCell>>* listGridOld,
                                             int level);
  std::vector<gk::Ref<GridCell>> checkTreeInRegion(gk::Vector3 pos, HeroesController* heroesCon);
  void InstanceTree(GridCell* cell);
  void InstanceTreeAttack(GridCell* cell, float dmg);
  void SpawnEffectGodWater(gk::Transform* hero);

  // [SECTION] Camera
  void CheckSmoothCamera();
  void MoveCameraMaxY();
  void MoveCameraMaxX();
  void MoveCameraOcopus();

  // [SECTION] Placement, upgrade and sale (UIGamePlayPlacement.cpp)
  void CheckGridCell(GridCell* cell);
  void SpawnHeroes(int numberBuild, int typeBuild, bool isConfirm);
  void SpawnHeroOnGidCellOld(int numberBuild, int typeBuild);
  void CheckUpgradeHero(HeroesController* hero);
  void UpgradeHero(int option, bool isConfirm);
  void UpgradeSeen();
  void UpradePower(int typeWeapon);
  void OnclickSell();
  void CheckSellHeroes(HeroesController* hero);
  void CheckDestroyHero(HeroesController* hero);
  void SpawnHeroTempleFinish(GridCell* cell, int typeClass, int typeInClass, int tier);
  void CreateShadow(float damage, float radius, gk::Vector3 position, int typeClass, int typeInClass, int tier);
  void InstanceDragon(HeroesController* heroPike);
  void ChangeHeroesPrepare(int typeClass, int typeInClass, int typeBuild);
  void ShowUIGridHammer(int idStructure);
  void SpawnAnvil(GridCell* cell);
  void SpawnBaseGun(GridCell* cell);
  void SpawnHeater(GridCell* cell);
  void CheckUpgradePower(gk::Vector3 anvilPosition);
  void HideUpgrade();

  // The level number of the analytics events: crrStage + 1000 x key_modeStage.
  int64_t LevelNumber() const;

 private:
  void HideInformation();   // hides the information panel
  void HidePowerUpgrade();  // hides the power-upgrade dialog
  int touchListener_ = 0;
  bool stageSetUp_ = false;  // created in a battle scene, with its spawner
};
