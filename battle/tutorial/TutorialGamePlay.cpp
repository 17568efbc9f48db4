#include "battle/tutorial/TutorialGamePlay.h"

#include "battle/tutorial/TutorialOverlay.h"

// First cut: the acts land with the tutorial proper.
void TutorialGamePlay::Start() { }
void TutorialGamePlay::ShowGrid() { }
void TutorialGamePlay::ShowTutSpawnSword() { }
void TutorialGamePlay::ConfirmSpawnSoldier(int) { }
void TutorialGamePlay::SpawnSword() { }
void TutorialGamePlay::ShowTutSpawnArcher() { }
void TutorialGamePlay::SpawnArcher() { }
void TutorialGamePlay::ShowTutSpawnWitch() { }
void TutorialGamePlay::SpawnWitch() { }
void TutorialGamePlay::RunGamePlay() { }
void TutorialGamePlay::ShowTutUpgradeArcher() { }
void TutorialGamePlay::ConfirmUpgradeSoldier() { }
void TutorialGamePlay::SpawnArcherUpgrade() { }
void TutorialGamePlay::RunNextWave() { }
void TutorialGamePlay::ReadyForTutHero() { }
void TutorialGamePlay::ShowTutSpawnHero() { }
void TutorialGamePlay::SwapHero() { }
void TutorialGamePlay::ConfirmSpawnHero() { }
void TutorialGamePlay::SpawnHero() { }
void TutorialGamePlay::ShowTutUpgradeSeen() { }
void TutorialGamePlay::SpawnSeenUpgrade() { }
void TutorialGamePlay::ShowTutSpawnDefense() { }
void TutorialGamePlay::ConfirmSpawnDefense(int) { }
void TutorialGamePlay::SpawnDefense() { }
void TutorialGamePlay::ShowTutSpawnBuffHp() { }
void TutorialGamePlay::SpawnBuff() { }
void TutorialGamePlay::ShowTutUpgradePriest() { }
void TutorialGamePlay::SpawnBuffHpUpgrade() { }
void TutorialGamePlay::TutorialSword() { }
void TutorialGamePlay::TutorialUpgradeArcher() { }
void TutorialGamePlay::TutorialNextWave() { }
void TutorialGamePlay::TutorialSpawnHero() { }
void TutorialGamePlay::TutorialSeen() { }
void TutorialGamePlay::TutorialDefense() { }
void TutorialGamePlay::ShowTutorial(gk::Transform*) { }
void TutorialGamePlay::ChangePosHand(int) { }
gk::Transform* TutorialGamePlay::HandTarget(int) const { return nullptr; }
void TutorialGamePlay::TutorialTip(const std::string&) { }
void TutorialGamePlay::TutorialTipStory(const std::string&) { }
TutorialOverlay* TutorialGamePlay::Overlay() const { return nullptr; }
void TutorialGamePlay::CheckTutorial() { }
void TutorialGamePlay::TipTutorialAwake() { }
void TutorialGamePlay::TipTutorialClown() { }
void TutorialGamePlay::CloseEnemyTip() { }
void TutorialGamePlay::SetTimeScale() { }
void TutorialGamePlay::OnclickTip() { }
bool TutorialGamePlay::checkTip(int) { return false; }
GridCell* TutorialGamePlay::CellAt(const gk::Ref<gk::GameObject>&) const { return nullptr; }
HeroesController* TutorialGamePlay::HeroAt(const gk::Ref<gk::GameObject>&) const { return nullptr; }
gk::Ref<gk::GameObject>* TutorialGamePlay::PointByName(const std::string&) { return nullptr; }
