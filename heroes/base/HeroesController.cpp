// The hero base: creation, start, per-frame cycle, targeting, attack timing, animation dispatch,
// the hit roll and stat set-up. Damage intake and statuses are in HeroesStatus.cpp.
#include "heroes/base/HeroesController.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "battle/grid/PointWaterPirate.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/widgets/BarHpController.h"
#include "enemies/EnemiesController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/FighterRules.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace {

constexpr float kLayerDelay = 0.25f;

void CircleQuery(gk::Vector2 at, float r, int mask, std::vector<gk::Ref<gk::Collider2D>>& out) {
  hero_rules::CircleHitsInto(at, r, mask, out);
}

EnemiesController* EnemyOn(gk::GameObject* go) { return go != nullptr ? go->GetComponent<EnemiesController>() : nullptr; }

EnemiesController* EnemyOf(const gk::Ref<gk::Collider2D>& c) {
  gk::Collider2D* col = c.Get();
  return col != nullptr ? EnemyOn(col->gameObject()) : nullptr;
}

bool HitsContain(const std::vector<gk::Ref<gk::Collider2D>>& hits, const gk::GameObject* go) {
  for (const auto& h : hits)
    if (h.Get() != nullptr && h->gameObject() == go) return true;
  return false;
}

}  // namespace

HeroesController::HeroesController() = default;
HeroesController::~HeroesController() = default;

// [SECTION] Creation and start

void HeroesController::Awake() { SetAwake(); }

// Fills coinMinUp, the coins at which the upgrade arrow may show. Level 0 reads one value per
// family, level 1 the cost entry of its own type, and higher levels return at once. So level,
// typeClass and typeInClass must be set before Awake.
void HeroesController::SetAwake() {
  trans = &transform();
  barHp = gameObject()->GetComponentInChildren<BarHpController>(true);
  if (level > 1) return;
  // The upgrade-hint cost tables have rows for the five families only.
  if (typeClass < 0 || typeClass > 4) return;
  if (level == 0) {
    const auto& mins = GameManager::coinMinTipLevel;
    coinMinUp = static_cast<size_t>(typeClass) < mins.size() ? mins[static_cast<size_t>(typeClass)] : 0;
    return;
  }
  auto info = DataController::GetInfoHeroByType(typeClass, typeInClass, 2);
  // A missing record counts as locked.
  if (info == nullptr || info->isUnlock == 0) isHaveArrow = false;
  const auto& table = GameManager::DataCostUpgrade;
  if (table.size() > 1 && static_cast<size_t>(typeClass) < table[1].size() &&
      static_cast<size_t>(typeInClass) < table[1][static_cast<size_t>(typeClass)].size())
    coinMinUp = table[1][static_cast<size_t>(typeClass)][static_cast<size_t>(typeInClass)];
}

void HeroesController::Start() {
  hero_rules::ListenToClips(*this);
  GK_INVOKE(SetLayer, kLayerDelay);
  Init();
}

void HeroesController::SetLayer() { gameObject()->layer = gk::LayerMask::NameToLayer("Heroes"); }

void HeroesController::OnEnable() { boss_.Listen(this); }

void HeroesController::OnDisable() { boss_.Stop(this); }

// [SECTION] Per-frame cycle

void HeroesController::Update() {
  if (GameManager::isStop || !GameManager::isStartGame) return;
  if (isHaveArrow) CheckArrow();
  // The arrow is refreshed above this test, so a dead or held hero still has it updated; crrTime
  // stands still in these states.
  if (isDeath || isFrezze || isRope || isShake) return;
  crrTime += gk::Time::deltaTime;
  gk::Vector2 at = trans->position().xy();
  if (pointWaterPirate) {
    // Pirate mode: the reach is the pirate spots' list, not the radius.
    if (target) {
      // A target found in this frame is attacked from the next frame on; a held one is attacked
      // first and then checked for leaving the list.
      AttackTarget();
      checkTargetPirate();
    } else {
      for (const auto& e : pointWaterPirate->listTarget) {
        EnemiesController* en = EnemyOn(e.Get());
        if (en != nullptr && !en->isHide) {
          target = e.Get();
          break;
        }
      }
    }
    return;
  }
  if (isBuff) {
    CircleQuery(at, radius, masks.Of("Heroes"), hit);
    if (!target) {
      // The last wounded hero in query order wins (the unit itself counts).
      for (const auto& h : hit) {
        gk::Collider2D* c = h.Get();
        if (c == nullptr) continue;
        auto* hero = c->gameObject()->GetComponent<HeroesController>();
        if (hero != nullptr && hero->healthMax > 0 && hero->currentHealth / hero->healthMax < 1) target = c->gameObject();
      }
    } else {
      AttackTarget();
      if (isHealing) checkHealing();
    }
    return;
  }
  // The hit list must be fresh here: FindTarget chooses from it, and checkTarget drops a target
  // that is not in it.
  CircleQuery(at, radius, masks.Of("Enemy"), hit);
  FindTarget();
}

