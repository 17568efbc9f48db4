#pragma once
// The base of every hero unit on the battle grid, of the summoned companions and of the allied
// sailors: identity, stats and their base copies (`crr...`), the per-frame cycle (upgrade hint,
// target choice, attack timer), animation-event dispatch, the hit roll, stat set-up, the tree and
// fire-altar bonuses, the shadow copy, damage intake and every status effect and buff.
//
// Set-up order used by whoever creates a unit (same frame): Instantiate (SetAwake runs inside),
// SetLevelSkill (tier-2 forms only), SetData or SetDataUpgrade, SetDamageSpecial, OnTree or
// OnFireAltar, CreateClone / AddGrid, ConnectMelee. The unit acts only while the battle runs
// (GameManager::isStartGame set, GameManager::isStop clear).
//
// Families override the virtual steps; sections below are grep-able with "[SECTION]".
#include <array>
#include <string>
#include <vector>

#include "heroes/rules/Circle.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/events/BusListener.h"
#include "state/events/EventKeys.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
class Collider2D;
class BoxCollider2D;
}  // namespace gk

struct EventParam;
class EnemiesController;
class UIGamePlayController;
class GridCell;
class BarHpController;
class PointWaterPirate;

class HeroesController : public gk::Component {
 public:
  HeroesController();
  ~HeroesController() override;

  // [SECTION] Identity (template values)
  int typeBuild = 0;    // 0 family build, 1 named hero, 2 special build (kind 4 of soldiers, assassins)
  int typeClass = 0;    // family: 0 soldiers, 1 archers, 2 witches, 3 priests, 4 assassins, 5 named
  int typeInClass = 0;  // kind within the family
  int typeWeapon = 0;   // attack kind 0..4; indexes GameManager::levelUpgradeAnvil (0..3)
  int level = 0;        // battle level = tier (0, 1, 2)

  // [SECTION] Prices and carried-over progress
  int priceSell = 0;       // what a sale pays back (template)
  int priceSellStart = 0;  // what the form cost (template)
  int levelSoul = 1;
  int coinMinUp = 0;       // stage coins from which the upgrade hint shows
  std::array<int, 3> levelSkill{};    // a skill is learned when its level is above 0
  std::array<float, 3> statSkill{};   // each skill's value at its level (0 when not learned)
  float exp = 0;

  // [SECTION] Stats and base copies
  float damage = 0;
  float damageSpecial = 0;   // attack without item bonuses
  float damageConnect = 0;   // additive bonus: tree, fire altar, melee link
  float crrDamage = 0;
  float armor = 0, crrArmor = 0;  // crrArmor is what damage intake uses
  float crrTime = 4;              // seconds since the last attack (4: a new unit attacks at once)
  float timeAtk = 1, crrTimeAtk = 1;
  float healthMax = 0, currentHealth = 0;
  float radius = 0, crrRadius = 0;  // query radius, world units
  float range = 0, crrRange = 0;    // radius x 100
  float reduceDmgConnect = 0, reduceDmg = 0;  // percent damage reduction
  float str = 0, agi = 0, intell = 0;
  float critChance = 0, critDamage = 0;  // percent; critDamage is the bonus above +50 %
  float crrStr = 0, crrAgi = 0, crrIntell = 0;

  // [SECTION] Flags
  bool isShadowCreate = false;
  bool isDeath = false;  // tired (knocked out)
  bool isOnTree = false, isOnFireAltar = false;
  bool isTaunt = false;    // taunts enemies (template)
  bool isBuff = false;     // targets allied heroes (template)
  bool isHealing = false;  // drops an ally at full health (template)
  bool isRight = true;
  bool isFrezze = false, isRope = false, isMiss = false, isShake = false, isMissAll = false, isShield = false;
  bool isHaveArrow = false;      // template
  bool isHaveAnimTired = false;  // template: knocking out does not play "tired"
  bool isShieldRecover = false;

  // [SECTION] References
  gk::Transform* trans = nullptr;  // own transform
  gk::Ref<gk::GameObject> target;       // enemy (or ally for support units) being attacked
  gk::Ref<gk::GameObject> targetTaunt;  // enemy this unit taunts
  gk::Ref<gk::GameObject> treeCover;
  std::vector<gk::Ref<gk::Collider2D>> hit;        // last "Enemy" (or "Heroes") query
  std::vector<gk::Ref<gk::Collider2D>> hitStatic;  // last "EnemyStatic" query
  hero_rules::HeldMasks masks;                     // of the layers those queries ask
  gk::Ref<GridCell> gridCell;
  gk::Ref<BarHpController> barHp;
  gk::SkeletonAnimation* skeletonHero = nullptr;  // template
  std::vector<gk::Ref<GridCell>> allGrid;
  gk::Ref<PointWaterPirate> pointWaterPirate;
  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<gk::GameObject> arrow;  // upgrade-hint arrow (template)

  // Templates by resource path (template values; empty = none).
  std::string effAttack, EffHit, EffHp;

  // [SECTION] Status counters and attached effects
  int countPoison = 0, dmgPoison = 0, hpBuff = 0, countBuff = 0;
  float hpRecover = 0;
  gk::Ref<gk::GameObject> effBuff, effShield, effPoison, effMiss, effMissAll, effShieldRecover, effDesAtkSpd, effScary;

