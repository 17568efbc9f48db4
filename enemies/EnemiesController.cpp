#include "enemies/EnemiesController.h"

#include "state/GameManager.h"
#include "state/events/EventManager.h"

// Interface stage: the bodies are filled in by the following commits.

EnemiesController::EnemiesController()
    : pos{gk::Vector3{0, 1, 0}, gk::Vector3{1, 0, 0}, gk::Vector3{0, -1, 0}, gk::Vector3{-1, 0, 0},
          gk::Vector3{1, 1, 0}, gk::Vector3{1, -1, 0}, gk::Vector3{-1, 1, 0}, gk::Vector3{-1, -1, 0}} {}
EnemiesController::~EnemiesController() = default;

void EnemiesController::Awake() {}
void EnemiesController::Start() {}
void EnemiesController::Update() {}
void EnemiesController::OnTriggerEnter2D(gk::Collider2D*) {}
void EnemiesController::OnDestroy() {}
void EnemiesController::AnimationComplete(gk::TrackEntry&) {}
void EnemiesController::Run() {}
void EnemiesController::Idle() {}
void EnemiesController::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent&) {}
void EnemiesController::Attack() {}
void EnemiesController::get_hit(float, bool, HeroesController*) {}
void EnemiesController::HideGhost() {}
void EnemiesController::ShowGhost() {}
void EnemiesController::OutSeen() {}
void EnemiesController::Death(bool) {}
void EnemiesController::DeathDestroy(bool) {}
void EnemiesController::SetParam() {}
void EnemiesController::SetData(float, float, float, SpawnEnemies*, float) {}
void EnemiesController::SetIncreaseDmg(bool v) {
  if (!isBoss) isIncreaseDmg = v;
}
void EnemiesController::SetAnim(const std::string&, bool) {}
void EnemiesController::FlipEnemies(gk::GameObject*) {}
void EnemiesController::FlipEnemies(gk::Transform*) {}
void EnemiesController::FlipEnemiesDir(int) {}
void EnemiesController::AttackTargetTaunt() {}
void EnemiesController::HitPercent(float, float, HeroesController*) {}
void EnemiesController::IgnoreArmor() { isIgnoreArmor = true; }
void EnemiesController::TakeMoreDamage(float v) { takeDamage = v; }
void EnemiesController::OutTakeDamage() { takeDamage = 0; }
float EnemiesController::checkPercentHp() const { return healthMax > 0 ? currentHealth / healthMax * 100 : 0; }
void EnemiesController::ReturnDamage(float, HeroesController*) {}
void EnemiesController::InstanceEffHit() {}
void EnemiesController::Taunt(gk::GameObject*) {}
void EnemiesController::EndTaunt() {}
void EnemiesController::AfterEndTaunt() {}
void EnemiesController::MinusHeart() { EventManager::TriggerEvent("MinusHeart", numberHeart); }
void EnemiesController::SlashHeard() {}
void EnemiesController::SummonChild(MovementEnemies*, EnemiesController*, float) {}
void EnemiesController::ShowEffectFreeze(float) {}
void EnemiesController::ExplodeHealth(float) {}
void EnemiesController::ShowEffectSlowIce() {}
void EnemiesController::ShowEffectSlowIceObsess(float) {}
void EnemiesController::ShowEffectPoison(int) {}
void EnemiesController::ShowEffectFire(float) {}
void EnemiesController::Burn() {}
void EnemiesController::InstanceEffectFireBurn() {}
void EnemiesController::BurnFire(float) {}
void EnemiesController::HitOneSecond(float) {}
void EnemiesController::Stun(float) {}
void EnemiesController::StopBlackHole(float, float) {}
void EnemiesController::Comatose() {}
void EnemiesController::BuffArmorTree(int) {}
void EnemiesController::IncreaseGemSpecial(int) {}
void EnemiesController::BuffSpeed() {}
void EnemiesController::Buff(int) {}
void EnemiesController::RedColor() {}
void EnemiesController::NormalColor() {}
gk::GameObject* EnemiesController::AttachEffect(const std::string&) { return nullptr; }
void EnemiesController::WhenDeath(bool) {}
void EnemiesController::InstanceEffDeath() {}
void EnemiesController::SetChild(gk::Transform*) {}
void EnemiesController::SetBarHp(float) {}
