/*
 * Runs an enemy in battle: it joins the shared enemy list on Awake, gets its stats through
 * SetData, chases the hero that taunted it, and bears damage and timed effects until it is
 * removed. Direct hits, poison, burns and blasts all meet in get_hit, which at zero health goes
 * through Death to WhenDeath. Timed effects set state, attach a visual and arm a named Invoke that
 * ends them. Destruction is deferred, so isRemoved turns away calls that arrive after the enemy
 * has left the battle.
 */
#include "enemies/EnemiesController.h"
#include "state/events/EventKeys.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/sound/AudioController.h"
#include "battle/grid/Goddess.h"
#include "battle/structures/Structures.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "battle/widgets/BarHpController.h"
#include "enemies/movement/MovementEnemies.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"

namespace {

constexpr float kTauntTime = 8.0f;
// Runs after the 8 s taunt, so two taunts on one enemy start at least 10 s apart.
constexpr float kTauntCooldown = 2.0f;
constexpr float kGoddessHold = 0.5f;
constexpr float kSlowIceTime = 5.0f;
constexpr float kSleepTime = 3.0f;
constexpr float kTreeArmorTime = 10.0f;
constexpr float kSpeedRushTime = 4.0f;
constexpr float kSpeedRushFactor = 2.5f;
constexpr int kPoisonTicks = 5;
constexpr int kBurnTicks = 10;
constexpr float kBurnDamage = 40.0f;
constexpr int kHitSecondTicks = 3;
constexpr int kHealTicks = 6;
constexpr int kPoisonStacks = 3;

HeroesController* HeroOf(gk::GameObject* go) { return go != nullptr ? go->GetComponent<HeroesController>() : nullptr; }

// The child walks on from where the parent is on its route; on ship waves it runs left.
void HandRoute(MovementEnemies& from, MovementEnemies& to) {
  // Points are appended below, so a child that already holds points keeps them in front of the
  // parent's.
  to.wayMove = from.wayMove;
  if (from.wayMove == 4) to.SetTypeMove(2, 1);
  to.countMove = from.countMove;
  for (auto& p : from.listPointMove) to.listPointMove.push_back(p);
  for (auto& p : from.listPointMove2) to.listPointMove2.push_back(p);
  for (auto& p : from.listPointMove3) to.listPointMove3.push_back(p);
}

// The reference is cleared at once although the object goes later, so an "if (!eff)" test in the
// same frame can attach a new effect.
void DestroyEffect(gk::Ref<gk::GameObject>& eff) {
  if (gk::GameObject* go = eff.Get()) gk::Destroy(go);
  eff.Reset();
}

}  // namespace

// Here pos holds the eight directions of the ice shards, four along the axes and four diagonal,
// not a place on the map.
EnemiesController::EnemiesController()
    : pos{gk::Vector3{0, 1, 0}, gk::Vector3{1, 0, 0}, gk::Vector3{0, -1, 0}, gk::Vector3{-1, 0, 0},
          gk::Vector3{1, 1, 0}, gk::Vector3{1, -1, 0}, gk::Vector3{-1, 1, 0}, gk::Vector3{-1, -1, 0}} {}
EnemiesController::~EnemiesController() = default;

// [SECTION] Engine steps

void EnemiesController::Awake() {
  GameManager::AllEnemies.emplace_back(gameObject());
  SetParam();
}

void EnemiesController::SetParam() {
  trans = &transform();
  box = GetComponent<gk::BoxCollider2D>();
  movementEnemies = GetComponent<MovementEnemies>();
  barHp = GetComponentInChildren<BarHpController>(true);
  // A skeleton assigned beforehand is kept; otherwise one is looked up among the children.
  if (skeleton == nullptr) skeleton = GetComponentInChildren<gk::SkeletonAnimation>(true);
}

void EnemiesController::Start() {
  if (skeleton != nullptr) {
    // The lambdas call the virtual steps, so a kind's overrides are the ones that run.
    skeleton->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
    // Damage hangs on this listener: Attack only starts the animation, and the event inside it
    // leads to ActiveSkill and DealDamage.
    skeleton->state().AddEventListener([this](gk::TrackEntry& e, const gk::AnimEvent& ev) { ActiveSkill(e, ev); },
                                       this);
  }
  // SetIncreaseDmg leaves bosses alone, so a boss gets its extra tenth of damage taken from this
  // talent check.
  if (isBoss && DataController::CheckUnlockTalentInfo(1, 12) == 1) isIncreaseDmg = true;
}

