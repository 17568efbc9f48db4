#pragma once
// The five dragon kinds, written once over a dragon form B: the battle dragon (DragonController)
// or the arena dragon (DragonArena). `WhiteDragon` is WhiteKind<DragonController>, `WhiteDragonArena`
// WhiteKind<DragonArena>, and so on. A form gives:
//
//   typename B::Shot, B::kShotName   its shot component (BulletHeroes / BulletHeroesArena)
//   Side()                           what its shots and effects carry (no hero / its team id; the
//                                    overloads of heroes/rules/DragonSides.h take it)
//   ForEachOpponent(f)               every live opposing unit of the list, over a snapshot
//   ForEachOpponentWithin(c, r, f)   every opposing collider's unit within r of c, over a snapshot
//   SetUpClone(clone, share), heroPike, B::kHomeDelay
//
// Every kind's timed skill runs on the dragon's own delayed calls or frame timers, so it dies with
// the dragon and a new dragon starts from nothing.
#include <string>

#include "battle/results/ResultPaths.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/DragonSides.h"
#include "heroes/rules/FighterRules.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Spawn.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"

namespace dragon_rules {

// The element a dragon of two stars or more gives its pike hero.
enum class Element { Ice, Fire, Shadow, Magic };

template <class Pike>
void Give(Pike& pike, Element e) {
  switch (e) {
    case Element::Ice: pike.AttackSlowIce(); break;
    case Element::Fire: pike.AttackFire(); break;
    case Element::Shadow: pike.AttackShadow(); break;
    case Element::Magic: pike.AttackMagic(); break;
  }
}

// [SECTION] Shared steps over a form D

// The element to the pike hero, when it is there.
template <class D>
void GiveElement(D& d, Element e) {
  if (auto* taker = ElementTaker(d.heroPike.Get())) Give(*taker, e);
}

template <class D>
gk::Transform* PikeTransform(const D& d) {
  auto* pike = d.heroPike.Get();
  return pike != nullptr ? &pike->transform() : nullptr;
}

// The shot component of `shot` set up with the dragon's damage and side; nullptr when it has none.
template <class D>
typename D::Shot* ArmShot(const D& d, gk::GameObject* shot) {
  auto* b = shot != nullptr ? shot->template GetComponent<typename D::Shot>() : nullptr;
  if (b != nullptr) SetUpShot(*b, d.damage, d.Side());
  return b;
}

// A bolt of effAttack from `from` along `dir`, turned that way, pushed with `force`, set up.
template <class D>
typename D::Shot* Bolt(const D& d, gk::Vector3 from, gk::Vector2 dir, float force) {
  auto* b = hero_rules::ShootAs<typename D::Shot>(d.effAttack, from, dir, true, force, D::kShotName);
  return b != nullptr ? ArmShot(d, b->gameObject()) : nullptr;
}

// The bolt at `point`: it leaves from the side the dragon faces, aimed from the dragon's body.
template <class D>
typename D::Shot* ShootBolt(const D& d, gk::Vector3 point, float force = D::kBoltPush) {
  return Bolt(d, d.BoltOrigin(), (point - d.trans->position()).xy(), force);
}

template <class D>
typename D::Shot* ShootBoltFrom(const D& d, gk::Vector3 from, gk::Vector3 point, float force = D::kBoltPush) {
  return Bolt(d, from, (point - from).xy(), force);
}

// Rapid attacks (shadow, magic): `interval` between attacks for `length` seconds, then `pause`
// seconds at the template interval, again and again.
struct Rapid {
  float interval = 0, length = 0, pause = 0;
};

// [SECTION] White: bolts and a tornado at its target every 20 s of running time; from 1 star one
// attack in ten is a stunning bomb instead of the bolt.

template <class B>
class WhiteKind : public B {
 public:
  static constexpr float kTornadoEvery = 20;
  static constexpr float kTornadoRadius = 1.1f;
  static constexpr float kBombRadius = 1.5f;
  static constexpr float kBombFrom = 90;  // rolls of at least this throw the bomb

  float rdBomb = 0;  // the last roll, 0 until one is made
  float crrTimeTornado = 0;
  std::string bomb;     // template
  std::string tornado;  // template

  void RunUpdate() override {
    crrTimeTornado += gk::Time::deltaTime;
    if (crrTimeTornado > kTornadoEvery) SpawnTornado();
  }

