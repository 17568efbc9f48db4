#pragma once
// The base component of every enemy of the battle (and of the enemy-side map objects that heroes
// attack as enemies). It holds the enemy's stats, its place in GameManager::AllEnemies, the fight
// against a taunting hero, the animation hooks kinds hang their attacks on, the damage intake with
// armour and its modifiers, every timed status and buff, summoning hand-over, the map zones and
// the one removal every way out of the battle ends in.
//
//   go = Instantiate(EnemyPaths::Monster("SkeletonSword"), pos);   joins AllEnemies at once
//   ene->SetData(sumHp, sumAtk, sumArmor, spawner, 100);           stats, bar
//   ene->get_hit(120, false, hero);                                a hit (armour, shield, death)
//   ene->ShowEffectFreeze(2);  ene->ShowEffectPoison(30);          statuses, timed in game time
//   ene->DeathDestroy(false);                                      removal without gold, once
//
// Timed steps are named delayed calls of this component (scaled time); they die with the object.
#include <array>
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

class BarHpController;
class HeroesController;
class MovementEnemies;
class SpawnEnemies;
class UIGamePlayController;

class EnemiesController : public gk::Component, public gk::TriggerListener {
 public:
  EnemiesController();
  ~EnemiesController() override;

  // [SECTION] Stats and state
  float damage = 0;         // one attack; the truncated attack stat
  float crrDamage = 0;      // base copy of damage; 0 means no minimum hit
  float healthMax = 0;
  float currentHealth = 0;
  float armor = 0;          // subtracted from every normal hit
  float crrArmor = 0;       // base armour that timed armour buffs return to
  float crrTime = 0;        // taunt-fight attack timer
  float crrTimeAtk = 0;     // copy of timeAtk taken at set-up
  float takeDamage = 0;     // extra damage taken by normal hits, percent
  bool isFreeze = false;
  bool isDeath = false;
  bool isRight = false;
  bool isPoison = false;
  bool isComatose = false;
  bool isShow = false;       // a seer hero reveals this ghost
  bool isFadeColor = false;  // ghost faded after its first hit
  bool isInvincible = false;
  bool isMachine = false;
  bool isHaveArmor = false;
  bool isHide = false;
  bool isTaunt = false;      // taunt cooldown (2 s after a taunt ends)
  bool isInvi = false;       // ghost kind
  bool isStatic = false;     // stationary target
  bool stopMove = false;     // holds the mover still
  bool isBoss = false;
  bool isIncreaseDmg = false;
  bool isHardArmor = false;
  bool isReturnDmg = false;

  // [SECTION] Parts and templates (the caches are set at creation, the paths on the template)
  gk::Transform* trans = nullptr;
  gk::BoxCollider2D* box = nullptr;
  std::string effAttack;  // the kind's attack template; the base uses it as the reflect effect
  std::string EffHit;     // hit effect template
  std::string EffDeath;   // death effect template; may be empty
  gk::Ref<gk::GameObject> targetTaunt;  // the hero that taunted this enemy
  gk::Ref<gk::GameObject> targetOther;  // what a kind's skill aims at; holds the mover still
  MovementEnemies* movementEnemies = nullptr;
  BarHpController* barHp = nullptr;
  gk::SkeletonAnimation* skeleton = nullptr;
  gk::Ref<SpawnEnemies> spawnEnemies;
  gk::Ref<UIGamePlayController> UIGamePlay;

  // [SECTION] Identity and template values
  int id = 0;             // index into GameManager::nameMonster
  int rankInEnemies = 1;  // 2: a boss whose removal raises "BossKiller"
  int numberHeart = 1;    // hearts lost when it leaks
  float timeAtk = 1;      // seconds between two taunt-fight attacks
  float distance = 0.5f;  // taunt-fight reach

  // [SECTION] Status values
  bool isIgnoreArmor = false;
  int countPoison = 0;
  int countStack = 0;
  int dmgPoison = 0;
  int dmgTotalPoison = 0;
  int countBurn = 0;
  int countHit = 0;
  gk::Ref<gk::GameObject> effPoison, effFire, effBuffSpeed, effComatose, effArmorTree, effSlowIce, effSlowIce2,
      effFreeze, effSeen, effShield, effTaunt, effReturnDmg, effStunning;
  bool isBuffSpeed = false, isIce = false, isExplodeIce = false, isIncreaseArmor = false, isIncreaseShield = false,
       isStun = false;
  float damageHole = 0, dmgBurn = 0, healthMin = 0, hpRecover = 0, hpShield = 0, dmgHitS = 0, dmgExplode = 0;
  float percentHPOld = 0;
  std::array<gk::Vector3, 8> pos;  // ice-shard directions
  int countHp = 0;