void EnemiesController::OnDestroy() {
  // After a normal removal this is the second call, since WhenDeath has already made one, so
  // ReleaseHeld has to bear being run twice.
  ReleaseHeld();
  // Destroyed without the removal (scene change, a kind's own destroy): never left in the list.
  auto& all = GameManager::AllEnemies;
  all.erase(std::remove_if(all.begin(), all.end(),
                           [this](const gk::Ref<gk::GameObject>& r) { return r.raw() == gameObject(); }),
            all.end());
}

void EnemiesController::Update() {
  // The attack clock stands still as well: time spent frozen, asleep or stunned does not count
  // towards the next strike.
  if (GameManager::isStop || isDeath || isRemoved || isFreeze || isComatose || isStun) return;
  crrTime += gk::Time::deltaTime;
  gk::GameObject* hero = targetTaunt.Get();
  if (hero == nullptr || hero->IsDestroying()) {
    DontHaveTargetTaunt();
    return;
  }
  FlipEnemies(hero);
  gk::Vector3 me = transform().position();
  gk::Vector3 him = hero->transform().position();
  // Depth is left out, so a difference in z cannot keep a hero out of reach.
  float planar = gk::Vector2::Distance({me.x, me.y}, {him.x, him.y});
  // crrTime also grows while walking, so an enemy that has walked longer than timeAtk strikes as
  // soon as it comes within distance.
  if (planar >= distance) {
    Run();
    if (movementEnemies != nullptr) movementEnemies->MoveToTarget();
  } else if (crrTime >= timeAtk) {
    Attack();
    crrTime = 0;
  }
  // The target is read again because Attack is a virtual step that may have changed it. A dead
  // hero is dropped here, while the taunt timer keeps running to its end.
  if (HeroesController* h = HeroOf(targetTaunt.Get()); h != nullptr && h->isDeath) targetTaunt.Reset();
}

void EnemiesController::OnTriggerEnter2D(gk::Collider2D* other) {
  // Bosses ignore the three zones handled below.
  if (isBoss || isRemoved || other == nullptr) return;
  gk::GameObject* zone = other->gameObject();
  if (zone->CompareTag("Drop")) {
    gk::Instantiate(EnemyPaths::kEffectDeathDrop, transform().position());
    // Goes straight to WhenDeath, so the fall shows its own effect and not EffDeath as well.
    WhenDeath(true);
  } else if (zone->CompareTag("Temple")) {
    if (auto* temple = zone->GetComponentInParent<RecoverTemple>()) temple->StartSpawnSoldier();
    WhenDeath(true);
  } else if (zone->CompareTag("Goddess")) {
    // Reaching the goddess does not remove the enemy: it stands for 0.5 s, costs its hearts, and
    // is then free to move again.
    stopMove = true;
    SetAnim("attack", false);
    if (auto* goddess = zone->GetComponentInParent<Goddess>()) goddess->TriggerEnemies();
    MinusHeart();
    GK_INVOKE(EndAttackGoddess, kGoddessHold);
  }
}

void EnemiesController::EndAttackGoddess() { stopMove = false; }

// [SECTION] Virtual steps

void EnemiesController::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  // Complete also fires at the end of each loop, so the looping names are left out; otherwise
  // every walk cycle would drop back to idle.
  if (n != "idle" && n != "walk" && n != "charge") Idle();
}

void EnemiesController::Run() {
  if (!isComatose) SetAnim("walk", true);  // a sleeper idles though its mover still steps it
}
void EnemiesController::Idle() { SetAnim("idle", true); }
void EnemiesController::Attack() { SetAnim("attack", false); }

void EnemiesController::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  // The hit falls on the animation's own event, so an attack cut short before it deals nothing.
  if (e.name == "attack") DealDamage();
}

// [SECTION] Set-up