// Order matters: generalTarget comes first and replaces even a held target once it is in reach and
// not hidden. Then a held target is attacked and checked; only without one is the first visible
// enemy in query order taken.
void HeroesController::FindTarget() {
  gk::Vector2 at = trans->position().xy();
  UIGamePlayController* ui = UIGamePlay.Get();
  if (ui != nullptr && ui->generalTarget) {
    gk::GameObject* focus = ui->generalTarget.Get();
    CircleQuery(at, radius, masks.Of("EnemyStatic"), hitStatic);
    EnemiesController* fe = EnemyOn(focus);
    // A static focus is looked for among the EnemyStatic hits, since the hit list was queried with
    // the Enemy mask alone.
    const auto& pool = fe != nullptr && fe->isStatic ? hitStatic : hit;
    for (const auto& h : pool) {
      EnemiesController* en = EnemyOf(h);
      if (en != nullptr && !en->isHide && h->gameObject() == focus) {
        target = focus;
        break;
      }
    }
  }
  if (target) {
    AttackTarget();
    checkTarget();
  } else if (!hit.empty()) {
    for (const auto& h : hit) {
      EnemiesController* en = EnemyOf(h);
      if (en != nullptr && !en->isHide) {
        target = h->gameObject();
        break;
      }
    }
  } else {
    NoTarget();
  }
  if (isTaunt) {
    std::vector<gk::Ref<gk::Collider2D>> again;
    CircleQuery(at, radius, masks.Of("Enemy"), again);
    // One enemy is held at a time: a new one is sought only once targetTaunt is empty. The hero
    // stores the enemy and Taunt hands the enemy this hero, so both sides know the pair.
    if (!targetTaunt) {
      for (const auto& h : again) {
        EnemiesController* en = EnemyOf(h);
        // One taunt per enemy: an enemy already fighting a taunting hero is left to it.
        if (en == nullptr || en->isTaunt || en->isHide || en->isStatic || en->targetTaunt) continue;
        targetTaunt = h->gameObject();
        en->Taunt(gameObject());
        break;
      }
    }
  }
}

void HeroesController::checkTarget() {
  EnemiesController* en = TargetEnemy();
  // Covers a target removed by the attack just made as well as one that is no enemy.
  if (en == nullptr) {
    target.Reset();
    return;
  }
  if (en->isStatic) return;  // a standing object stays targeted, hidden or out of reach
  if (en->isHide || !HitsContain(hit, target.Get())) target.Reset();
}

void HeroesController::checkTargetPirate() {
  EnemiesController* en = TargetEnemy();
  bool listed = false;
  if (pointWaterPirate) {
    for (const auto& e : pointWaterPirate->listTarget) listed = listed || e.Get() == target.Get();
  }
  if (en == nullptr || en->isHide || !listed) target.Reset();
}

void HeroesController::checkHealing() {
  HeroesController* h = TargetHero();
  // The healthMax test comes before the division to keep it from a zero.
  if (h == nullptr || h->healthMax <= 0 || h->currentHealth / h->healthMax >= 1) target.Reset();
}

void HeroesController::AttackTarget() { hero_rules::AttackWhenDue(*this); }

void HeroesController::CheckArrow() {
  if (!arrow) return;
  // Worked out anew on each call, so the arrow goes out again when coins are spent: with coinMinUp
  // 70, 75 coins show it and 60 hide it, provided the tutorial test holds.
  bool show = GameManager::totalCoinStage >= coinMinUp && (GameManager::tutorial != 0 || GameManager::tutorialNoSave >= 20);
  arrow->SetActive(show);
}

EnemiesController* HeroesController::TargetEnemy() const { return EnemyOn(target.Get()); }

HeroesController* HeroesController::TargetHero() const {
  gk::GameObject* go = target.Get();
  return go != nullptr ? go->GetComponent<HeroesController>() : nullptr;
}

// [SECTION] Animation

void HeroesController::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) { hero_rules::DispatchAttackEvent(*this, entry, e); }

