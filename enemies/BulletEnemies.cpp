#include "enemies/BulletEnemies.h"

// Interface stage: the bodies are filled in by the following commits.

void BulletEnemies::Awake() { trans = &transform(); }
void BulletEnemies::Start() {}
void BulletEnemies::OnTriggerEnter2D(gk::Collider2D*) {}
void BulletEnemies::SetDamage(float _damage) { damage = _damage; }
void BulletEnemies::DoToPath(float, const std::array<gk::Vector3, 3>&, gk::GameObject*) {}
void BulletEnemies::DoToPathMiss(const std::array<gk::Vector3, 3>&, gk::GameObject*) {}
void BulletEnemies::DoMoveInkTo(gk::Vector3, HeroesController*) {}
void BulletEnemies::DoMoveInkSepiaTo(gk::Vector3, HeroesController*) {}
void BulletEnemies::DestroyObject() {}
std::array<gk::Vector3, 3> BulletEnemies::ArcPath(gk::Vector3 from, gk::Vector3 to) { return {from, to, to}; }