  void SpawnTornado() {
    // Without a target the tornado waits, asked again on every running frame.
    gk::GameObject* go = this->target.Get();
    if (go == nullptr) return;
    if (auto* storm = hero_rules::SpawnWith<StormPriestForest>(tornado, go->transform().position(), "StormPriestForest"))
      SetUpTornado(*storm, this->damage, kTornadoRadius, this->Side());
    crrTimeTornado = 0;
  }

  void DealDamage() override {
    // With no star the roll stays 0: every attack is a bolt. The roll is made also without a target.
    if (this->stars > 0) rdBomb = hero_rules::Roll();
    gk::GameObject* go = this->target.Get();
    if (go == nullptr) return;
    if (rdBomb >= kBombFrom) {
      if (auto* e = hero_rules::SpawnWith<EffectHitTargetHaveEvent>(bomb, go->transform().position(), "EffectHitTargetHaveEvent"))
        SetUpBomb(*e, this->damage, kBombRadius, this->Side());
      return;
    }
    ShootBolt(*this, go->transform().position());
  }
};

// [SECTION] The breath (frost, fire): every 20 s of running time with a target the dragon flies to
// the left edge at its target's height, sweeps right across the field breathing a shot that hits
// whatever it touches, and flies home; its frame step rests meanwhile (isBlow).

template <class B>
class BreathKind : public B {
 public:
  static constexpr float kBlowEvery = 20;
  static constexpr float kLeftX = -6;
  static constexpr float kRightX = 8;
  static constexpr float kSweepSeconds = 1;
  static constexpr float kBurstFrom = 85;  // bolt rolls of at least this freeze or burn

  float crrTimeBlow = 0;
  gk::Vector3 pos;                     // home, taken kHomeDelay s after the start
  gk::Transform* pointBlow = nullptr;  // template: the mouth
  std::string effectBlow;              // template
  gk::Ref<gk::GameObject> effBlow;

  void SetPos() { pos = this->trans->position(); }

  void BlowEffect() {
    // Without a target the timer stays due: the breath starts on the first running frame with one.
    gk::GameObject* go = this->target.Get();
    if (go == nullptr) return;
    this->isBlow = true;
    this->ForceFlip(false);
    FlyAtSpeed({kLeftX, go->transform().position().y, 0}, [this] { BlowTrust(); });
    crrTimeBlow = 0;
  }

  void BlowTrust() {
    this->ForceFlip(true);
    this->Breath();
    gk::DOMoveX(*this->trans, kRightX, kSweepSeconds).SetEase(gk::Ease::Linear).OnComplete([this] { Comeback(); });
    gk::GameObject* go = gk::Instantiate(effectBlow, MouthPosition(), 0.0f);
    if (go == nullptr) return;
    effBlow = go;
    ArmShot(*this, go);
    // It sweeps the field with the dragon.
    go->transform().SetParent(this->trans, true);
  }

  void Comeback() {
    this->ForceFlip(false);
    hero_rules::DestroyRef(effBlow);
    FlyAtSpeed(pos, [this] { ContinueAttack(); });
  }

  void ContinueAttack() { this->isBlow = false; }

 protected:
  explicit BreathKind(float blowSpeed) : blowSpeed_(blowSpeed) {}
  void InitStart() override { this->Invoke("SetPos", B::kHomeDelay, [this] { SetPos(); }); }
  // Linear flights: at the breath's speed, or in a fixed time; then `done`.
  void FlyAtSpeed(gk::Vector3 at, std::function<void()> done) {
    gk::DOMove(*this->trans, at, blowSpeed_).SetSpeedBased().SetEase(gk::Ease::Linear).OnComplete(std::move(done));
  }
  void FlyFor(gk::Vector3 at, float seconds, std::function<void()> done) {
    gk::DOMove(*this->trans, at, seconds).SetEase(gk::Ease::Linear).OnComplete(std::move(done));
  }
  gk::Vector3 MouthPosition() const { return pointBlow != nullptr ? pointBlow->position() : this->trans->position(); }
  // The roll (made also without a target), then the bolt at the target; the bolt comes back for
  // rolls of kBurstFrom or more, nullptr otherwise.
  typename B::Shot* BoltWithBurst() {
    const float r = hero_rules::Roll();
    gk::GameObject* go = this->target.Get();
    if (go == nullptr) return nullptr;
    auto* b = ShootBolt(*this, go->transform().position());
    return r >= kBurstFrom ? b : nullptr;
  }
  float blowSpeed_;
};

// [SECTION] Frost: bolts that freeze on 15 % of shots and the breath at 4.5 units per second; from
// 2 stars the pike hero's ice element; from 3 stars every opponent frozen and, 2 s later, hit for
// 2/5 of its health, 30 s after the start and then every 50 s.

template <class B>
class FrostKind : public BreathKind<B> {
 public:
  static constexpr float kBlowSpeed = 4.5f;
  static constexpr float kStormAt = 30;
  static constexpr float kStormEvery = 50;
  static constexpr float kFreezeSeconds = 2;