void HeroesController::AnimationComplete(gk::TrackEntry& entry) { hero_rules::OnClipComplete(*this, entry); }

void HeroesController::Idle() { SetAnim("idle", true); }

void HeroesController::SetAnim(const std::string& nameAnim, bool loop) { hero_rules::PlayUnlessCurrent(skeletonHero, nameAnim, loop); }

void HeroesController::FlipHeroes() { hero_rules::FaceTarget(*this); }

// [SECTION] Acts noted

void HeroesController::NoteAct(Act act) {
  // Each act is one bit of actsNoted_, so a hit and a heal are each logged once per hero.
  const unsigned bit = static_cast<unsigned>(act);
  if ((actsNoted_ & bit) != 0) return;
  actsNoted_ |= bit;
  const char* what = act == Act::Hit ? "hit" : act == Act::Heal ? "heal" : "sleep";
  gk::LogDebug("Battle: " + gameObject()->name + " first " + what);
}

// [SECTION] Hit roll

float HeroesController::checkDamage(float _damage) {
  // A crit deals 150 % plus critDamage: at critDamage 20, a hit of 100 becomes 170 * 100 / 100 =
  // 170. A miss rolled afterwards still makes it 0.
  if (hero_rules::Roll() < critChance) _damage = (critDamage + 150.0f) * _damage / 100.0f;
  // With isMissAll the hit misses without a roll; isMiss alone misses 40 % of the time. The 0
  // returned is how a caller such as BossKillerStrike learns of the miss.
  if (isMissAll || (isMiss && hero_rules::Roll() < 40.0f)) {
    InstanceTextMiss();
    return 0;
  }
  return _damage;
}

void HeroesController::InstanceTextMiss() {
  gk::Instantiate(heroes_paths::kTextMiss, trans->position() + gk::Vector3{0, 0.2f, 0});
}

// [SECTION] Set-up

void HeroesController::SetLevelSkill(const std::vector<int>& _levelSkill, const std::vector<float>& _statSkill, float _str,
                                     float _agi, float _intell) {
  hero_rules::CopySkills(*this, _levelSkill, _statSkill, _str, _agi, _intell);
}

namespace {
// +10 % per anvil level above 1, truncated.
float WithAnvil(float value, int weapon) {
  // A weapon with no entry counts as level 1, which adds nothing but still truncates. At level 2,
  // 84 gives 84 + 8.4 = 92.4, cut to 92.
  int lvl = 1;
  if (weapon >= 0 && static_cast<size_t>(weapon) < GameManager::levelUpgradeAnvil.size())
    lvl = GameManager::levelUpgradeAnvil[static_cast<size_t>(weapon)];
  return std::trunc(value + value * static_cast<float>(lvl - 1) / 10.0f);
}
}  // namespace

// Sets the stats both SetData and SetDataUpgrade start from. The range is the radius times 100:
// for weapon 1 or 2 with openRadius 1.2, a radius of 2 becomes 2.4 and the range 240. Weapon 4
// takes neither the anvil nor openRadius.
void HeroesController::ApplyBaseStats(float _healthMax, float _damage, float _armor, float _radius) {
  healthMax = _healthMax;
  armor = _armor;
  if (typeWeapon == 4) {
    damage = std::trunc(_damage);
    radius = _radius;
    range = _radius * 100;
  } else {
    damage = WithAnvil(_damage, typeWeapon);
    float factor = typeWeapon == 1 || typeWeapon == 2 ? static_cast<float>(GameManager::openRadius) : 1.0f;
    radius = _radius * factor;
    range = _radius * 100 * factor;
  }
  // Damage before CheckStat, so that statGain_ holds just what that call changed.
  float beforeStat = damage;
  CheckStat();
  damageArg_ = _damage;
  statGain_ = damage - beforeStat;
}

// The crr copies are the values to go back to: BreakeTree restores radius and range from them, and
// the anvil works on crrDamage. So this must follow ApplyBaseStats and come before any temporary
// boost.
void HeroesController::TakeBaseCopies(float _armor) {
  crrDamage = damage;
  crrTimeAtk = timeAtk;
  crrArmor = _armor;  // a change CheckStat made to armor is not copied
  crrRadius = radius;
  crrRange = range;
}

void HeroesController::ShowHealthOnBar() {
  if (BarHpController* bar = barHp.Get()) {
    bar->SetHpMax(healthMax);
    bar->SetClipHp(currentHealth);
  }
}

