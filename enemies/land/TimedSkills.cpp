/*
 * Runs the land enemies' timed skills on two kinds of clock. SkillMachine and WizardWolf add up
 * frame time and test it in the DontHaveTargetTaunt hook; the others book a named delayed call in
 * Start, and the repeating ones book the next call from inside the skill. The effect comes at once
 * or through the animation callbacks, with targetOther carrying the chosen hero from the pick to
 * the blow. The delayed skills test isRemoved before they act.
 */
#include "enemies/land/TimedSkills.h"
#include "state/events/EventKeys.h"

#include "battle/scene/UIGamePlayController.h"
#include "enemies/land/LandPaths.h"
#include "enemies/land/LandSupport.h"
#include "enemies/movement/MovementEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/events/EventManager.h"

using land_kinds::HeldHero;
using land_kinds::ScanHeroes;
using land_kinds::Shed;

namespace {

constexpr float kMachineSkillAt = 10;
// SkillDue scans with this reach for WizardWolf too, so a change affects both kinds.
constexpr float kMachineReach = 2.5f;
constexpr float kWizardSkillAt = 20;
constexpr float kMachineSkillFactor = 3;  // the fire machine's skill hits for three attacks
constexpr float kKnightWalk = 5;
constexpr float kKnightCharge = 8;
constexpr float kKnightFactor = 4;
constexpr float kPsykerEvery = 20;
constexpr float kKingFirst = 5;
constexpr float kKingEvery = 20;
constexpr float kKingReach = 10;
constexpr int kKingTraps = 3;
constexpr float kMarquisFirst = 10;
constexpr float kMarquisEvery = 15;
constexpr float kMarquisReach = 10;
constexpr float kGangAngryAt = 20;
constexpr float kHowlFirstMin = 17, kHowlFirstMax = 26;
constexpr float kHowlStance = 8;
constexpr gk::Vector3 kHowlEffectAt{0, 0.68f, 0};
constexpr float kSlimeKingFirst = 10;
constexpr float kSlimeKingEvery = 15;
constexpr int kSlimeKingBrood = 3;
constexpr float kSlimeCloneMin = 15, kSlimeCloneMax = 21;
constexpr float kSlimeCloneHold = 1;

void ShowSkill(EnemiesController& e) { EventManager::TriggerEvent(EventKeys::kShowSkill, e.gameObject()); }

// The skill-timer hook: true when the skill is due and its target is held. With none held, a hero
// within reach becomes the target, and the skill starts in the next frame.
bool SkillDue(EnemiesController& e, float crrTimeSkill, float fireAt, std::vector<gk::GameObject*>& hits) {
  // The timer is not reset when nobody is near, so a due skill stays due: a machine that passes 10
  // s alone and meets its first hero at 14 s picks it then and fires a frame later.
  if (e.isRemoved || crrTimeSkill < fireAt) return false;
  if (HeldHero(e) != nullptr) return true;
  // A target that is being destroyed counts as not held; it is dropped so that nothing stale
  // remains if the scan finds nobody.
  e.targetOther.Reset();
  hits = ScanHeroes(e.transform().position(), kMachineReach);
  if (!hits.empty()) e.targetOther = gk::Random::Pick(hits);
  return false;
}

// The marquis's strike: a random hero within reach becomes the target, and "attack" plays either way.
void StrikeRandomHero(EnemiesController& e) {
  std::vector<gk::GameObject*> heroes = ScanHeroes(e.transform().position(), kMarquisReach);
  if (!heroes.empty()) e.targetOther = gk::Random::Pick(heroes);
  // Its last strike ends without a return to "idle"; a standing marquis would otherwise never
  // play "attack" again, since a clip that is the current one is not restarted.
  if (e.skeleton != nullptr && e.skeleton->AnimationName() == "attack") e.SetAnim("idle", true);
  e.Attack();
}

}  // namespace

// [SECTION] Skill timer in the no-taunt hook

void SkillMachine::Update() {
  // Time is added before the base step so that the hook sees this frame's value, and it also
  // counts in frames where the hook does not run.
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void SkillMachine::DontHaveTargetTaunt() {
  if (!SkillDue(*this, crrTimeSkill, kMachineSkillAt, hit)) return;
  ShowSkill(*this);
  SetAnim("skill", false);
  // The next skill counts from the start of this clip, not its end. The target is kept, because
  // ActiveSkill needs it when the clip's event arrives.
  crrTimeSkill = 0;
}

void SkillMachine::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() != "skill") {
    EnemiesController::ActiveSkill(entry, e);
    return;
  }
  // The hero can vanish between the clip's start and its event; the blow is then lost, as the
  // timer was already reset.
  HeroesController* hero = HeldHero(*this);
  if (hero == nullptr) return;
  if (freezes) {
    hero->Frezze();
  } else {
    // With a damage of 20 the hero takes 60.
    hero->get_hitEnemy(kMachineSkillFactor * damage, false, false);
  }
}