  FrostKind() : BreathKind<B>(kBlowSpeed) {}

  void InitStart() override {
    BreathKind<B>::InitStart();
    if (this->stars > 2) this->Invoke("CastSkillAll", kStormAt, [this] { CastSkillAll(); });
  }
  void AfterSetData() override {
    if (this->stars > 1) GiveElement(*this, Element::Ice);
  }
  void RunUpdate() override {
    this->crrTimeBlow += gk::Time::deltaTime;
    if (this->crrTimeBlow >= BreathKind<B>::kBlowEvery) this->BlowEffect();
  }
  void DealDamage() override {
    if (auto* b = this->BoltWithBurst()) b->SetFrezze();
  }
  void CastSkillAll() {
    this->ForEachOpponent([](auto* unit) {
      unit->ShowEffectFreeze(kFreezeSeconds);
      unit->ExplodeHealth(kFreezeSeconds);
    });
    this->Invoke("CastSkillAll", kStormEvery, [this] { CastSkillAll(); });
  }
};

// [SECTION] Fire: bolts that burn on 15 % of shots and the breath at 5 units per second; from 2 stars
// the pike hero's fire element; from 3 stars the firestorm: after 30 s of running time, then 50 s of
// running time after each, three sweeps with the storm's breath and every opponent set burning.

template <class B>
class FireKind : public BreathKind<B> {
 public:
  static constexpr float kBlowSpeed = 5;
  static constexpr float kStormEvery = 50;
  static constexpr float kStormHeadStart = 20;  // the first storm comes after 30 s

  float crrTimeBlowLast = kStormHeadStart;
  std::string effectBlowLast;  // template: the storm's breath, a visual (the burn is the damage)
  gk::Ref<gk::GameObject> effBlowLast;
  int countFire = 0;

  FireKind() : BreathKind<B>(kBlowSpeed) {}

  void AfterSetData() override {
    if (this->stars > 1) GiveElement(*this, Element::Fire);
  }
  void RunUpdate() override {
    this->crrTimeBlow += gk::Time::deltaTime;
    crrTimeBlowLast += gk::Time::deltaTime;
    if (this->crrTimeBlow >= BreathKind<B>::kBlowEvery) this->BlowEffect();
    // One flight at a time: a breath begun this frame (or still running) goes first; the storm,
    // still due, starts on the next running frame.
    if (this->stars >= 3 && crrTimeBlowLast >= kStormEvery && !this->isBlow) BlowEffectLastSkill();
  }
  void DealDamage() override {
    if (auto* b = this->BoltWithBurst()) b->SetFireDragon();
  }

  void BlowEffectLastSkill() {
    this->isBlow = true;
    countFire = 0;
    this->ForceFlip(false);
    this->FlyAtSpeed({BreathKind<B>::kLeftX, -1, 0}, [this] { BlowLoop(); });
  }