void EnemiesController::SetData(float _healthMax, float _damage, float _armor, SpawnEnemies* _spawnEnemies,
                                float percent) {
  spawnEnemies = _spawnEnemies;
  UIGamePlay = _spawnEnemies != nullptr ? _spawnEnemies->UIGamePlay.Get() : nullptr;
  crrTimeAtk = timeAtk;
  // The crr copies keep the base values. EndBuffArmorTree returns armor to crrArmor, and a
  // crrDamage of 0 exempts the enemy from the minimum hit in get_hit.
  damage = crrDamage = std::trunc(_damage);
  healthMax = _healthMax;
  // percent runs from 0 to 100: with a maximum of 200, 50 starts the enemy at 100 health.
  currentHealth = _healthMax * percent / 100;
  armor = crrArmor = _armor;
  if (barHp == nullptr) {
    gk::LogError("Enemy " + gameObject()->name + " has no HP bar; its bar stays empty");
    // The stats are already stored by now, so an enemy without a bar still fights and dies
    // normally.
    return;
  }
  barHp->SetHpMax(healthMax);
  barHp->SetClipHp(currentHealth);
}

void EnemiesController::SetIncreaseDmg(bool _isIncreaseDmg) {
  if (!isBoss) isIncreaseDmg = _isIncreaseDmg;
}

// [SECTION] Animation and facing

void EnemiesController::SetAnim(const std::string& nameAnim, bool loop) {
  if (skeleton == nullptr) return;
  // Asking for the running animation does not restart it. A finished attack therefore has to
  // return to idle first, which AnimationComplete does, or the next Attack would be ignored.
  if (skeleton->AnimationName() == nameAnim) return;
  skeleton->state().SetAnimation(0, nameAnim, loop);
}

void EnemiesController::FlipEnemies(gk::Transform* _tar) {
  if (_tar == nullptr) return;
  // A target straight above or below counts as being on the right.
  FlipEnemiesDir(_tar->position().x >= transform().position().x ? 1 : 0);
}

void EnemiesController::FlipEnemies(gk::GameObject* _tar) {
  if (_tar != nullptr) FlipEnemies(&_tar->transform());
}

void EnemiesController::FlipEnemiesDir(int _isR) {
  isRight = _isR != 0;
  if (skeleton != nullptr) skeleton->skeleton().scaleX = isRight ? 1.0f : -1.0f;
}

// [SECTION] Attacking

void EnemiesController::AttackTargetTaunt() {
  if (HeroesController* hero = HeroOf(targetTaunt.Get())) hero->get_hitEnemy(damage, false, false);
}

// [SECTION] Damage intake

void EnemiesController::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  if (isRemoved) return;  // gone from the battle: a late hit changes nothing
  // A hit of 100 with isIncreaseDmg becomes 110; takeDamage 20 makes it 132, and armor 30 leaves
  // 102.
  float d = _damage;
  if (isIncreaseDmg) d = d + d / 10;
  if (isEffect || isIgnoreArmor) {
    // The flag covers one hit only, and an effect tick that comes first uses it up, so IgnoreArmor
    // belongs right before the hit it is meant for. This branch skips the takeDamage bonus too.
    isIgnoreArmor = false;
  } else {
    d = d + d * takeDamage / 100 - armor;
  }
  // A hit of 20 on armor 40 comes to -20 and is raised to 5. An enemy with crrDamage 0 gets no
  // such minimum and takes 0.
  if (d < 5 && crrDamage != 0) d = 5;
  d = std::max(d, 0.0f);  // armour above the hit blocks it; it never heals
  if (!isInvincible) {
    // Hard armor cuts any hit to a single point, so such an enemy is worn down by the number of
    // hits.
    float h = isHardArmor ? 1.0f : d;
    if (hpShield > 0) {
      // The shield takes the whole hit and passes no remainder on: with 10 left, a hit of 50
      // breaks it and health stays untouched.
      hpShield -= std::trunc(h);
      if (hpShield <= 0) DestroyEffect(effShield);
    } else {
      currentHealth -= std::trunc(h);
    }
    if (barHp != nullptr) {
      barHp->SetClipHp(currentHealth);
      barHp->ShowBar();
    }
    if (heroCon != nullptr && h > 0) heroCon->NoteAct(HeroesController::Act::Hit);
    // A fifth goes back to the hero: 102 gives 20.4, which ReturnDamage cuts to 20.
    ReturnDamage(h / 5, heroCon);
    HideGhost();
  }
  if (!isEffect) InstanceEffHit();
  if (currentHealth <= 0 && !isDeath && !isInvincible) {
    // Set before the call, so that a further hit arriving while Death runs, or while an override
    // delays the removal, cannot start a second death.
    isDeath = true;
    Death(true);
  }
}