  // Set once by the removal: every later way out (a second kill, a leak, a zone, the revive's
  // clearing, a replacement) finds it and does nothing, and a hit on it changes nothing.
  bool isRemoved = false;

  // [SECTION] The nineteen virtual steps, in order (the kinds override these; the engine calls
  // the creation, start, frame and trigger-enter steps)
  void Awake() override;   // creation: joins AllEnemies, caches parts
  void Start() override;   // animation callbacks, boss talent bonus
  void Update() override;  // the taunt fight
  virtual void DontHaveTargetTaunt() {}
  virtual void AnimationComplete(gk::TrackEntry& entry);
  virtual void Run();
  virtual void Idle();
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  virtual void DealDamage() {}
  virtual void Attack();
  virtual void TriggerBucket() {}
  void OnTriggerEnter2D(gk::Collider2D* other) override;  // map zones
  // Enemies hear enters only; a kind that handles stays or exits must say so here too.
  unsigned triggerEvents() const override { return kEnter; }
  virtual void get_hit(float _damage, bool isEffect, HeroesController* heroCon);
  virtual void HideGhost();
  virtual void ShowGhost();
  virtual void OutSeen();
  virtual void Death(bool isAddGold);
  virtual void DeathDestroy(bool isAddGold);
  virtual void EndRunSpeed() {}
  // A kind lets go of what it holds (bound heroes, fog cells): every removal and the object's
  // destruction call it, so nothing stays held whichever way the enemy leaves.
  virtual void ReleaseHeld() {}

  void OnDestroy() override;  // leaves AllEnemies if still listed (destroyed without its removal)

  // [SECTION] Set-up
  void SetParam();  // caches trans, box, movementEnemies, barHp (and the skeleton)
  void SetData(float _healthMax, float _damage, float _armor, SpawnEnemies* _spawnEnemies, float percent);
  void SetIncreaseDmg(bool _isIncreaseDmg);

  // [SECTION] Animation and facing
  void SetAnim(const std::string& nameAnim, bool loop);  // never restarts the clip on track 0
  void FlipEnemies(gk::GameObject* _tar);
  void FlipEnemies(gk::Transform* _tar);
  void FlipEnemiesDir(int _isR);

  // [SECTION] Attacking
  void AttackTargetTaunt();

  // [SECTION] Damage intake
  void HitPercent(float dmg, float percentHp, HeroesController* heroCon);
  void IgnoreArmor();
  void OutTakeDamage();
  float checkPercentHp() const;
  void ReturnDamage(float dmg, HeroesController* heroCon);
  void InstanceEffHit();

  // [SECTION] Taunt
  void Taunt(gk::GameObject* _tar);  // refused while a taunt runs or cools down
  bool IsTauntRunning() const;        // from Taunt until its EndTaunt
  void EndTaunt();
  void AfterEndTaunt();

  // [SECTION] Removal and hearts
  void MinusHeart();
  void SlashHeard();

  // [SECTION] Summons
  void SummonChild(MovementEnemies* moveMonster, EnemiesController* eneChild, float percentHp);

  // [SECTION] Status effects and buffs
  void ShowEffectFreeze(float time);
  void ExplodeHealth(float time);
  void ShowEffectSlowIce();
  void ShowEffectSlowIceObsess(float _dmgExplode);
  void ShowEffectPoison(int _dmgPoison);
  void ShowEffectFire(float _healthMin);
  void Burn();
  void InstanceEffectFireBurn();
  void BurnFire(float _dmgBurn);
  void HitOneSecond(float _dmg);
  void Stun(float time);
  void StopBlackHole(float _time, float _damage);
  void Comatose();
  void BuffArmorTree(int _armorAdd);
  void IncreaseGemSpecial(int typeGem);
  void BuffSpeed();
  void Buff(int HealthBuff);
  void RedColor();
  void NormalColor();

  // Attaches an effect template to the enemy at local 0, scale 1; nullptr (logged) when missing.
  gk::GameObject* AttachEffect(const std::string& path);

 protected:
  void WhenDeath(bool isAddGold);
  void InstanceEffDeath();
  void SetChild(gk::Transform* transEff);
  void SetBarHp(float hpBuff);

 private:
  void EndAttackGoddess();
  void EndEffectFreeze();
  void EndExplodeHealth();
  void EndEffectSlowIce();
  void InstancEffExplodeIceObsess();
  void Poison();
  void HitPoison();
  void HitBurn();
  void HitSecond();
  void EndStun();
  void ExplodeHole();
  void EndComatose();
  void EndBuffArmorTree();
  void IncreaseSpeed();
  void IncreaseArmor();
  void RecoverHp();
  void RecoverHpInvoke();
  void SpawnShield();
  void EndBuffSpeed();
  void InstanceEffHp();
  void ClearStopIfFree();  // stun, hole and sleep share the mover's stop factor
};