  void BlowLoop() {
    using Br = BreathKind<B>;
    this->Breath();
    switch (countFire) {
      case 0:
        StormBreath(this->MouthPosition(), false);
        this->ForceFlip(true);
        this->FlyFor({Br::kRightX, -1, 0}, Br::kSweepSeconds, [this] { BlowLoop(); });
        break;
      case 1: {
        DeleteEff();
        // The mouth mirrored: the dragon now faces left.
        const gk::Vector3 mouth = this->pointBlow != nullptr ? this->pointBlow->localPosition : gk::Vector3{};
        const gk::Vector3 at = this->trans->position();
        StormBreath({at.x - mouth.x, at.y + mouth.y, 0}, true);
        this->ForceFlip(false);
        this->FlyFor({Br::kLeftX, 0, 0}, Br::kSweepSeconds, [this] { BlowLoop(); });
        break;
      }
      case 2:
        DeleteEff();
        StormBreath(this->MouthPosition(), false);
        this->ForceFlip(true);
        this->FlyFor({Br::kRightX, 1, 0}, Br::kSweepSeconds, [this] { BlowLoop(); });
        break;
      default:
        crrTimeBlowLast = 0;
        CompleteFireLastSkill();
        break;
    }
    countFire += 1;
  }

  void DeleteEff() { hero_rules::DestroyRef(effBlowLast); }

  void CompleteFireLastSkill() {
    this->ForceFlip(false);
    DeleteEff();
    const float burn = this->damage * 4 / 5;
    this->ForEachOpponent([burn](auto* unit) { unit->BurnFire(burn); });
    this->FlyAtSpeed(this->pos, [this] { this->ContinueAttack(); });
  }

 private:
  void StormBreath(gk::Vector3 at, bool mirrored) {
    gk::GameObject* go = gk::Instantiate(effectBlowLast, at, 0.0f);
    if (go == nullptr) return;
    effBlowLast = go;
    if (mirrored) go->transform().localScale = {-1, 1, 1};
    go->transform().SetParent(this->trans, true);
  }
};

// [SECTION] Rapid phases (shadow, magic), on delayed calls of the dragon.

template <class D>
void AttackFast(D& d, const Rapid& r) {
  d.timeAtk = r.interval;
  d.Invoke("EndAttackFast", r.length, [&d, r] { EndAttackFast(d, r); });
}

template <class D>
void EndAttackFast(D& d, const Rapid& r) {
  d.timeAtk = d.crrTimeAtk;
  d.Invoke("AttackFast", r.pause, [&d, r] { AttackFast(d, r); });
}

template <class D>
void StartRapid(D& d, float from, const Rapid& r) {
  d.Invoke("AttackFast", from, [&d, r] { AttackFast(d, r); });
}

// [SECTION] Shadow: bolts with a push of 250 and rapid attacks (every 0.2 s for 5 s, then 20 s at
// the normal pace, from 20 s after its start); from 1 star a grey clone of half its strength; from 2
// stars the pike hero's shadow element; from 3 stars the shadow pike, whose blast hits every opposing
// collider's unit within 10 of the field's centre for ten times the damage, 35 s after the start
// and then 55 s after each blast.

template <class B>
class ShadowKind : public B {
 public:
  static constexpr float kPush = 250;
  static constexpr Rapid kRapid{0.2f, 5, 20};
  static constexpr float kRapidFrom = 20;
  static constexpr float kShadowPikeAt = 30;
  static constexpr float kBlastAfter = 5;  // the shadow pike stands this long, then blasts
  static constexpr float kShadowPikeEvery = 50;
  static constexpr float kBlastReach = 10;
  static constexpr float kBlastFactor = 10;
  static constexpr float kCloneShare = 0.5f;
  static constexpr float kCloneOffset = -0.9f;
  static constexpr float kShadowPikeOffset = -0.2f;

  std::string clone;          // template: the clone dragon
  std::string cloneHeroPike;  // template: the shadow copy of the pike hero
  gk::Ref<gk::GameObject> heroP;

  void OnDestroy() override { hero_rules::DestroyRef(heroP); }  // a standing shadow pike goes with it

  void InitStart() override {
    if (this->isClone) {
      // A clone is a grey shade of its maker, with no skills of its own.
      if (this->skeletonDragon != nullptr) this->skeletonDragon->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
      return;
    }
    StartRapid(*this, kRapidFrom, kRapid);
    if (this->stars > 2) this->Invoke("LastSkill", kShadowPikeAt, [this] { LastSkill(); });
    if (this->stars > 0) SpawnShadow();
  }

  void AfterSetData() override {
    if (this->stars > 1 && !this->isClone) GiveElement(*this, Element::Shadow);
  }