void SkillMachine::AnimationComplete(gk::TrackEntry& entry) {
  // Cleared at the clip's end so that the next skill picks a hero afresh.
  if (entry.animationName() == "skill") targetOther.Reset();
  EnemiesController::AnimationComplete(entry);
}

void WizardWolf::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void WizardWolf::DontHaveTargetTaunt() {
  if (SkillDue(*this, crrTimeSkill, kWizardSkillAt, hit)) Skill();
}

// No clip is played, so the effect, the release of the target and the timer reset all happen in
// the same frame.
void WizardWolf::Skill() {
  ShowSkill(*this);
  if (HeroesController* hero = HeldHero(*this)) hero->Scary();
  targetOther.Reset();
  crrTimeSkill = 0;
}

// [SECTION] The charge

void SkeletonKnight::Start() {
  EnemiesController::Start();
  // RunFast and EndRunFast book each other: the first charge starts at 5 s and ends at 13 s, the
  // next starts at 18 s.
  GK_INVOKE(RunFast, kKnightWalk);
}

void SkeletonKnight::RunFast() {
  if (isRemoved || isTaunt) return;  // a charge due in the taunt cooldown ends the cycle for good
  ShowSkill(*this);
  if (movementEnemies != nullptr) movementEnemies->SpeedFast(kKnightFactor);
  isCharge = true;
  GK_INVOKE(EndRunFast, kKnightCharge);
}

// Neither removal nor taunt is tested here, so a taunt that begins during the charge cannot leave
// the raised speed in place.
void SkeletonKnight::EndRunFast() {
  if (movementEnemies != nullptr) movementEnemies->EndSpeedFast();
  isCharge = false;
  GK_INVOKE(RunFast, kKnightWalk);
}

void SkeletonKnight::Run() {
  if (isCharge) {
    SetAnim("charge", true);
  } else {
    EnemiesController::Run();
  }
}

// [SECTION] Summoners

void Psyker::Start() {
  EnemiesController::Start();
  Skill();
}

void Psyker::Skill() {
  if (isRemoved) return;
  ShowSkill(*this);
  Shed(*this, LandPaths::kSkeletonKnight, 100);
  // Booked whether or not the knight could be made, so one failure does not stop the later summons
  // at 20 s, 40 s and so on.
  GK_INVOKE(Skill, kPsykerEvery);
}

void SkeletonKing::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kKingFirst);
}

void SkeletonKing::Skill() {
  if (isRemoved) return;
  std::vector<HeroesController*> heroes;
  for (gk::GameObject* go : ScanHeroes(transform().position(), kKingReach))
    if (auto* h = go->GetComponent<HeroesController>()) heroes.push_back(h);
  // Each picked entry leaves the list, even when no trap was made: five entries give three picks,
  // two give two, and none skips straight to booking the next call.
  for (int i = 0; i < kKingTraps && !heroes.empty(); ++i) {
    size_t pick = static_cast<size_t>(gk::Random::Range(0, static_cast<int>(heroes.size())));
    gk::GameObject* trap = effAttack.empty() ? nullptr : gk::Instantiate(effAttack, heroes[pick]->transform().position());
    if (trap != nullptr) SummonChild(movementEnemies, trap->GetComponent<EnemiesController>(), 100);
    heroes.erase(heroes.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  GK_INVOKE(Skill, kKingEvery);
}

void SlimeKingYellow::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kSlimeKingFirst);
}

void SlimeKingYellow::Skill() {
  if (isRemoved) return;
  ShowSkill(*this);
  // Each slime gets its own random landing point. The broods come at 10 s, 25 s and 40 s, which
  // makes nine slimes if the king lives that long.
  for (int i = 0; i < kSlimeKingBrood; ++i) SummonSlimeYellow();
  GK_INVOKE(Skill, kSlimeKingEvery);
}

void SlimeKingYellow::SummonSlimeYellow() {
  if (!isRemoved) Shed(*this, LandPaths::kSlimeYellow, 100, land_kinds::NearBy(transform().position()));
}

void SlimeYellow::Start() {
  EnemiesController::Start();
  // The delay is drawn for each slime, so slimes created together do not all clone in the same
  // frame.
  Invoke("Skill", gk::Random::Range(kSlimeCloneMin, kSlimeCloneMax), [this] { Skill(); });
}

