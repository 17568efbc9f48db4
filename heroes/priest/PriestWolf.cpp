#include "heroes/priest/PriestWolf.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/priest/PriestPaths.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Streak.h"
#include "platform/render/SpriteRenderer.h"
#include "state/events/EventManager.h"

namespace {

constexpr float kStreakLength = 1.4f;  // world length of the lightning picture at scale 1

}  // namespace

// [SECTION] Both wolf priests

void WolfPriest::OnEnable() {
  if (listening_) return;
  EventManager::RegisterListener("ShowSkill", this, &WolfPriest::ShowSkill);
  listening_ = true;
}

void WolfPriest::OnDisable() {
  if (!listening_) return;
  EventManager::RemoveListener("ShowSkill", this, &WolfPriest::ShowSkill);
  listening_ = false;
}

void WolfPriest::ShowSkill(const EventParam& param) {
  gk::GameObject* user = param.data.gameObject();
  if (user == nullptr || user->GetComponent<EnemiesController>() == nullptr) return;
  for (EnemiesController* e : priest_rules::EnemiesOf(hit))
    if (e->gameObject() == user) {
      target = user;
      DealDamage();
      return;
    }
}

void WolfPriest::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundLightingWolf);
  hero_rules::HitTarget(t, checkDamage(damage), this);
  hero_rules::SpawnStreak(effAttack, trans->position(), t->transform().position(), kStreakLength);
}

// [SECTION] Tier 2

void PriestWolf2::Init() {
  if (levelSkill[1] > 0) {
    float s = statSkill[1];
    damageBuff = s + 3 * s / 5 + (3 * s / 5) * 3 / 5;
    if (gk::GameObject* totem = totemHp.Get()) totem->SetActive(true);
    GK_INVOKE(BuffHpTeammate, kHealEvery);
  }
  if (levelSkill[2] > 0) {
    if (gk::GameObject* totem = totemFire.Get()) totem->SetActive(true);
    GK_INVOKE(FireOnTarget, kFireEvery);
  }
}

void PriestWolf2::BuffHpTeammate() {
  tarBuff.Reset();
  for (HeroesController* h : priest_rules::HeroesInReach(*this))
    if (priest_rules::IsHurt(*h)) tarBuff = h;
  if (HeroesController* h = tarBuff.Get()) {
    h->BuffNoEff(static_cast<int>(std::trunc(damageBuff)));
    NoteAct(Act::Heal);
  }
  GK_INVOKE(BuffHpTeammate, kHealEvery);
}

void PriestWolf2::FireOnTarget() {
  for (EnemiesController* e : priest_rules::EnemiesOf(hit)) e->get_hit(checkDamage(intell + statSkill[2]), false, this);
  GK_INVOKE(FireOnTarget, kFireEvery);
}

void PriestWolf2::AddTotems(PriestWolf2& priest, float offsetX) {
  auto add = [&](const char* name, const char* sprite, float x) {
    gk::GameObject* totem = gk::GameObject::Create(name, &priest.transform());
    totem->transform().localPosition = {x, 0, 0};
    totem->AddComponent<gk::SpriteRenderer>()->SetSprite(sprite);
    totem->SetActive(false);
    return totem;
  };
  priest.totemHp = add("TotemHp", priest_paths::kTotemHp, -offsetX);
  priest.totemFire = add("TotemFire", priest_paths::kTotemFire, offsetX);
}