  void SpawnShadow() {
    const gk::Vector3 at = this->trans->position();
    gk::GameObject* go = gk::Instantiate(clone, {at.x + kCloneOffset, at.y, at.z}, 0.0f);
    if (go == nullptr) return;
    auto* c = go->template GetComponent<B>();
    if (c == nullptr) {
      gk::LogError("Template \"" + clone + "\" has no dragon of its form: no clone");
      gk::Destroy(go);
      return;
    }
    // Marked whatever its template says, so that a clone never makes clones of its own.
    c->isClone = true;
    this->SetUpClone(*c, kCloneShare);
    gk::Transform* pike = PikeTransform(*this);
    go->transform().SetParent(pike != nullptr ? pike : this->trans->parent(), true);
  }

  void LastSkill() {
    gk::Transform* pike = PikeTransform(*this);
    const gk::Vector3 at = pike != nullptr ? pike->position() : this->trans->position();
    heroP = gk::Instantiate(cloneHeroPike, {at.x + kShadowPikeOffset, at.y, at.z}, 0.0f, pike);
    this->Invoke("Exlode", kBlastAfter, [this] { Exlode(); });
  }

  void Exlode() {
    gk::GameObject* shade = heroP.Get();
    gk::Instantiate(ResultPaths::kEffectExplodeBombDrop, shade != nullptr ? shade->transform().position() : this->trans->position(),
                    0.0f);
    // The blast is centred on the field, wherever the pike stands.
    const float blast = this->damage * kBlastFactor;
    this->ForEachOpponentWithin({0, 0}, kBlastReach, [blast](auto* unit) { Strike(unit, blast); });
    hero_rules::DestroyRef(heroP);
    this->Invoke("LastSkill", kShadowPikeEvery, [this] { LastSkill(); });
  }

  void DealDamage() override {
    if (gk::GameObject* go = this->target.Get()) ShootBolt(*this, go->transform().position(), kPush);
  }
};

// [SECTION] Magic: three bolts per attack and rapid attacks (every 0.1 s for 10 s, then 20 s at the
// normal pace, from 20 s after its start); from 2 stars the pike hero's magic element; from 3 stars
// the black hole, which holds every opposing collider's unit within 10 of the field's centre for
// 10 s and then hits it for ten times the damage, 30 s after the start and 50 s after each closes.

template <class B>
class MagicKind : public B {
 public:
  static constexpr Rapid kRapid{0.1f, 10, 20};
  static constexpr float kRapidFrom = 20;
  static constexpr float kBlackHoleAt = 30;
  static constexpr float kHoldSeconds = 10;
  static constexpr float kBlackHoleEvery = 50;  // after the hole closes
  static constexpr float kReach = 10;
  static constexpr float kFactor = 10;
  static constexpr float kSpread = 0.2f;  // the side bolts aim this far off the target

  std::string blackHole;  // template
  gk::Ref<gk::GameObject> blHole;

  void OnDestroy() override { hero_rules::DestroyRef(blHole); }  // an open hole closes with its dragon

  void InitStart() override {
    StartRapid(*this, kRapidFrom, kRapid);
    if (this->stars > 2) this->Invoke("LastSkill", kBlackHoleAt, [this] { LastSkill(); });
  }

  void AfterSetData() override {
    if (this->stars > 1) GiveElement(*this, Element::Magic);
  }

  void LastSkill() {
    blHole = gk::Instantiate(blackHole, {0, 0, 0}, 0.0f);
    const float hole = this->damage * kFactor;
    this->ForEachOpponentWithin({0, 0}, kReach, [hole](auto* unit) { unit->StopBlackHole(kHoldSeconds, hole); });
    this->Invoke("EndLastSkill", kHoldSeconds, [this] { EndLastSkill(); });
  }

  void EndLastSkill() {
    hero_rules::DestroyRef(blHole);
    this->Invoke("LastSkill", kBlackHoleEvery, [this] { LastSkill(); });
  }

  void DealDamage() override {
    gk::GameObject* go = this->target.Get();
    if (go == nullptr) return;
    const gk::Vector3 at = go->transform().position();
    ShootBolt(*this, at);
    // The side bolts leave from the dragon's body.
    ShootBoltFrom(*this, this->trans->position(), {at.x - kSpread, at.y - kSpread, at.z});
    ShootBoltFrom(*this, this->trans->position(), {at.x + kSpread, at.y + kSpread, at.z});
  }
};

}  // namespace dragon_rules
