// The assassins' arena forms: each step calls the rule it shares with the stage form
// (AssassinRules.h) and adds what only the arena does: the ninja's shadows, the singer's aura
// over its own side's layer.
#include "heroes/assassin/AssassinArena.h"

#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/assassin/AssassinRules.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Circle.h"
#include "heroes/units/UnitTable.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

// [SECTION] Ninja

namespace {
constexpr float kShadowDelay = 0.5f;
constexpr float kTeammateEvery = 20;
constexpr int kBaseShadows = 4;
// The spots, as offsets from the ninja, in the order they are tried.
constexpr gk::Vector2 kSpots[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr float kBandNear = 6.5f, kBandFar = 9.5f;
constexpr float kBandLowY = -0.7f, kBandHighY = 1.5f;
}  // namespace

void AssassinNinjaArena::ReadRow(const UnitRow& row) {
  clone = row.Text("clone");
  isClone = row.Flag("isClone");
}

void AssassinNinjaArena::Init() {
  if (isClone) {
    if (skeletonHero != nullptr) skeletonHero->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
    return;
  }
  if (levelSkill[1] > 0) GK_INVOKE(CreatShadowTeammate, kTeammateEvery);
  // By then the side's fighters stand on its layer, where the spots are tested.
  GK_INVOKE(CheckCreateShadow, kShadowDelay);
}

void AssassinNinjaArena::DealDamage() { assassin_rules::Dart(*this, teamID); }
void AssassinNinjaArena::RemoveClone() { DestroyAllChild(); }

void AssassinNinjaArena::DestroyAllChild() {
  for (auto& c : allChilden)
    if (c) gk::Destroy(c.Get());
  allChilden.clear();
}

bool AssassinNinjaArena::InStartBand(int teamID, gk::Vector2 spot) {
  const bool inX = teamID == 0 ? spot.x > -kBandFar && spot.x < -kBandNear : spot.x > kBandNear && spot.x < kBandFar;
  return inX && spot.y > kBandLowY && spot.y < kBandHighY;
}

void AssassinNinjaArena::CheckCreateShadow() {
  // Its own box would block every line it casts.
  auto* box = GetComponent<gk::BoxCollider2D>();
  if (box != nullptr) box->SetEnabled(false);
  maxShadow = levelSkill[2] + kBaseShadows;
  for (gk::Vector2 offset : kSpots) CheckPos({offset.x, offset.y, 0});
  if (box != nullptr) box->SetEnabled(true);
}

void AssassinNinjaArena::CheckPos(gk::Vector3 _pos) {
  const gk::Vector3 spot = trans->position() + _pos;
  const gk::RaycastHit2D blocked = gk::Physics2D::Linecast(trans->position().xy(), spot.xy(),
                                                           gk::LayerMask::GetMask(arena_teams::OwnLayer(teamID)));
  if (blocked || !InStartBand(teamID, spot.xy())) return;
  if (static_cast<int>(allChilden.size()) >= maxShadow) return;
  CreateShadow(spot);
}

void AssassinNinjaArena::CreateShadow(gk::Vector3 pos) {
  if (clone.empty()) return;
  gk::GameObject* go = gk::Instantiate(clone, pos);
  auto* shadow = go != nullptr ? go->GetComponent<HeroesArena>() : nullptr;
  if (shadow == nullptr) {
    gk::LogError("Ninja shadow \"" + clone + "\" has no arena fighter");
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  go->transform().localScale = trans->localScale;
  shadow->SetData(healthMax, (damage + damageConnect) * statSkill[0] / 10, armor, radius, teamID, 0, 0);
  shadow->_UIArena = _UIArena;
  go->transform().SetPosition(pos);
  if (ArenaField* field = _UIArena.Get()) field->SetParentTeam(go, teamID);
  allChilden.emplace_back(go);
}

// It finds a teammate in reach and, as the kind was written, changes nothing with it.
void AssassinNinjaArena::CreatShadowTeammate() {
  const auto found = hero_rules::CircleHits(trans->position().xy(), radius, arena_teams::OwnLayer(teamID));
  if (!found.empty()) {
    gk::Collider2D* c = found[static_cast<size_t>(gk::Random::Range(0, static_cast<int>(found.size())))].Get();
    HeroesArena* teammate = c != nullptr ? c->GetComponent<HeroesArena>() : nullptr;
    (void)teammate;
  }
  GK_INVOKE(CreatShadowTeammate, kTeammateEvery);
}

// [SECTION] Pirate

void AssassinPirateArena::ReadRow(const UnitRow& row) {
  effAttackSpecial = row.Text("effAttackSpecial");
  effAttackPiranha = row.Text("effAttackPiranha");
}

void AssassinPirateArena::Update() {
  HeroesArena::Update();
  // The clocks run on every frame, whatever the step did: held, stunned or before the fight.
  assassin_rules::PirateClock(*this);
}

void AssassinPirateArena::PiranhaEatMeat() { assassin_rules::PiranhaBite(*this); }
void AssassinPirateArena::DealDamage() { assassin_rules::PirateBlow(*this); }

// [SECTION] Singer

void AssassinSingerArena::Init() { GK_INVOKE(AddPower, assassin_rules::kAuraSeconds); }
void AssassinSingerArena::Fake() { CancelInvoke("AddPower"); }
void AssassinSingerArena::RemoveClone() { MinusAddPower(1); }

void AssassinSingerArena::DealDamage() {
  if (HeroesArena* t = target.Get()) t->Comatose();
}

void AssassinSingerArena::AddPower() {
  MinusAddPower(0);
  GK_INVOKE(AddPower, assassin_rules::kAuraSeconds);
}

// Its own side's layer, the singer itself included.
void AssassinSingerArena::MinusAddPower(int type) {
  const int mask = gk::LayerMask::GetMask(arena_teams::OwnLayer(teamID));
  assassin_rules::SingerAura(*this, hero_rules::QueryComponents<HeroesArena>(trans->position().xy(), radius, mask), type);
}

// [SECTION] Gold stealer and boss killer

void AssassinStealGoldArena::DealDamage() {
  assassin_rules::HitAndSlash(*this, damage + damageConnect, [](gk::GameObject*) {});  // no coins to steal here
}

void AssassinKillBossArena::ReadRow(const UnitRow& row) { effBackStab = row.Text("effBackStab"); }

void AssassinKillBossArena::Update() {
  HeroesArena::Update();
  assassin_rules::GatherFocus(*this);
}

void AssassinKillBossArena::DealDamage() { assassin_rules::BossKillerStrike(*this); }
