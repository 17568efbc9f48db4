/*
 * Strikes for several assassin kinds, plus the coin income and the loan of one thief kind. The
 * strikes go through shared rules, with the theft roll handed in as a callback. Income and loan
 * are each limited by a static GameManager flag, so what one thief does also binds the others.
 */
#include "heroes/assassin/Assassin.h"
#include "state/events/EventKeys.h"

#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "heroes/assassin/AssassinRules.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Time.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/ui/UiKit.h"
#include "state/events/EventManager.h"

namespace {

// Play the assassin's sound, roll the theft, hit with `damage`, slash.
void StealAndSlash(HeroesController& h, gk::Ref<gk::GameObject>& targetMoney, int coins, float damage) {
  assassin_rules::HitAndSlash(h, damage, [&](gk::GameObject* t) { assassin_rules::TrySteal(t, targetMoney, coins); });
}

}  // namespace

void Assassin::DealDamage() { StealAndSlash(*this, targetMoney, kTheftCoins, damage); }

void AssassinStealGold1::DealDamage() { StealAndSlash(*this, targetMoney, kTheftCoins, AttackValue()); }

void AssassinStealGold2::DealDamage() { StealAndSlash(*this, targetMoney, kTheftCoins, AttackValue()); }

void AssassinStealGold2::Init() {
  MakeLoanButton();
  if (uiSkill) uiSkill->SetActive(false);
  // A thief without the skill or a positive interval returns before the flag is set, so it does
  // not use up the single income.
  if (levelSkill[0] <= 0 || GameManager::isSpawnGold || statSkill[0] <= 0) return;
  GK_INVOKE(SpawnCoin, statSkill[0]);
  GameManager::isSpawnGold = true;
}

void AssassinStealGold2::MakeLoanButton() {
  if (uiSkill || isShadowCreate) return;
  gk::GameObject* world = gk::GameObject::Find("CanvasWorld");
  if (world == nullptr) return;  // no battle canvas (tests, the training ground)
  // The button hangs on the canvas, not under the hero, so a click reaches the hero through a Ref
  // and does nothing once it is gone.
  gk::Ref<AssassinStealGold2> self(this);
  gk::Button* b = UiKit::TextButton(world, "LendGold", kLoanTerm, {0, 0}, {150, 56}, [self] {
    if (AssassinStealGold2* h = self.Get()) h->UseLendGold();
  });
  uiSkill = b->gameObject();
  uiSkill->transform().SetPosition(trans->position() + gk::Vector3{0, kLoanButtonHeight, 0});
}

void AssassinStealGold2::OnDestroy() {
  if (uiSkill) gk::Destroy(uiSkill.Get());
}

// Re-arms even when nothing is paid: with an interval of 8 and a start at 10 s, the call at 8 s
// pays nothing and the one at 16 s pays 6.
void AssassinStealGold2::SpawnCoin() {
  if (GameManager::isStartGame) EventManager::TriggerEvent(EventKeys::kCoinFly, trans, kIncomeCoins);
  GK_INVOKE(SpawnCoin, statSkill[0]);
}

void AssassinStealGold2::CheckSkill() {
  if (uiSkill) uiSkill->SetActive(!GameManager::isLendGold && levelSkill[1] != 0);
}

// Another thief's button may still be showing, so the flag is tested again here; 50.7 lends 50.
void AssassinStealGold2::UseLendGold() {
  if (GameManager::isLendGold) return;
  int n = static_cast<int>(statSkill[1]);
  GameManager::totalCoinStage += n;
  if (uiSkill) uiSkill->SetActive(false);
  if (UIGamePlay) UIGamePlay->goldPay = n;
  GameManager::isLendGold = true;
}

void AssassinKillBoss1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundAssassin);
  // The hit may destroy the target, so the slash tests this Ref first.
  gk::Ref<gk::GameObject> keep(t);
  // The check only decides a miss; its critical result is dropped.
  if (checkDamage(damage) != 0) hero_rules::PercentOnTarget(*this, AttackValue(), 2);
  if (keep) assassin_rules::Slash(*this, keep.Get());
}

void AssassinKillBoss2::Update() {
  // A return inside the base step does not end this one, hence the separate stop test.
  HeroesController::Update();
  if (GameManager::isStop || !GameManager::isStartGame) return;
  // Focus gathers whatever the hero's state (tired or frozen too).
  assassin_rules::GatherFocus(*this);
}

void AssassinKillBoss2::DealDamage() { assassin_rules::BossKillerStrike(*this); }
