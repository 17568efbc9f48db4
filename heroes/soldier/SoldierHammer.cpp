/*
 * Throws hammers for three kinds of soldier and lets SoldierHammer2 push enemies away. In that
 * class randomAttack carries the choice from one swing to the next: Attack reads it to pick the
 * clip, ActiveSkill sends the clip's event to the base or to Push, a plain throw rolls it anew and
 * a push clears it. The arena form shares the stats and the throw but keeps no such state.
 */
#include "heroes/soldier/SoldierHammer.h"

#include <algorithm>

#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Soldiers.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"

void SoldierHammer1::DealDamage() {
  // Tested before the sound, so a swing whose target is gone stays silent.
  if (!target) return;
  hero_rules::Play(&AudioController::SoundHammer);
  soldier_rules::ThrowHammer(*this, 0);
}

void SoldierHammer1::Attack() { SetAnim("attack", false); }

// HammerStats changes damage and timeAtk in place, so each run builds on the current values: with
// skill 2 at 10, an interval of 2 s becomes 1.8 s.
void SoldierHammer2::CheckStat() { soldier_rules::HammerStats(*this); }

void SoldierHammer2::Attack() { SetAnim(randomAttack >= kPushFrom ? "push" : "attack", false); }

// An event from a clip other than "attack" counts as a push, whatever the clip's name.
void SoldierHammer2::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") {
    HeroesController::ActiveSkill(entry, e);
    return;
  }
  hero_rules::Play(&AudioController::SoundHammer);
  Push();
}

// A plain throw rolls what the next swing is.
void SoldierHammer2::DealDamage() {
  // The lambda does not run for an exploding hammer or without a target; randomAttack then keeps
  // its value and the next Attack picks the same clip again.
  soldier_rules::HammerStrike(*this, [this] { randomAttack = hero_rules::Roll(); });
}

void SoldierHammer2::Push() {
  listEnemiesPush.clear();
  // Takes the first matches in snapshot order, not the nearest ones.
  for (const auto& ref : hero_rules::EnemySnapshot()) {
    if (static_cast<int>(listEnemiesPush.size()) >= kPushCount) break;
    gk::GameObject* go = ref.Get();
    auto* en = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (en == nullptr || en->isStatic || en->isBoss) continue;
    bool inReach = false;
    // An enemy is in reach when an entry of hit belongs to its game object; empty entries are
    // skipped.
    for (const auto& h : hit) inReach = inReach || (h.Get() != nullptr && h->gameObject() == go);
    if (inReach) listEnemiesPush.emplace_back(go);
  }
  gk::Vector3 at = trans->position();
  for (const auto& ref : listEnemiesPush) {
    gk::GameObject* go = ref.Get();
    if (go == nullptr) continue;
    gk::Vector3 p = go->transform().position();
    gk::Vector2 d = p.xy() - at.xy();
    float dist = gk::Vector2::Distance(p.xy(), at.xy());
    if (dist <= 0) continue;  // no way to tell "away" from an enemy standing on the hero
    // Dividing by dist makes the step 1 / 1.1 long at any distance: an enemy 2 units to the right
    // moves from x + 2 to about x + 2.91.
    gk::Vector2 to = p.xy() + d / (dist * 1.1f);
    gk::DOMove(go->transform(), {to.x, to.y, 0}, kPushSeconds).SetEase(gk::Ease::Linear);
  }
  // Cleared even when nobody was pushed. Push makes no new roll, so a value left at 85 or more
  // would choose "push" again.
  randomAttack = 0;
}

void SoldierHammerArena::CheckStat() {
  soldier_rules::HammerStats(*this);
  // The floor has to come after HammerStats: 2 s with skill 2 at 98 gives 0.04 s, which is raised
  // to 0.1 s.
  timeAtk = std::max(timeAtk, kMinInterval);
}

void SoldierHammerArena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") HeroesArena::ActiveSkill(entry, e);
}

void SoldierHammerArena::DealDamage() {
  // The callback is empty because this form has no push to roll for.
  if (soldier_rules::HammerStrike(*this, [] {})) arena_teams::ShowSkill(*this);
}