  // [SECTION] Virtual steps (slot order)
  virtual void SetAwake();     // creation
  virtual void Init() {}       // once at start, after set-up
  void OnEnable() override;    // listens to "ShowBoss"
  void OnDisable() override;
  virtual void CheckDestroy() {}  // sold or removed
  virtual void CheckStat() {}     // inside SetData/SetDataUpgrade, before the base copies
  void Update() override;         // the per-frame cycle
  virtual void CheckArrow();
  virtual void AttackTarget();
  virtual void FindTarget();
  virtual void NoTarget() {}
  virtual void EndAnimation() {}
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  virtual void CheckSkill() {}
  virtual void DealDamage() {}
  virtual void DealDamage1() {}
  virtual void Idle();
  virtual void Attack() {}
  virtual void Skill() {}
  virtual void AddGrid(const std::vector<gk::Ref<GridCell>>& listGrid) {}
  virtual void CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) {}
  virtual void RemoveClone() {}
  virtual void get_hitEnemy(float _damage, bool isEffect, bool isDestroy);
  virtual void DeathChild() {}
  virtual void LiveChild() {}
  virtual void Fake() {}

  // The engine's steps, mapped onto the hero's own creation and per-frame steps.
  void Awake() override;
  void Start() override;

  // [SECTION] Set-up
  void SetLevelSkill(const std::vector<int>& _levelSkill, const std::vector<float>& _statSkill, float _str, float _agi,
                     float _intell);
  void SetData(float _healthMax, float _damage, float _armor, float _radius);
  void SetDataUpgrade(float _healthMax, float _damage, float _armor, float _radius, float percentHp, bool _isDeath,
                      int _levelSoul, float _exp, float _critChance, float _critDamage);
  void SetDamageSpecial(float _dmgSpecial);
  void SetDamageAnvil();
  float checkPercentHp() const;  // 1 is full health
  void OnTree(gk::GameObject* _treeCover);
  void OnFireAltar();
  bool CheckOnTree() const;
  void BreakeTree();
  void ShowHideTreeCover(bool isShow);
  void ConnectMelee(float _dmg, float _perDmg, float _reduceDmg);
  void SetClone(float time);

  // [SECTION] Combat operations used by the families
  float checkDamage(float _damage);  // 0 means a miss
  void SetAnim(const std::string& nameAnim, bool loop);
  void FlipHeroes();
  void InstanceTextMiss();
  void checkRadius(const EventParam& data);  // "ShowBoss"
  void AnimationComplete(gk::TrackEntry& entry);
  void SetLayer();
  void checkTarget();
  void checkTargetPirate();
  void checkHealing();
  float AttackValue() const { return damage + damageConnect; }
  EnemiesController* TargetEnemy() const;    // the target's enemy component, or none
  HeroesController* TargetHero() const;      // the support target's hero component, or none

  // The first time this unit lands a hit, heals or puts an enemy to sleep, a debug line says so
  // ("Battle: Heroes1_2_1 first hit"): a trace of which units took part in a battle.
  enum class Act : unsigned { Hit = 1, Heal = 2, Sleep = 4 };
  void NoteAct(Act act);

  // [SECTION] Damage and life
  void Death();
  void Tired();
  void EndTired();
  void Buff(int _hpBuff);
  void BuffNoEff(int _hpBuff);
  void SetBarHp(int _hpBuff);
  void InstanceEffHit();
  void InstanceEffHp();

  // [SECTION] Harmful effects
  void FrezzeCanBreak();
  void Frezze();
  void EndFrezze();
  void Rope();
  void EndRope();
  void Shake();
  void EndShake();
  void Scary();
  void EndScary();
  void Stone();
  void EndStone();
  void HitMiss();
  void EndHitMiss();
  void HitMissAll();
  void EndHitMissAll();
  void HitDesAttackSpeed();
  void EndHitDesAttackSpeed();
  void ShowEffectPoison(int _dmgPoison);
  void Poison();
  void HitPoison();
  void RemoveTargetTaunt();

  // [SECTION] Buffs
  void BuffShield();
  void EndBuffShield();
  void BuffShieldRecoverHp(float _hpRecover);
  void EndBuffShieldRecover();
  bool CheckShieldRecover() const { return isShieldRecover; }
  void BuffHpPerSecond(int _hpBuff);
  void HpPerSecond();
  void BuffAtkSpeed(float _time);
  void EndBuffAtkSpeed();
  void BuffArmor(float _armorBuff);
  void EndArmor();
  void IncreaseArmor(float _armorBuff);
  void MinusArmor(float _armorBuff);
  void BuffAttackPecent(float percent);
  void EndDamage();
  void IncreaseDamagePercent(float percent);
  void MinusDamagePercent(float percent);
  void BuffGiant();
  void EndBuffGiant();
  void AddIntell(float _intellAdd);
  void MinusIntell(float _intellMinus);
  void AddStrength(float _str);
  void MinusStrength(float _str);
  void AddAgile(float _agi);
  void MinusAgile(float _agi);

  // Attaches an effect template as a child at local zero, scale one; the object, or none.
  gk::GameObject* SetChild(const std::string& path);
  void SetColliderEnabled(bool on);

 protected:
  void ApplyBaseStats(float _healthMax, float _damage, float _armor, float _radius);  // SetData steps 1-4
  void TakeBaseCopies(float _armor);
  void ShowHealthOnBar();
  BusListener<HeroesController> boss_{EventKeys::kShowBoss, &HeroesController::checkRadius};
  bool desAtkSpdActive_ = false;
  float damageArg_ = 0;  // the damage SetData was given, before the anvil
  float statGain_ = 0;   // what CheckStat added to damage
  unsigned actsNoted_ = 0;
};