void HeroesController::SetData(float _healthMax, float _damage, float _armor, float _radius) {
  ApplyBaseStats(_healthMax, _damage, _armor, _radius);
  TakeBaseCopies(_armor);
  // Taken after ApplyBaseStats, so a new hero starts full even if CheckStat changed healthMax.
  currentHealth = healthMax;
  ShowHealthOnBar();
}

void HeroesController::SetDataUpgrade(float _healthMax, float _damage, float _armor, float _radius, float percentHp,
                                      bool _isDeath, int _levelSoul, float _exp, float _critChance, float _critDamage) {
  isDeath = _isDeath;
  if (isDeath) SetAnim("tired", true);
  ApplyBaseStats(_healthMax, _damage, _armor, _radius);
  critChance = _critChance;
  critDamage = _critDamage;
  TakeBaseCopies(_armor);
  levelSoul = _levelSoul;
  exp = _exp;
  // percentHp is a fraction, as checkPercentHp gives it: at 0.5 a new maximum of 400 leaves 200.
  currentHealth = healthMax * percentHp;
  ShowHealthOnBar();
}

void HeroesController::SetDamageSpecial(float _dmgSpecial) { damageSpecial = std::trunc(_dmgSpecial); }

void HeroesController::SetDamageAnvil() {
  if (typeWeapon == 4) return;  // the anvil strengthens no unit of this kind
  // Each level bought works on the damage the unit already has, so a unit standing through several
  // levels gains more than one placed at the last (84 -> 92 -> 110 -> 143); a running attack buff
  // keeps its share on top.
  float buffShare = damage - crrDamage;
  // With damage 100 over a crrDamage of 84 the share is 16; at anvil level 2 the base becomes 92
  // and the damage 108.
  crrDamage = WithAnvil(crrDamage, typeWeapon);
  damage = crrDamage + buffShare;
}

float HeroesController::checkPercentHp() const { return healthMax > 0 ? currentHealth / healthMax : 0.0f; }

// [SECTION] Tree and fire altar

void HeroesController::OnTree(gk::GameObject* _treeCover) {
  isOnTree = true;
  treeCover = _treeCover;
  // Worked out from crrDamage, so a running buff is not counted: 84 gives 21. It replaces an
  // earlier damageConnect rather than adding to it.
  damageConnect = crrDamage * 0.25f;
  radius *= 1.5f;
  range *= 1.5f;
}

void HeroesController::OnFireAltar() {
  isOnFireAltar = true;
  damageConnect = crrDamage * 0.25f;
  radius *= 1.5f;
  range *= 1.5f;
}

bool HeroesController::CheckOnTree() const { return isOnTree || isOnFireAltar; }

void HeroesController::BreakeTree() {
  // Without this test a second call would move the hero down by another 0.35.
  if (!isOnTree) return;
  isOnTree = false;
  trans->Translate({0, -0.35f, 0});
  damageConnect = 0;
  radius = crrRadius;
  range = crrRange;
  if (gk::GameObject* cover = treeCover.Get()) gk::Destroy(cover);
  treeCover.Reset();
}

void HeroesController::ShowHideTreeCover(bool isShow) {
  if (gk::GameObject* cover = treeCover.Get()) cover->SetActive(isShow);
}

void HeroesController::ConnectMelee(float _dmg, float _perDmg, float _reduceDmg) {
  reduceDmgConnect = _reduceDmg;
  // _perDmg is in percent: crrDamage 84, _perDmg 50 and _dmg 10 give 42 + 10 = 52. The value is
  // assigned, so connecting again does not pile up.
  damageConnect = crrDamage * _perDmg / 100.0f + _dmg;
}

// [SECTION] Boss range boost and shadow copy

void HeroesController::checkRadius(const EventParam&) {
  if (typeWeapon != 1 && typeWeapon != 2) return;
  // Works on the current radius and range; the crr copies stay unboosted. With openRadius 1, a
  // radius of 2 becomes 3.
  float f = 1.5f * static_cast<float>(GameManager::openRadius);
  radius *= f;
  range *= f;
}

// Turns this hero into a copy that is destroyed after the given time. Fake runs first to let a
// subclass stop its timers, as the singer does; disabling the box collider takes that box out of
// the queries by which other heroes would find the copy.
void HeroesController::SetClone(float time) {
  Fake();
  isHaveArrow = false;
  isShadowCreate = true;
  if (auto* box = GetComponent<gk::BoxCollider2D>()) box->SetEnabled(false);
  if (skeletonHero != nullptr) skeletonHero->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
  gk::Destroy(gameObject(), time);
}