// Not booked again, so a slime clones once. It stands still from here until AfterSkill, one second
// later.
void SlimeYellow::Skill() {
  if (isRemoved) return;
  ShowSkill(*this);
  stopMove = true;
  DoubleClone();
  GK_INVOKE(AfterSkill, kSlimeCloneHold);
}

void SlimeYellow::DoubleClone() {
  // The clone takes checkPercentHp() as its percentHp, where the king's brood gets 100.
  Shed(*this, LandPaths::kSlimeYellow, checkPercentHp(), land_kinds::NearBy(transform().position()));
}

void SlimeYellow::AfterSkill() { stopMove = false; }

// [SECTION] Strike on a random hero

void RandomStriker::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kMarquisFirst);
}

void RandomStriker::Skill() {
  if (isRemoved) return;
  StrikeRandomHero(*this);
  GK_INVOKE(Skill, kMarquisEvery);
}

void RandomStriker::DealDamage() {
  // Reach is not tested again: a hero picked when the clip began is hit even if it has since moved
  // away.
  if (HeroesController* hero = HeldHero(*this)) hero->get_hitEnemy(damage, false, false);
}

void RandomStriker::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "attack") {
    // Without this, a later strike that finds nobody in reach would still hit the hero of the
    // strike before.
    targetOther.Reset();  // and no return to "idle"
    return;
  }
  EnemiesController::AnimationComplete(entry);
}

// The wolf is shed before the base death, while the marquis can still pass on its route. The first
// test keeps a second death call from making a second wolf.
void Marquis::Death(bool isAddGold) {
  if (isRemoved) return;
  if (SpawnWolf()) isAddGold = false;
  EnemiesController::Death(isAddGold);
}

bool Marquis::SpawnWolf() { return Shed(*this, LandPaths::kWolfMarquis, 100) != nullptr; }

// [SECTION] The gang boss's change

void GangBoss::Start() {
  EnemiesController::Start();
  // Other types never book the change and stay as they are.
  if (type == 0) GK_INVOKE(Skill, kGangAngryAt);
}

void GangBoss::Skill() {
  if (isRemoved) return;
  // Stays set for the whole clip; Angry clears it only when no dark form could be made, since
  // otherwise the boss is gone.
  stopMove = true;
  SetAnim("angry", false);
}

void GangBoss::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() != "angry") {
    EnemiesController::AnimationComplete(entry);
    return;
  }
  if (isRemoved) return;  // killed or leaked while angry: no dark form
  if (!effAttack.empty()) gk::Instantiate(effAttack, transform().position());
  Angry();
}

void GangBoss::Angry() {
  if (isRemoved) return;
  // The dark form must exist before the boss is removed, and it takes over checkPercentHp()
  // instead of starting at 100.
  if (Shed(*this, LandPaths::kGangDark, checkPercentHp()) == nullptr) {
    stopMove = false;  // no dark form to become: it fights on as it is
    return;
  }
  DeathDestroy(false);
}

// [SECTION] The howl

void SlashWolf::Start() {
  EnemiesController::Start();
  Invoke("Skill", gk::Random::Range(kHowlFirstMin, kHowlFirstMax), [this] { Skill(); });
}

void SlashWolf::Skill() {
  if (isRemoved || isTaunt) return;  // due in the taunt cooldown: the howl is lost for good
  ShowSkill(*this);
  isSkill = true;
  // The wolf sets this flag itself, with no hero involved. It is given back when "end_Skill"
  // completes, and isSkill marks the time between.
  isTaunt = true;
  stopMove = true;
  SetAnim("start_Skill", false);
}

// Drives the howl in steps: "start_Skill" leads to the looping "idle_Skill", EndSkill starts
// "end_Skill" after 8 s, and its completion frees the wolf. While isSkill is set other completions
// are swallowed, so the loop's repeats do not reach the base handler.
void SlashWolf::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  if (n == "start_Skill") {
    if (!effAttack.empty()) gk::Instantiate(effAttack, transform().position() + kHowlEffectAt, 0, &transform());
    SetAnim("idle_Skill", true);
    GK_INVOKE(EndSkill, kHowlStance);
  } else if (n == "end_Skill") {
    stopMove = false;
    isTaunt = false;
    isSkill = false;
  } else if (!isSkill) {
    EnemiesController::AnimationComplete(entry);
  }
}

void SlashWolf::EndSkill() { SetAnim("end_Skill", false); }

// The howl takes effect at an event of the closing clip, so a wolf removed during its stance has
// no effect.
void SlashWolf::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() != "end_Skill") {
    EnemiesController::ActiveSkill(entry, e);
    return;
  }
  if (isRemoved) return;
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->SlashHeard();
}
