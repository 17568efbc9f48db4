#pragma once
// The scene "Arena": one round of an arena match, loaded anew for each round. Round r sets the
// player's team r + 1 against the competitor's team r + 1 on the nine slots of each side; the
// player watches, pauses or retreats. The round is won when the competitor's side is wiped out,
// lost when the player's is, when the 90 s clock runs out or on a retreat. After each round the
// scene loads again for the next one, until two rounds are won or lost: then the result pop-up
// (ClearArena) opens over the fight.
//
//   0 to 1.5 s  the black panel fades to half; 1.5 to 2 s the sides slide in, then the empty-side
//   test; at 3 s the fight and the clock start (01:29); 00:00 loses the round.
//
// The rounds' results and the round number live in GameManager between the loads; nothing of the
// match is saved.
#include <functional>
#include <vector>

#include "heroes/arena/ArenaField.h"
#include "platform/core/Object.h"

namespace gk {
class Image;
class Scene;
class Text;
}  // namespace gk
struct EventParam;
class HeroesArena;
class SetDataDragon;
class SetDataHeroes;

class UIArena : public ArenaField {
 public:
  static void Build(gk::Scene& scene);

  static constexpr int kRoundSeconds = 90;
  static constexpr int kSlots = 9;
  static constexpr float kFadeSeconds = 1.5f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kFightDelay = 3;
  static constexpr float kSideX = 3;        // each side's place after the intro (team 0 at -3)
  static constexpr float kSideStartX = 10;  // where the sides wait, off the screen
  static constexpr float kFighterScale = 0.7f;
  static constexpr float kWalkSpeed = 0.5f;

  // What a decided round was, for the arena runner and the tests.
  struct RoundReport {
    int round = 0;
    bool won = false;
    float seconds = 0;  // since the round's scene started
    int survivors0 = 0, survivors1 = 0;
  };
  static inline std::function<void(const RoundReport&)> onRoundDecided;

  int timeBattle = kRoundSeconds;  // seconds left on the clock
  bool isWinLose = false;          // the round has been decided

  gk::Ref<gk::GameObject> pointMid;  // the result pop-up goes under it
  std::vector<gk::Ref<gk::GameObject>> posTeam0, posTeam1;  // slot places, children of the sides
  gk::Ref<gk::GameObject> bgTeam0, bgTeam1;                 // the two sides; fighters are children
  gk::Ref<SetDataHeroes> setData;
  gk::Ref<SetDataDragon> setDataDragon;
  gk::Ref<gk::GameObject> systemPause, UISurrender;
  gk::Ref<gk::Image> imgAvarTeam0, imgAvarTeam1;
  gk::Ref<gk::Text> textTime, textRound, textNickNameTeam0, textNickNameTeam1;
  gk::Ref<gk::Image> blackPanel;

  // [SECTION] What the fighters ask
  void SetPosTeam(int team, gk::GameObject* hero) override;
  void SetParentTeam(gk::GameObject* hero, int teamID) override;
  HeroesArena* SpawnHeroTeam0(int typeClass, int typeInClass, int idPos);
  HeroesArena* SpawnHeroTeam1(int typeClass, int typeInClass, int idPos);
  // The dragon of side teamID beside its pike hero, when the side owns one of its chosen kind and
  // its template exists; otherwise the pike fights alone.
  gk::GameObject* InstanceDragon(HeroesArena* heroPike, int teamID) override;
  // "DragonsArena/<name><star>" of a dragon kind 0..4; empty for another kind.
  static std::string DragonTemplate(int kind, int star);

  // [SECTION] Buttons
  void OnclickPause();
  void OnclickContinue();
  void OnclickRetreat();
  void OnclickOKRetreat();
  void OnclickCancelRetreat();

  // [SECTION] The round
  void WinRoundArena();
  void LoseRoundArena();
  void CheckWinLoseBattle();
  void StartGame();
  void Tick();
  // "{0:00}:{1:00}" of the seconds left: 90 -> "01:30".
  static std::string Clock(int seconds);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  HeroesArena* Spawn(int team, int typeClass, int typeInClass, int idPos);
  void SpawnTeam(int team, const std::vector<int>& slots);
  void Intro();
  void CheckEmptySide();
  void DecideRound(bool won);
  void OnHeroDeath(const EventParam& e);
  bool listening_ = false;
  double startTime_ = 0;
};
