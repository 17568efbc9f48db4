#pragma once
// The arena fighter base: the component every arena fighter carries. It holds the stats, finds and
// keeps a target with a circle query, times the attacks, turns the "attack" events of the fighter's
// clips into the kind's damage steps, takes damage and statuses from shots, area effects, other
// fighters and dragons, dies once and says so ("HeroDeath"). The base deals no damage itself: a
// kind is one class overriding the virtual steps and one row of assets/units/arena_*.csv.
//
// Set-up, by whoever spawns it, in the same frame: Instantiate (SetAwake runs inside), place it,
// arena_teams::Add, `_UIArena`, SetLevelSkill, SetData (with CheckStat), SetDamageSpecial. It acts
// only while GameManager::isStartGame is set and GameManager::isStop is clear. Statuses run on
// named delayed calls in scaled time, also while the fighter is stunned or frozen.
//
// Sections are grep-able with "[SECTION]".
#include <array>
#include <string>
#include <vector>

#include "heroes/rules/Circle.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
class Collider2D;
}  // namespace gk

struct UnitRow;
class ArenaField;
class BarHpController;
struct UnitRow;

class HeroesArena : public gk::Component {
 public:
  static constexpr float kLayerDelay = 0.25f;
  static constexpr int kBurnTicks = 10;
  static constexpr float kBurnDamage = 40.0f;
  static constexpr float kBurnFirst = 0.1f, kBurn2First = 0.5f;
  static constexpr float kComatoseTime = 3.0f;
  static constexpr float kHitPercentCap = 15.0f;  // a percent hit deals at most 15 x its damage
  static constexpr float kQueryShrink = 0.3f;     // the circle query reaches radius - 0.3

  HeroesArena();
  ~HeroesArena() override;

  // [SECTION] Template values (the kind's table row)
  int typeBuild = 0, typeClass = 0, typeInClass = 0;  // identity; nothing reads them
  int typeWeapon = 0;          // weapon family; auras test it
  int level = 0;               // read by the named heroes
  float timeAtk = 1;           // seconds between attacks
  bool isBuff = false;         // targets hurt allies (healers)
  bool isHealing = false;      // with isBuff: drops a target at full health
  bool isNotHaveWalk = false;  // no "walk" clip
  float reduceDmg = 0;         // percent damage reduction
  std::string effAttack, EffHit, EffHp;  // templates: attack effect or shot, hit spark, heal sparkle
  gk::SkeletonAnimation* skeletonHero = nullptr;

  // [SECTION] Set-up values
  int teamID = 0;  // 0 the player's side, 1 the competitor's
  std::array<int, 3> levelSkill{};   // 0 = not learnt
  std::array<float, 3> statSkill{};  // stat0, stat1, stat2
  float damage = 0, crrDamage = 0;
  float crrTimeAtk = 1;
  float damageSpecial = 0;
  float damageConnect = 0;  // bonus most kinds add to their hits
  float armor = 0, crrArmor = 0;  // hits are measured against crrArmor
  float healthMax = 0, currentHealth = 0;
  float radius = 0, crrRadius = 0;
  float str = 0, agi = 0, intell = 0, crrStr = 0, crrAgi = 0, crrIntell = 0;
  float crit = 0, critDamage = 0;  // stored only: no arena attack is critical

  // [SECTION] Fighting state
  float crrTime = 4;  // seconds since the last attack
  bool isDeath = false;
  bool isRight = true;
  float dSpeed = 1;   // walking factor, 0 while stunned or frozen
  gk::Transform* trans = nullptr;
  gk::Ref<HeroesArena> target;
  std::vector<gk::Ref<gk::Collider2D>> hit;  // the last circle query, in query order
  hero_rules::HeldMasks masks;               // of the layers the queries ask
  gk::Ref<BarHpController> barHp;
  gk::Ref<ArenaField> _UIArena;
  bool isOnTree = false, isOnFireAltar = false;  // never set in the arena
  bool isIgnoreArmor = false;                    // the next hit ignores armour

