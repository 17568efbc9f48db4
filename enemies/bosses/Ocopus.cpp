/*
 * Runs a sea boss that fights a ship as well as the heroes on it. The wake event lists it and
 * gives it stats, then the appear and eat clips play before it can be hurt. From there three
 * self-renewing timer chains run side by side: attack and roar in turn, allied fighters, and
 * allied repairers. An attack costs the ship health, strikes heroes and lays traps; a roar throws
 * ink. The ship's health, currentHP, is restored by the save event, and losing it ends the battle.
 */
#include "enemies/bosses/Ocopus.h"
#include "state/events/EventKeys.h"

#include <algorithm>
#include <cmath>

#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/BulletEnemies.h"
#include "enemies/bosses/TrapOcopus.h"
#include "enemies/land/LandSupport.h"
#include "enemies/sea/SeaSupport.h"
#include "heroes/HeroesPaths.h"
#include "heroes/allies/Allies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Graphic.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/stats/SetDataEnemies.h"

namespace {

// Counted from the end of the eat clip: attack at 5 s, roar at 11, attack again at 19, so a full
// cycle takes 14 s.
constexpr float kFirstAttack = 5;
constexpr float kRoarAfterAttack = 6;
constexpr float kAttackAfterRoar = 8;
constexpr float kFirstFighters = 8;
constexpr float kFightersEvery = 8;
constexpr float kFirstRepairer = 16;
constexpr float kRepairerEvery = 18;
constexpr int kShipHitMin = 13, kShipHitMax = 17;
constexpr float kRightX = 7, kLeftX = -6;
constexpr float kFighterMinY = 0.2f, kFighterMaxY = 3;

// Every collider of the layer within reach, one entry per object.
std::vector<gk::GameObject*> ObjectsAround(gk::Vector3 at, float radius, const char* layer) {
  std::vector<gk::GameObject*> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll({at.x, at.y}, radius, gk::LayerMask::GetMask(layer))) {
    gk::GameObject* go = c->gameObject();
    // An object with two colliders would otherwise be struck twice by one attack or be picked
    // twice.
    if (go != nullptr && !go->IsDestroying() && std::ranges::find(out, go) == out.end()) out.push_back(go);
  }
  return out;
}

// An allied sailor of `path` coming aboard from one side, facing across the ship.
void Board(const char* path, bool fromRight, float y, float hp, float atk, float armor, float radius,
           UIGamePlayController* ui) {
  gk::GameObject* go = gk::Instantiate(path, gk::Vector3{fromRight ? kRightX : kLeftX, y, 0});
  auto* hero = go != nullptr ? go->GetComponent<HeroesController>() : nullptr;
  if (hero == nullptr) {
    gk::LogError(std::string("Ocopus: no allied sailor \"") + path + "\"");
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  // A sailor boarding at x 7 gets SetDir(false), one at x -6 gets SetDir(true).
  if (auto* s = dynamic_cast<HeroesBlackSailor*>(hero)) s->SetDir(!fromRight);
  if (auto* s = dynamic_cast<HeroesRepairSailor*>(hero)) s->SetDir(!fromRight);
  hero->SetData(hp, atk, armor, radius);
  hero->UIGamePlay = ui;
}

}  // namespace

// [SECTION] Set-up and waking

void Ocopus::Awake() {
  currentHP = hpShip;
  SetParam();  // it lies on the map: no live enemy until it is woken
  if (box != nullptr) box->SetEnabled(false);
}

void Ocopus::Update() {
  // It stays in the sea and keeps its rhythm: a taunting hero would otherwise drag it across the
  // ship and make it strike the ship out of turn. The taunt is refused as a second one would be.
  if (gk::GameObject* go = targetTaunt.Get()) {
    // The hero is released only if he still points at this boss; a hero who has since taunted
    // another enemy keeps his target.
    if (auto* hero = go->GetComponent<HeroesController>(); hero != nullptr && hero->targetTaunt.Get() == gameObject())
      hero->RemoveTargetTaunt();
    targetTaunt.Reset();
    // The pending end of the refused taunt is dropped too, so it cannot fire later.
    CancelInvoke("EndTaunt");
    if (effTaunt) {
      gk::Destroy(effTaunt.Get());
      effTaunt.Reset();
    }
  }
  // Runs last, so the base update starts without a taunt target.
  EnemiesController::Update();
}

void Ocopus::OnEnable() {
  EventManager::RegisterListener(EventKeys::kShowBossOcopus, this, &Ocopus::ShowBossOcopus);
  EventManager::RegisterListener(EventKeys::kSaveShip, this, &Ocopus::SaveShip);
}