void EnemiesController::HitPercent(float dmg, float percentHp, HeroesController* heroCon) {
  // The share is of current health, so it shrinks as the enemy weakens. With dmg 30, health 10000
  // and 5 %, the sum is 530 and the cap of ten times dmg makes it 300.
  get_hit(std::min(dmg + currentHealth * percentHp / 100, dmg * 10), false, heroCon);
}

void EnemiesController::IgnoreArmor() { isIgnoreArmor = true; }
void EnemiesController::OutTakeDamage() { takeDamage = 0; }

float EnemiesController::checkPercentHp() const {
  // Before SetData the maximum may still be 0, and the test avoids dividing by it.
  return healthMax > 0 ? currentHealth / healthMax * 100 : 0;
}

void EnemiesController::ReturnDamage(float dmg, HeroesController* heroCon) {
  if (!isReturnDmg || heroCon == nullptr) return;
  heroCon->get_hitEnemy(std::trunc(dmg), true, false);
  // One visual is held at a time, so rapid hits do not pile up copies.
  if (!effReturnDmg && !effAttack.empty()) {
    if (gk::GameObject* eff = gk::Instantiate(effAttack, transform().position())) {
      SetChild(&eff->transform());
      effReturnDmg = eff;
    }
  }
}

void EnemiesController::InstanceEffHit() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundHit();
  if (EffHit.empty()) return;
  gk::Vector3 p = transform().position();
  gk::Instantiate(EffHit, gk::Vector3{p.x + gk::Random::Range(-0.15f, 0.15f), p.y - 0.2f, p.z});
}

// [SECTION] Taunt

bool EnemiesController::IsTauntRunning() const { return IsInvoking("EndTaunt"); }

void EnemiesController::Taunt(gk::GameObject* _tar) {
  // One taunt at a time: a second taunting hero is refused until this one has ended and cooled.
  if (_tar == nullptr) return;
  // isTaunt covers the 2 s cooldown and IsTauntRunning the 8 s before it; both are needed to
  // refuse a second hero.
  if (isRemoved || isDeath || isTaunt || IsTauntRunning()) {
    // A refused hero must not keep this enemy as its taunted one, or it would never taunt again.
    if (HeroesController* h = HeroOf(_tar); h != nullptr && h->targetTaunt.Get() == gameObject()) h->RemoveTargetTaunt();
    return;
  }
  targetTaunt = _tar;
  if (!effTaunt) effTaunt = AttachEffect(EnemyPaths::kEffectTaunt);
  GK_INVOKE(EndTaunt, kTauntTime);
}

void EnemiesController::EndTaunt() {
  DestroyEffect(effTaunt);
  isTaunt = true;
  // The hero is released before the reference is cleared, because afterwards there would be no way
  // to reach it.
  if (HeroesController* hero = HeroOf(targetTaunt.Get())) hero->RemoveTargetTaunt();
  targetTaunt.Reset();
  GK_INVOKE(AfterEndTaunt, kTauntCooldown);
}

void EnemiesController::AfterEndTaunt() { isTaunt = false; }

// [SECTION] Removal and hearts

void EnemiesController::Death(bool isAddGold) {
  if (isRemoved) return;
  InstanceEffDeath();
  WhenDeath(isAddGold);
}

void EnemiesController::DeathDestroy(bool isAddGold) {
  if (isRemoved) return;
  WhenDeath(isAddGold);
}

// The common end for kills, falls and zone exits. Callers that want the death effect go through
// Death; the others come here directly.
void EnemiesController::WhenDeath(bool isAddGold) {
  if (isRemoved) return;
  // Set before anything else, so that a listener or shard that reaches this enemy again finds it
  // already removed.
  isRemoved = true;
  isDeath = true;
  ReleaseHeld();
  gk::GameObject* self = gameObject();
  if (UIGamePlayController* ui = UIGamePlay.Get(); ui != nullptr && ui->generalTarget.Get() == self)
    ui->UnTargetGeneral();
  // Has to run while the object still stands at its place, since the shards start from its
  // position.
  if (isExplodeIce) InstancEffExplodeIceObsess();
  auto& all = GameManager::AllEnemies;
  // Erasing shifts the shared list, so code that deals damage while walking AllEnemies needs to
  // walk a copy. It happens before the events, so listeners see the list without this enemy.
  all.erase(std::remove_if(all.begin(), all.end(), [self](const gk::Ref<gk::GameObject>& r) { return r.raw() == self; }),
            all.end());
  if (rankInEnemies == 2) EventManager::TriggerEvent(EventKeys::kBossKiller);
  // Raised before Destroy, so listeners still receive a usable object.
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, isAddGold, self);
  gk::Destroy(self);
}

