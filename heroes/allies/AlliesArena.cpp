/*
 * Gives the hunter's companions and the brawler their arena form, where a team number decides who
 * is an enemy. The companions add only their arrows and a timed removal to the fighter base. The
 * brawler runs its own loop: Update searches the opposing layer, MoveToTarget chases or strikes
 * through the shared brawler rules, and ActiveSkill lands the damage when a clip event arrives.
 */
#include "heroes/allies/AlliesArena.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/ArcherRules.h"
#include "heroes/rules/Brawler.h"
#include "heroes/rules/Circle.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

// [SECTION] Companions

void SupportHunter1Arena::DealDamage() { archer_rules::CompanionArrow(*this, teamID); }

void SupportHunter1Arena::Die2() {
  // The function is empty unless DeathAfterTime2 set it, and calling an empty std::function
  // throws.
  if (killList_) killList_();
  gk::Destroy(gameObject());
}

void SupportHunter2Arena::DealDamage() { archer_rules::PlainCompanionArrow(*this, teamID); }

// [SECTION] Brawler

void SupportHunter3Arena::SetData(float _damage, int _teamID) {
  damage = _damage;
  teamID = _teamID;
  arena_teams::DrawAsSide(*gameObject(), teamID);
}

void SupportHunter3Arena::Awake() { trans = &transform(); }

void SupportHunter3Arena::Start() { brawler_rules::ListenToClips(*this); }

void SupportHunter3Arena::SetAnim(const std::string& nameAnim, bool loop) {
  if (skeleton != nullptr) hero_rules::PlayUnlessCurrent(skeleton, nameAnim, loop);
}

void SupportHunter3Arena::Update() {
  if (GameManager::isStop || !GameManager::isStartGame) return;
  crrTime += gk::Time::deltaTime;
  hero_rules::CircleHitsInto(trans->position().xy(), brawler_rules::kSeekRadius, masks.Of(arena_teams::OpposingLayer(teamID)), hit);
  if (target) {
    MoveToTarget();
    return;
  }
  // The first object found; it is acted on from the next frame. A target is held until it is gone.
  for (const auto& h : hit)
    if (gk::Collider2D* c = h.Get()) {
      target = c->gameObject();
      break;
    }
}

void SupportHunter3Arena::MoveToTarget() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  // The side offered by the rules is ignored; FlipFollowEnemies works it out from the positions
  // and mirrors only the skeleton, while SupportHunter3 mirrors its whole transform.
  brawler_rules::ChaseOrStrike(*this, *t, kStrikeEvery, [this](bool) { FlipFollowEnemies(); });
}

void SupportHunter3Arena::FlipFollowEnemies() {
  gk::GameObject* t = target.Get();
  if (t == nullptr || skeleton == nullptr) return;
  // An equal x counts as facing right.
  skeleton->skeleton().scaleX = t->transform().position().x < trans->position().x ? -1.0f : 1.0f;
}

void SupportHunter3Arena::ShowAttack() {
  // Wrapping one side in std::string compares the text, not the addresses of two literals.
  if (brawler_rules::BlowClip(randomAttack) == std::string("attack")) {
    Attack();
  } else {
    Skill();
  }
}

void SupportHunter3Arena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  // A blow on a target without a fighter (an object of the opposing layer that is none) is skipped.
  brawler_rules::Blow(*this, entry, e, [this](float d) {
    gk::GameObject* t = target.Get();
    if (HeroesArena* f = t != nullptr ? t->GetComponent<HeroesArena>() : nullptr) f->get_hit(d, false);
  });
}

void SupportHunter3Arena::AnimationComplete(gk::TrackEntry& entry) { brawler_rules::BlowEnds(*this, entry); }