void Ocopus::OnDisable() {
  EventManager::RemoveListener(EventKeys::kShowBossOcopus, this, &Ocopus::ShowBossOcopus);
  EventManager::RemoveListener(EventKeys::kSaveShip, this, &Ocopus::SaveShip);
}

void Ocopus::ShowBossOcopus(const EventParam& param) {
  // A second wake event would list the boss twice and report its arrival twice.
  if (isAwake_ || isRemoved) return;
  isAwake_ = true;
  gk::Vector3 at = transform().position();
  transform().SetPosition({at.x, kAwakeY, at.z});
  GameManager::AllEnemies.emplace_back(gameObject());
  SpawnEnemies* spawner = param.data.As<SpawnEnemies>();
  // Must happen inside this handler: the opening scene reads the spawner's count right after
  // raising the event and reports a missing monster if it is still above zero.
  if (spawner != nullptr) spawner->BossArrived();
  if (!setDataEne) setDataEne = gameObject()->AddComponent<SetDataEnemies>();
  // Falls back to level 1 when the table has no level for this boss.
  int level = WaveLookups::SceneBossLevel(kId).value_or(1);
  setDataEne->SetDataInfo(kId, level);
  SetData(setDataEne->sumHp, setDataEne->sumAtk, setDataEne->sumArmor, spawner, 100);
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->SetHpShipToCanvas(healthShip);
  SetClipHpShip();
  SetAnim("appear", false);
}

// [SECTION] Animations

void Ocopus::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  if (n == "appear") {
    SetAnim("eat", false);
  } else if (n == "eat") {
    // Guards the three timer chains: a second completed eat clip would start them again and double
    // the rhythm.
    if (isFighting_) return;
    isFighting_ = true;
    if (box != nullptr) box->SetEnabled(true);
    FindPointAddList();
    Idle();
    GK_INVOKE(SpawnBlackSailor, kFirstFighters);
    GK_INVOKE(SpawnRepairSailor, kFirstRepairer);
    GK_INVOKE(AttackDamage, kFirstAttack);
  } else if (n == "attack" || n == "roar") {
    Idle();
  }
}

void Ocopus::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  // The roar's event throws ink and must not reach the base handling meant for other clips.
  if (entry.animationName() == "roar") {
    RoarMiss();
    return;
  }
  EnemiesController::ActiveSkill(entry, e);
}

void Ocopus::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  if (!isFighting_) return;  // still rising out of the sea
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}

// [SECTION] Trap points

void Ocopus::FindPointAddList() {
  // Positions, not the objects: a hero sold later leaves no dangling point, and a hero standing
  // on a cell adds no second trap point there.
  gk::Vector3 at = transform().position();
  auto add = [this](gk::Vector3 p) {
    p.z = 0;
    // Points closer than 0.01 on both axes count as one: a hero at (1.004, 2) adds nothing to a
    // cell at (1, 2).
    bool dup = std::ranges::any_of(listPoint, [p](const gk::Vector3& q) {
      return std::abs(q.x - p.x) < 0.01f && std::abs(q.y - p.y) < 0.01f;
    });
    if (!dup) listPoint.push_back(p);
  };
  // Cells go first, so where a hero stands on a cell the cell's own position is the one kept.
  for (gk::GameObject* cell : ObjectsAround(at, kReach, "Grid")) add(cell->transform().position());
  for (gk::GameObject* hero : ObjectsAround(at, kReach, "Heroes")) add(hero->transform().position());
}

// [SECTION] The attack rhythm

void Ocopus::AttackDamage() {
  if (isRemoved) return;
  SetAnim("attack", false);
  GK_INVOKE(AttackMiss, kRoarAfterAttack);
}

void Ocopus::AttackMiss() {
  if (isRemoved) return;
  SetAnim("roar", false);
  // AttackDamage and AttackMiss each schedule the other; the isRemoved check at the top of either
  // one breaks the loop.
  GK_INVOKE(AttackDamage, kAttackAfterRoar);
}

void Ocopus::DealDamage() {
  if (isRemoved) return;
  MinusHpShip();
  AttackAll();
  AttackTrap();
}

void Ocopus::MinusHpShip() {
  // The integer upper bound is exclusive, so the added 1 makes 17 possible. With 30 health left,
  // two hits of 15 sink the ship.
  currentHP -= static_cast<float>(gk::Random::Range(kShipHitMin, kShipHitMax + 1));
  if (currentHP <= 0 && !isExplode) {
    // Makes the loss fire once and also stops SaveShip, so a sunken ship cannot be repaired. A
    // battle already won or lost is left as it is.
    isExplode = true;
    UIGamePlayController* ui = UIGamePlay.Get();
    if (ui != nullptr && !ui->isLose && !ui->isWin) ui->LoseImmediately();
  }
  SetClipHpShip();
}