void EnemiesController::InstanceEffDeath() {
  if (!EffDeath.empty()) gk::Instantiate(EffDeath, transform().position());
}

void EnemiesController::MinusHeart() {
  // An enemy already removed (killed earlier in the frame) costs no hearts.
  if (!isRemoved) EventManager::TriggerEvent(EventKeys::kMinusHeart, numberHeart);
}
void EnemiesController::SlashHeard() { MinusHeart(); }

// [SECTION] Summons

void EnemiesController::SummonChild(MovementEnemies* moveMonster, EnemiesController* eneChild, float percentHp) {
  if (eneChild == nullptr) return;
  UIGamePlayController* ui = UIGamePlay.Get();
  if (ui != nullptr && ui->generalTarget.Get() == gameObject()) {
    // The general's mark passes to the child, so an order to attack the parent carries on against
    // its successor.
    ui->generalTarget = eneChild->gameObject();
    ui->SetParentTargetGeneral();
  }
  // For this id the requested share is only remembered in percentHPOld, and the child starts at
  // full health.
  if (id == 65) {
    percentHPOld = percentHp;
    percentHp = 100;
  }
  SpawnEnemies* spawner = spawnEnemies.Get();
  if (spawner == nullptr || eneChild->id < 0 || eneChild->id >= static_cast<int>(GameManager::nameMonster.size())) {
    gk::LogError("Child " + eneChild->gameObject()->name + " of " + gameObject()->name +
                 " has no stats (no spawner or id " + std::to_string(eneChild->id) + "); removed without gold");
    // The child entered AllEnemies in its own Awake, so it leaves through the regular removal and
    // not by a bare Destroy.
    eneChild->DeathDestroy(false);
    return;
  }
  spawner->SetDataEnemiesFollowId(eneChild->id, eneChild, percentHp);
  if (moveMonster != nullptr && eneChild->movementEnemies != nullptr)
    HandRoute(*moveMonster, *eneChild->movementEnemies);
}

// [SECTION] Effects on the enemy

gk::GameObject* EnemiesController::AttachEffect(const std::string& path) {
  gk::GameObject* eff = gk::Instantiate(path, &transform());
  if (eff != nullptr) SetChild(&eff->transform());
  return eff;
}

// Whatever offset or scale the effect came with is overwritten, so it sits on the enemy's origin
// and follows the enemy's own scale.
void EnemiesController::SetChild(gk::Transform* transEff) {
  if (transEff == nullptr) return;
  transEff->SetParent(&transform(), false);
  transEff->localPosition = gk::Vector3{0, 0, 0};
  transEff->localScale = gk::Vector3{1, 1, 1};
}

// [SECTION] Freeze and delayed explosion

void EnemiesController::ShowEffectFreeze(float time) {
  if (isBoss || isRemoved) return;
  isFreeze = true;
  if (!effFreeze) effFreeze = AttachEffect(EnemyPaths::kEffectFreeze);
  if (movementEnemies != nullptr) movementEnemies->Freeze();
  // The newest freeze decides the end: 5 s followed at once by 1 s thaws after 1 s. Without the
  // cancel, an old timer would end a renewed freeze early.
  CancelInvoke("EndEffectFreeze");
  GK_INVOKE(EndEffectFreeze, time);
}

void EnemiesController::EndEffectFreeze() {
  isFreeze = false;
  if (movementEnemies != nullptr) movementEnemies->EndFreeze();
  DestroyEffect(effFreeze);
}

void EnemiesController::ExplodeHealth(float time) { GK_INVOKE(EndExplodeHealth, time); }
// Two fifths of maximum health as an ordinary hit, so armor still counts: a maximum of 500 gives
// 200 before armor.
void EnemiesController::EndExplodeHealth() { get_hit(healthMax * 2 / 5, false, nullptr); }

// [SECTION] Ice slows and shards

void EnemiesController::ShowEffectSlowIce() {
  if (isRemoved) return;
  isIce = true;
  if (!effSlowIce) effSlowIce = AttachEffect(EnemyPaths::kEffectSlowIce);
  if (movementEnemies != nullptr) movementEnemies->SlowIceSpeed();
  // A repeated slow restarts the 5 s and does not add to them. Both kinds of ice slow share this
  // timer.
  CancelInvoke("EndEffectSlowIce");
  GK_INVOKE(EndEffectSlowIce, kSlowIceTime);
}