  // [SECTION] Status bookkeeping
  bool isShield = false, isShieldRecover = false, isComatose = false, isStun = false, isFreeze = false;
  float hpRecover = 0, damageHole = 0;
  int hpBuff = 0, countBuff = 0;
  int countBurn = 0, countBurn2 = 0, countPoison = 0, dmgPoison = 0;
  float dmgBurn = 0, dmgBurn2 = 0;
  gk::Ref<gk::GameObject> effShield, effShieldRecover, effBuff, effFire, effFire2, effPoison, effComatose, effStunning,
      effFreeze;

  // [SECTION] Virtual steps (slot order)
  void OnEnable() override {}   // kinds register their listeners
  void OnDisable() override {}  // and remove them
  virtual void SetAwake();      // caches trans and barHp
  virtual void Init() {}        // at start-up, after the clip hooks
  virtual void CheckDestroy() {}
  virtual void CheckStat() {}   // inside SetData, after the base stats
  void Update() override;       // the per-frame step
  virtual void AttackTarget();
  virtual void FindTarget();
  virtual void NoTarget() {}
  virtual void EndAnimation() {}
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  virtual void CheckSkill() {}
  virtual void DealDamage() {}   // "attack" event during "attack"
  virtual void DealDamage1() {}  // during "attack1"
  virtual void Idle();
  virtual void Attack() { SetAnim("attack", false); }  // the plain swing; a kind with its own overrides it
  virtual void Skill() {}        // during "skill"
  virtual void RemoveClone() {}
  virtual void get_hit(float _damage, bool isEffect);
  virtual void Fake() {}
  void Awake() override { SetAwake(); }
  // The template cells only the kind carries (effect templates, template values), from its row.
  virtual void ReadRow(const UnitRow&) {}
  void Start() override;

  // [SECTION] Set-up
  void SetLevelSkill(const std::vector<int>& _levelSkill, const std::vector<float>& _statSkill, float _str, float _agi,
                     float _intell);
  void SetData(float _healthMax, float _damage, float _armor, float _radius, int _teamID, float _crit, float _critDamage);
  void SetDamageSpecial(float _dmgSpecial);
  void SetLayer();

  // [SECTION] Queries and steps kinds call
  float checkPercentHp() const;  // 1 is full health
  float checkDamage(float _damage) const { return _damage; }
  void SetAnim(const std::string& nameAnim, bool loop);
  void FlipHeroes();
  void WalkThrow();
  void checkTarget();
  void AnimationComplete(gk::TrackEntry& entry);
  // The fighters among `hit` (colliders of other objects are skipped), each once, in query order.
  std::vector<HeroesArena*> FightersInReach() const;
  gk::GameObject* SetChild(const std::string& path);  // an effect attached at local zero

  // [SECTION] Damage and healing
  void HitPercent(float dmg, float percentHp);
  void IgnoreArmor() { isIgnoreArmor = true; }
  void Buff(int _hpBuff);
  void BuffNoEff(int _hpBuff);

  // [SECTION] Statuses and buffs
  void ShowEffectFire();
  void Burn();
  void BurnFire(float _dmgBurn);
  void Burn2();
  void ShowEffectPoison(int _dmgPoison);
  void HitPoison();
  void ShowEffectFreeze(float time);
  void EndFreeze();
  void Stun(float time);
  void StopBlackHole(float time, float _damage);
  void EndStun();
  void Comatose();
  void EndComatose();
  void ExplodeHealth(float time);
  void BuffShield();
  void EndBuffShield();
  void BuffShieldRecoverHp(float _hpRecover);
  void EndBuffShieldRecover();
  void BuffHpPerSecond(int _hpBuff);
  void HpPerSecond();

  // [SECTION] Stat changes
  void IncreaseArmor(float _armorBuff);
  void IncreaseDamagePercent(float percent);
  void AddStrength(float _str);
  void MinusStrength(float _str);
  void AddIntell(float intellAdd);
  void MinusIntell(float intellMinus);
  void AddAgile(float _agi);
  void MinusAgile(float _agi);

 private:
  struct BurnTrack;
  static const BurnTrack kBurn, kBurn2;
  void StartBurn(const BurnTrack& b, float dmg);
  void BurnTick(const BurnTrack& b);
  void Die();
  void ShowHealth();
};