void Ocopus::AttackAll() {
  gk::Vector3 at = transform().position();
  if (!effAttack.empty()) gk::Instantiate(effAttack, at);
  for (gk::GameObject* go : ObjectsAround(at, kReach, "Heroes"))
    if (auto* hero = go->GetComponent<HeroesController>()) hero->get_hitEnemy(damage, false, false);
}

void Ocopus::AttackTrap() {
  for (int i = 0; i < kTrapsPerAttack && !listPoint.empty(); ++i) {
    size_t pick = static_cast<size_t>(gk::Random::Range(0, static_cast<int>(listPoint.size())));
    // Copied before the erase, which would invalidate a reference into the list.
    gk::Vector3 p = listPoint[pick];
    // Used points are not put back, and the list is filled once, so attacks stop laying traps when
    // it runs out.
    listPoint.erase(listPoint.begin() + static_cast<std::ptrdiff_t>(pick));
    gk::GameObject* go = bulletTrap.empty() ? nullptr : gk::Instantiate(bulletTrap, p);
    auto* trap = go != nullptr ? go->GetComponent<TrapOcopus>() : nullptr;
    if (trap == nullptr) {
      gk::LogError("Ocopus: no trap template \"" + bulletTrap + "\"");
      if (go != nullptr) gk::Destroy(go);
      return;
    }
    trap->SetDamage(damage * 0.5f);
  }
}

void Ocopus::RoarMiss() {
  if (isRemoved) return;
  gk::Vector3 at = transform().position();
  // Rebuilt at each roar from the heroes now in reach, so one who has left is not aimed at.
  listObject.clear();
  for (gk::GameObject* go : ObjectsAround(at, kReach, "Heroes"))
    if (auto* hero = go->GetComponent<HeroesController>()) listObject.emplace_back(hero);
  for (int i = 0; i < kInksPerRoar && !listObject.empty(); ++i) {
    size_t pick = static_cast<size_t>(gk::Random::Range(0, static_cast<int>(listObject.size())));
    HeroesController* hero = listObject[pick].Get();
    // Taking the hero off the list limits him to one ink per roar; with two heroes in reach at
    // most two inks fly.
    listObject.erase(listObject.begin() + static_cast<std::ptrdiff_t>(pick));
    if (hero == nullptr) continue;
    if (BulletEnemies* ink = sea_kinds::MakeBullet(bulletMiss, at, gameObject()->name))
      ink->DoMoveInkTo(hero->transform().position(), hero);
  }
}

// [SECTION] The ship

void Ocopus::SaveShip(const EventParam&) {
  if (isExplode) return;
  currentHP += kRepairHp;  // no upper limit; the bar shows full
  SetClipHpShip();
}

void Ocopus::SetClipHpShip() {
  // Only the picture is clamped. At 120 of 100 the bar is full, and a hit of 15 leaves 105, so the
  // bar stays full.
  if (gk::Image* fill = clipHpShip.Get()) fill->fillAmount = std::clamp(currentHP / hpShip, 0.0f, 1.0f);
}

// [SECTION] Allied sailors

void Ocopus::SpawnBlackSailor() {
  if (isRemoved) return;
  for (int i = 0; i < 2; ++i) {
    // The integer range gives 0 or 1, so each of the two fighters picks a side at even odds.
    bool fromRight = gk::Random::Range(0, 2) == 0;
    Board(heroes_paths::kBlackSailor, fromRight, gk::Random::Range(kFighterMinY, kFighterMaxY), 1000, 60, 5, 1.1f,
          UIGamePlay.Get());
  }
  GK_INVOKE(SpawnBlackSailor, kFightersEvery);
}

void Ocopus::SpawnRepairSailor() {
  if (isRemoved) return;
  std::vector<gk::GameObject*> traps = ObjectsAround(transform().position(), kReach, "TrapOcopus");
  if (!traps.empty()) {
    gk::Vector3 t = gk::Random::Pick(traps)->transform().position();
    // The sailor boards at the trap's height, from the right only for a trap above y 0 and not
    // right of x 0: (-2, 1) brings him from the right, (2, 1) and (-2, -1) from the left.
    bool fromRight = t.y > 0 && t.x <= 0;
    Board(heroes_paths::kRepairSailor, fromRight, t.y, 600, 60, 5, 0.2f, UIGamePlay.Get());
  }
  // Re-armed even when no trap was found, so a later call can still send a repairer.
  GK_INVOKE(SpawnRepairSailor, kRepairerEvery);
}