void EnemiesController::ShowEffectSlowIceObsess(float _dmgExplode) {
  if (isRemoved) return;
  isIce = true;
  // The first cast fixes the blast damage; later casts only renew the slow.
  if (!isExplodeIce) {
    isExplodeIce = true;
    dmgExplode = _dmgExplode;
    DestroyEffect(effSlowIce);
    if (!effSlowIce2) effSlowIce2 = AttachEffect(EnemyPaths::kEffectSlowIceObsess);
  }
  if (movementEnemies != nullptr) movementEnemies->SlowIceSpeed();
  CancelInvoke("EndEffectSlowIce");
  GK_INVOKE(EndEffectSlowIce, kSlowIceTime);
}

// Ends the slow only. isExplodeIce stays set, so the enemy still bursts into shards if it dies
// after the ice has worn off.
void EnemiesController::EndEffectSlowIce() {
  isIce = false;
  DestroyEffect(effSlowIce);
  if (movementEnemies != nullptr) movementEnemies->EndSlowIceSpeed();
}

void EnemiesController::InstancEffExplodeIceObsess() {
  gk::Vector3 at = transform().position();
  for (const gk::Vector3& dir : pos) {
    // A shard that could not be created is skipped and the other directions still fire.
    if (BulletHeroes* shard = hero_rules::Shoot(EnemyPaths::kEffectExplodeIceObsess, at, {dir.x, dir.y}))
      shard->SetDamage(dmgExplode, nullptr);
  }
}

// [SECTION] Poison

void EnemiesController::ShowEffectPoison(int _dmgPoison) {
  if (isRemoved) return;
  if (!effPoison) effPoison = AttachEffect(EnemyPaths::kEffectPoison);
  // The strongest dose so far is what each new stack adds. Casts of 10, 20 and 5 bring the total
  // to 10, 30 and 50; a fourth cast adds nothing and only restarts the ticks.
  dmgPoison = std::max(dmgPoison, _dmgPoison);
  if (countStack < kPoisonStacks) {
    countStack += 1;
    dmgTotalPoison += dmgPoison;
  }
  Poison();
}

void EnemiesController::Poison() {
  countPoison = 0;
  // The pending tick must go first, or two chains of ticks would run side by side.
  CancelInvoke("HitPoison");
  HitPoison();
}

void EnemiesController::HitPoison() {
  // Ticks fall at 0, 1, 2, 3 and 4 s, and the call at 5 s clears the stacks. A tick after removal
  // changes nothing, since get_hit returns at once.
  if (countPoison < kPoisonTicks) {
    get_hit(static_cast<float>(dmgTotalPoison), true, nullptr);
    GK_INVOKE(HitPoison, 1.0f);
  } else {
    countStack = 0;
    dmgPoison = 0;
    dmgTotalPoison = 0;
    DestroyEffect(effPoison);
  }
  countPoison += 1;
}

// [SECTION] Burn

void EnemiesController::ShowEffectFire(float _healthMin) {
  if (isRemoved) return;
  healthMin = _healthMin;
  InstanceEffectFireBurn();
  Burn();
}

void EnemiesController::InstanceEffectFireBurn() {
  if (!effFire && !isRemoved) effFire = AttachEffect(EnemyPaths::kEffectFireBurn);
}

void EnemiesController::Burn() {
  // Ten ticks of 40 make 400 in all, and armor does not reduce them because they count as an
  // effect.
  dmgBurn = kBurnDamage;
  countBurn = 0;
  CancelInvoke("HitBurn");
  GK_INVOKE(HitBurn, 0.1f);
}

// Leaves healthMin as it was, so a threshold set by an earlier ShowEffectFire still governs the
// pace.
void EnemiesController::BurnFire(float _dmgBurn) {
  if (isRemoved) return;
  InstanceEffectFireBurn();
  dmgBurn = _dmgBurn;
  countBurn = 0;
  CancelInvoke("HitBurn");
  GK_INVOKE(HitBurn, 0.5f);
}

void EnemiesController::HitBurn() {
  if (countBurn < kBurnTicks) {
    get_hit(dmgBurn, true, nullptr);
    // Health is read after the hit. With healthMin 100 and health 120, a tick of 40 leaves 80, so
    // the next comes after 0.1 s instead of 1 s.
    GK_INVOKE(HitBurn, currentHealth < healthMin ? 0.1f : 1.0f);
  } else {
    DestroyEffect(effFire);
  }
  countBurn += 1;
}

// [SECTION] Triple hit

void EnemiesController::HitOneSecond(float _dmg) {
  if (isRemoved) return;
  dmgHitS = _dmg;
  countHit = 0;
  CancelInvoke("HitSecond");
  HitSecond();
}

void EnemiesController::HitSecond() {
  // Three hits at 0, 0.25 and 0.5 s; the fourth call only ends the chain.
  if (countHit < kHitSecondTicks) {
    get_hit(dmgHitS, true, nullptr);
    GK_INVOKE(HitSecond, 0.25f);
  }
  countHit += 1;
}

// [SECTION] Stun, black hole and sleep

void EnemiesController::Stun(float time) {
  // A running stun is not extended, unlike a freeze or a sleep.
  if (isBoss || isStun || isRemoved) return;
  isStun = true;
  effStunning = AttachEffect(EnemyPaths::kEffectStunning);
  if (movementEnemies != nullptr) movementEnemies->StopSpeed();
  GK_INVOKE(EndStun, time);
}

void EnemiesController::StopBlackHole(float _time, float _damage) {
  if (isRemoved) return;
  // A hole replaces a running stun or hole: one effect, one end, one blast.
  CancelInvoke("EndStun");
  CancelInvoke("ExplodeHole");
  DestroyEffect(effStunning);
  // There is no boss test in this method, so a hole holds bosses as well.
  damageHole = _damage;
  isStun = true;
  effStunning = AttachEffect(EnemyPaths::kEffectBlackHoleMagic);
  if (movementEnemies != nullptr) movementEnemies->StopSpeed();
  GK_INVOKE(EndStun, _time);
  // The blast is timed with the end of the hold and goes through get_hit as an ordinary hit, so
  // armor applies.
  GK_INVOKE(ExplodeHole, _time);
}

void EnemiesController::EndStun() {
  isStun = false;
  DestroyEffect(effStunning);
  ClearStopIfFree();
}

void EnemiesController::ExplodeHole() { get_hit(damageHole, false, nullptr); }

void EnemiesController::Comatose() {
  if (isBoss || isRemoved) return;
  // A second sleep restarts the 3 s on the same effect.
  isComatose = true;
  if (!effComatose) effComatose = AttachEffect(EnemyPaths::kEffectComatose);
  if (movementEnemies != nullptr) movementEnemies->StopSpeed();
  // Update returns early for a sleeper, so the walk animation would keep playing unless it is
  // changed here.
  Idle();
  CancelInvoke("EndComatose");
  GK_INVOKE(EndComatose, kSleepTime);
}

void EnemiesController::EndComatose() {
  isComatose = false;
  DestroyEffect(effComatose);
  ClearStopIfFree();
}

void EnemiesController::ClearStopIfFree() {
  // Stun and sleep share the mover's stop. If a 1 s stun ends during a 3 s sleep, the mover stays
  // stopped until EndComatose finds both flags clear.
  if (!isStun && !isComatose && movementEnemies != nullptr) movementEnemies->EndStopSpeed();
}

// [SECTION] Ghost

void EnemiesController::HideGhost() {
  if (!isInvi) return;
  // While the enemy is being shown through ShowGhost, a hit does not hide it again.
  if (!isShow) isHide = true;
  if (!isFadeColor) {
    // The flag makes the event and the half transparency happen on the first hit only, though
    // get_hit calls this for each one that lands.
    isFadeColor = true;
    EventManager::TriggerEvent(EventKeys::kShowSkill, gameObject());
    if (skeleton != nullptr) skeleton->skeleton().a = 0.5f;
  }
}

void EnemiesController::ShowGhost() {
  isHide = false;
  isShow = true;
  if (!effSeen) effSeen = AttachEffect(EnemyPaths::kEffectSeen);
}

void EnemiesController::OutSeen() {
  isHide = true;
  isShow = false;
  DestroyEffect(effSeen);
}

// [SECTION] Buffs from other enemies

void EnemiesController::BuffArmorTree(int _armorAdd) {
  if (isRemoved) return;
  // Counted from the base and not from the current armor, so repeats do not add up: base 20 plus
  // 30 is 50 however often it is cast.
  armor = crrArmor + static_cast<float>(_armorAdd);
  if (!effArmorTree) effArmorTree = AttachEffect(EnemyPaths::kEffectArmorTree);
  CancelInvoke("EndBuffArmorTree");
  GK_INVOKE(EndBuffArmorTree, kTreeArmorTime);
}

void EnemiesController::EndBuffArmorTree() {
  armor = crrArmor;
  DestroyEffect(effArmorTree);
}

void EnemiesController::IncreaseGemSpecial(int typeGem) {
  if (isRemoved) return;
  switch (typeGem) {
    case 0: IncreaseSpeed(); break;
    case 1: IncreaseArmor(); break;
    case 2: RecoverHp(); break;
    case 3: SpawnShield(); break;
    default: break;
  }
}

void EnemiesController::IncreaseSpeed() {
  if (movementEnemies != nullptr) movementEnemies->IncreaseSpeedForever();
  if (!effBuffSpeed) effBuffSpeed = AttachEffect(EnemyPaths::kEffectSpeedGem);
}

void EnemiesController::IncreaseArmor() {
  if (isIncreaseArmor) return;
  isIncreaseArmor = true;
  armor += 10;
  // The base rises as well, so the gem outlasts a tree buff. From base 20 with a tree buff of 30,
  // armor goes from 50 to 60 and falls back to 30, not 20.
  crrArmor += 10;
  AttachEffect(EnemyPaths::kEffectArmorGem);
}

void EnemiesController::RecoverHp() {
  // A twentieth per tick over six ticks restores up to 30 %: with a maximum of 400, 20 at a time
  // and 120 in all. The first tick comes at once.
  hpRecover = healthMax / 20;
  countHp = 0;
  CancelInvoke("RecoverHpInvoke");
  RecoverHpInvoke();
}

void EnemiesController::RecoverHpInvoke() {
  if (countHp < kHealTicks) {
    SetBarHp(std::trunc(hpRecover));
    AttachEffect(EnemyPaths::kEffectHealEnemies);
    GK_INVOKE(RecoverHpInvoke, 1.0f);
  }
  countHp += 1;
}

void EnemiesController::SpawnShield() {
  // The flag stays set when the shield breaks, so a second gem does not bring it back.
  if (isIncreaseShield) return;
  isIncreaseShield = true;
  // A tenth of maximum health: 400 gives a shield of 40.
  hpShield = healthMax / 10;
  effShield = AttachEffect(EnemyPaths::kEffectShieldGem);
}

void EnemiesController::BuffSpeed() {
  if (isRemoved) return;
  if (movementEnemies == nullptr) {
    gk::LogWarning("Speed rush on " + gameObject()->name + " without a mover; ignored");
    return;
  }
  // The 2.5 factor is applied once; a repeat during the rush only renews its 4 s.
  if (!isBuffSpeed) {
    movementEnemies->SpeedFast(kSpeedRushFactor);
    RedColor();
    isBuffSpeed = true;
  }
  CancelInvoke("EndBuffSpeed");
  GK_INVOKE(EndBuffSpeed, kSpeedRushTime);
}

void EnemiesController::EndBuffSpeed() {
  if (movementEnemies != nullptr) movementEnemies->EndSpeedFast();
  isBuffSpeed = false;
  NormalColor();
}

void EnemiesController::RedColor() {
  if (skeleton == nullptr) return;
  auto& s = skeleton->skeleton();
  s.r = 0.6f;
  s.g = 0;
  s.b = 0;
}

void EnemiesController::NormalColor() {
  if (skeleton == nullptr) return;
  auto& s = skeleton->skeleton();
  // Restores plain white and leaves alpha alone, so a ghost's half transparency survives the end
  // of a rush.
  s.r = s.g = s.b = 1;
}

void EnemiesController::Buff(int HealthBuff) {
  if (isRemoved) return;
  SetBarHp(static_cast<float>(HealthBuff));
  InstanceEffHp();
}

void EnemiesController::SetBarHp(float hpBuff) {
  // Healing stops at the maximum: 390 plus 20 with a maximum of 400 gives 400.
  currentHealth = std::min(currentHealth + hpBuff, healthMax);
  if (barHp != nullptr) barHp->SetClipHp(currentHealth);
}

void EnemiesController::InstanceEffHp() {
  if (gk::GameObject* eff = gk::Instantiate(EnemyPaths::kEffectHealEnemies, transform().position())) SetChild(&eff->transform());
}
