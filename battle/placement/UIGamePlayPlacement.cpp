// [SECTION] Placement, upgrade and sale: putting heroes on the grid, replacing them by their
// upgraded forms, taking them off again, the heroes that come without a purchase and the hammer
// hero's structures. The panels take the coins before these run; only a sale pays coins back.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/grid/GridCell.h"
#include "state/events/EventKeys.h"
#include "battle/grid/TreeController.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/DialogUpgradePower.h"
#include "battle/panels/HeroesPrepare.h"
#include "battle/placement/Placement.h"
#include "battle/structures/Structures.h"
#include "heroes/allies/Allies.h"
#include "heroes/allies/AlliesPaths.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/named/HeroNamed.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataDragon.h"
#include "state/stats/SetDataHeroes.h"

namespace {

gk::Vector2 XY(gk::Vector3 v) { return {v.x, v.y}; }

AudioController* Audio() { return AudioController::Instance.Get(); }

// Finds or adds the stats component on first use and keeps it in ui.setData. The one instance
// serves every placement, so its sums hold only until the next SetDataInfo.
SetDataHeroes& HeroStats(UIGamePlayController& ui) {
  if (!ui.setData) {
    ui.setData = ui.GetComponent<SetDataHeroes>();
    if (!ui.setData) ui.setData = ui.gameObject()->AddComponent<SetDataHeroes>();
  }
  return *ui.setData.Get();
}

SetDataDragon& DragonStats(UIGamePlayController& ui) {
  if (!ui.setDataDragon) {
    ui.setDataDragon = ui.GetComponent<SetDataDragon>();
    if (!ui.setDataDragon) ui.setDataDragon = ui.gameObject()->AddComponent<SetDataDragon>();
  }
  return *ui.setDataDragon.Get();
}

void Mission(const char* key, int a, int b) { EventManager::TriggerEvent(key, a, b); }

gk::BoxCollider2D* BoxOf(HeroesController& h) { return h.GetComponent<gk::BoxCollider2D>(); }

void SetBox(HeroesController& h, bool on) {
  if (gk::BoxCollider2D* box = BoxOf(h)) box->SetEnabled(on);
}

// The chain label: written from three members up.
void SetChainText(gk::GameObject* label, int count) {
  // Pairs keep the text the template gave them. The text is also looked for in children, because
  // ChainLabel puts it on a child of the canvas object.
  if (label == nullptr || count < 3) return;
  gk::Text* text = label->GetComponent<gk::Text>();
  if (text == nullptr) text = label->GetComponentInChildren<gk::Text>();
  if (text != nullptr) text->text = "x" + std::to_string(count);
}

// Collects a chain of touching melee heroes depth first: it adds h, looks one step in four
// directions and calls itself for each melee neighbour. The caller must empty listMelee first and
// switch the boxes on again afterwards, as checkMeleeType does.
void CheckMeleeAround(UIGamePlayController& ui, HeroesController& h) {
  ui.listMelee.emplace_back(&h);
  // A disabled box marks the hero as visited. Without this, two neighbours would keep finding each
  // other and the recursion would not end.
  SetBox(h, false);
  GridCell* cell = h.gridCell.Get();
  // The cell's position is preferred because a newly built hero may still be dropping in from
  // above it.
  gk::Vector3 from = cell != nullptr ? cell->transform().position() : h.transform().position();
  // The segments run through the neighbours' bodies, not along their feet.
  float lift = 0;
  if (gk::BoxCollider2D* box = BoxOf(h)) lift = box->offset.y;
  gk::Vector2 a{from.x, from.y + lift};
  float s = GameManager::aspectRatio;
  const gk::Vector2 steps[4] = {{s, 0}, {-s, 0}, {0, s}, {0, -s}};
  int mask = gk::LayerMask::GetMask("Heroes");
  gk::Ref<gk::Collider2D> hits[4];
  // All four casts run before any recursion, so they see the neighbours as they stood on entry. A
  // recursive call may then switch off a box held in hits, which the enabled check below catches.
  for (int i = 0; i < 4; ++i) {
    gk::RaycastHit2D hit = gk::Physics2D::Linecast(a, {a.x + steps[i].x, a.y + steps[i].y}, mask);
    if (hit) hits[i] = hit.collider;
  }
  for (auto& hit : hits) {
    gk::Collider2D* col = hit.Get();
    if (col == nullptr || !col->enabled()) continue;  // visited by an earlier branch meanwhile
    HeroesController* other = col->gameObject()->GetComponent<HeroesController>();
    if (other != nullptr && other->typeWeapon == 0) CheckMeleeAround(ui, *other);
  }
}

void ReactivateCell(HeroesController& hero) {
  if (GridCell* cell = hero.gridCell.Get()) {
    cell->gameObject()->SetActive(true);
    // Cleared only while it still names this hero, so a newer occupant of the cell keeps its link.
    if (cell->heroCon.Get() == &hero) cell->heroCon.Reset();
  }
}

// Steps 4 to 6 of a sale, also run for a killed hero.
void RemoveHero(UIGamePlayController& ui, HeroesController& hero) {
  // Clones, trees and structures are undone while the hero still has its cell and position; the
  // object itself is destroyed last.
  ui.CheckSellHeroes(&hero);
  hero.CheckDestroy();
  if (hero.typeBuild == 1)
    if (DialogBuild* build = ui.dialogBuild.Get()) build->OpenBoxHero(hero.typeInClass);
  ReactivateCell(hero);
  gk::Destroy(hero.gameObject());
}

// Searches the grid cells for a named hero. One that is already being destroyed does not count, so
// it doesn't block a new build.
HeroesController* FindNamedHero(UIGamePlayController& ui, int typeInClass) {
  for (auto& c : ui.listGridCell)
    if (GridCell* cell = c.Get())
      if (HeroesController* h = cell->heroCon.Get(); h != nullptr && h->typeBuild == 1 && h->typeInClass == typeInClass &&
                                                     !h->gameObject()->IsDestroying())
        return h;
  return nullptr;
}

// Creates a structure on a cell, adding the component if the template lacks it. The stored
// gridCell is what CheckSellHeroes later uses to open the cell again. Returns null without a cell
// or an object, so callers keep their link only on success.
template <class T>
T* PlaceStructure(const char* path, GridCell* cell) {
  if (cell == nullptr) return nullptr;
  gk::GameObject* go = gk::Instantiate(path, cell->transform().position());
  if (go == nullptr) return nullptr;  // logged by the engine
  T* structure = go->GetComponent<T>();
  if (structure == nullptr) structure = go->AddComponent<T>();
  structure->gridCell = cell;
  return structure;
}

}  // namespace

namespace placement {

// The meaning of n depends on typeBuild: for 1 it is the named hero, for 2 it chooses class 0 (n
// is 0) or class 4, and otherwise it is the class in its base form. For example, typeBuild 2 with
// n 4 gives HeroTemplate(4, 4, 1).
std::string BuildTemplate(int n, int typeBuild) {
  switch (typeBuild) {
    case 1: return heroes_paths::HeroTemplate(5, n, 0);
    case 2: return n == 0 ? heroes_paths::HeroTemplate(0, 4, 1) : heroes_paths::HeroTemplate(4, 4, 1);
    default: return heroes_paths::HeroTemplate(n, 0, 0);
  }
}

std::string UpgradeTemplate(int typeClass, int typeBuild, int typeInClass, int tier) {
  // These heroes are built at tier 1, so their upgrade leads to tier 2 whatever kind and tier are
  // passed in.
  if (typeBuild == 2) return typeClass == 0 ? heroes_paths::HeroTemplate(0, 4, 2) : heroes_paths::HeroTemplate(4, 4, 2);
  return heroes_paths::HeroTemplate(typeClass, typeInClass, tier);
}

std::string DragonTemplate(int idDragon, int star) { return dragon_paths::Template(idDragon, star); }

bool CanBuild(UIGamePlayController& ui, int n, int typeBuild) {
  GridCell* cell = ui.gridCellOld.Get();
  // An inactive cell counts as taken even with no hero linked: SpawnHeroTemple switches its cell
  // off while the walker is on its way, and AfterSpawn does so for structures.
  if (cell == nullptr || cell->heroCon || !cell->gameObject()->activeSelf()) return false;
  if (typeBuild == 1 && FindNamedHero(ui, n) != nullptr) return false;
  std::string path = BuildTemplate(n, typeBuild);
  if (!gk::Templates::Exists(path)) {
    gk::LogWarning("Battle: no template \"" + path + "\" to build");
    return false;
  }
  return true;
}

// The path is built with the same NextIdentity and UpgradeTemplate that the real upgrade uses.
// Keep the two in step, or this check would approve a form other than the one placed.
bool CanUpgrade(UIGamePlayController& ui, int option) {
  HeroesController* h = ui.heroOld.Get();
  if (h == nullptr || !h->gridCell || h->gameObject()->IsDestroying()) return false;
  Identity next = NextIdentity(*h, option);
  std::string path = UpgradeTemplate(h->typeClass, h->typeBuild, next.typeInClass, next.tier);
  if (!gk::Templates::Exists(path)) {
    gk::LogWarning("Battle: no template \"" + path + "\" to upgrade to");
    return false;
  }
  return true;
}

int Refund(const HeroesController& hero) {
  // Stages 36 to 47, both included, pay priceSell even before the game has started; elsewhere
  // priceSellStart applies until then.
  bool late = GameManager::isStartGame || (GameManager::stage >= 36 && GameManager::stage <= 47);
  return late ? hero.priceSell : hero.priceSellStart;
}

// For a named hero the option sets the tier: option 1 gives tier 2, option 2 gives tier 3. For
// others it picks the kind at level 0 and is ignored later: level 0 with option 3 becomes kind 3
// at tier 1, and the next upgrade is kind 3 at tier 2 whatever the option.
Identity NextIdentity(const HeroesController& h, int option) {
  if (h.typeBuild == 1) return {h.typeInClass, option + 1};
  return {h.level == 0 ? option : h.typeInClass, h.level + 1};
}

// The order of the cases matters: level 0 is tested first, and the class is looked at only for
// upgraded heroes whose kind is not 0. Two level 0 heroes and one upgraded hero of class 0, kind 4
// give flat 2 and reduction 3.
void MeleeBonus::Add(const HeroesController& m) {
  if (m.level == 0) {
    flat += 1;
  } else if (m.typeInClass == 0) {
    percent += 3;
  } else if (m.typeClass != 0) {
    percent += 2;
  } else if (m.typeInClass == 4) {
    reduction += 3;
  } else {
    percent += 2;
  }
}

HeroesController* SetDataHeroAndCheckTree(UIGamePlayController& ui, int kind, gk::GameObject* heroObject, GridCell* cell,
                                          int typeClass, int typeInClass, int tier, bool atOnce,
                                          HeroesController* replaced) {
  // Nothing is destroyed here, and null tells the caller that no hero was set up.
  if (heroObject == nullptr || cell == nullptr) return nullptr;
  HeroesController* hero = heroObject->GetComponent<HeroesController>();
  if (hero == nullptr) {
    gk::LogError("Battle: the placed object \"" + heroObject->name + "\" is no hero");
    // Destroyed before the cell is touched, so no half-made hero is linked to it.
    gk::Destroy(heroObject);
    return nullptr;
  }
  // 1. stats
  SetDataHeroes& stats = HeroStats(ui);
  // Fills the shared stats object that the skill and data steps below read, so it has to come
  // before them.
  stats.SetDataInfo(typeClass, typeInClass, tier);
  // 2. links
  hero->UIGamePlay = &ui;
  hero->gridCell = cell;
  cell->heroCon = hero;
  // 3. skills of the top tier; named heroes have theirs in every form
  if (tier == 2 || typeClass == 5)
    hero->SetLevelSkill(std::vector<int>(stats.levelSkill.begin(), stats.levelSkill.end()),
                        std::vector<float>(stats.statSkill.begin(), stats.statSkill.end()), stats.sumStr, stats.sumAgi,
                        stats.sumIntell);
  // 4. data
  if (kind == 1) {
    // An upgrade carries over the replaced hero's health share, death state, soul level and
    // experience. With no replaced hero it starts at full share, alive, soul level 1 and no
    // experience.
    float percentHp = replaced != nullptr ? replaced->checkPercentHp() : 1.0f;
    bool tired = replaced != nullptr && replaced->isDeath;
    int soul = replaced != nullptr ? replaced->levelSoul : 1;
    float exp = replaced != nullptr ? replaced->exp : 0.0f;
    hero->SetDataUpgrade(stats.sumHp, stats.sumAtk, stats.sumArmor, stats.radius, percentHp, tired, soul, exp, stats.crit,
                         stats.critDamage);
    hero->SetDamageSpecial(stats.atkSpecial);
  } else {
    hero->SetData(stats.sumHp, stats.sumAtk, stats.sumArmor, stats.radius);
    hero->SetDamageSpecial(stats.atkSpecial);
    // Only a new placement calls checkFog; an upgrade stays on the cell its predecessor held.
    ui.checkFog(cell->transform().position());
  }
  // 5. position: ranged heroes climb trees and take the fire altar
  gk::Vector3 at = cell->transform().position();
  // Of the ids from 100 up, 102 is the fire altar, 100 is a tree with its cover shown, and the
  // rest get a hidden cover. Other weapon types stay at ground level on these cells.
  if (cell->idCell >= 100 && hero->typeWeapon == 1) {
    if (cell->idCell == 102) {
      hero->OnFireAltar();
    } else {
      std::string coverPath = ui.TreeCover.empty() ? kTreeCover : ui.TreeCover;
      gk::GameObject* cover = gk::Instantiate(coverPath, &heroObject->transform());
      if (cover != nullptr) {
        if (TreeController* tree = cover->GetComponent<TreeController>()) tree->SetImage(ui.crrStage);
        cover->transform().localPosition = {0, 0, 0};
        // The hidden cover is still created and handed to OnTree, so that ShowHideTreeCover can
        // bring it back when CheckSellHeroes turns the cell from 101 to 100.
        if (cell->idCell > 100) cover->SetActive(false);
      }
      hero->OnTree(cover);
    }
    at.y += kTreeHeight;
  }
  // 6. set down, or drop in
  if (atOnce) {
    heroObject->transform().SetPosition(at);
  } else {
    // A cell at y 2 with a tree gives a standing height of 2.35, so the drop starts at 3.35 and
    // takes 0.2 seconds.
    heroObject->transform().SetPosition({at.x, at.y + kDropHeight, at.z});
    gk::DOMoveY(heroObject->transform(), at.y, kDropTime).SetEase(gk::Ease::Linear);
  }
  // 7. the cell is taken
  cell->DestroyChilden();
  // While inactive, the cell is refused by CanBuild and SpawnHeroTemple; ReactivateCell opens it
  // again when the hero is removed.
  cell->gameObject()->SetActive(false);
  CheckHeroes(ui, *hero, replaced);
  return hero;
}

// Runs the effects that depend on a hero's surroundings, and needs its cell link and position to
// be set. Class 3, kind 3 makes clones from nearby trees and at level 2 takes over the replaced
// hero's grid; class 4, kind 3 passes that grid and level to checkRegion instead. Melee heroes
// then rebuild their chain.
void CheckHeroes(UIGamePlayController& ui, HeroesController& hero, HeroesController* replaced) {
  if (hero.typeClass == 3 && hero.typeInClass == 3) {
    hero.CreateClone(ui.checkTreeInRegion(hero.transform().position(), &hero));
    if (hero.level == 2 && replaced != nullptr) hero.AddGrid(replaced->allGrid);
  } else if (hero.typeClass == 4 && hero.typeInClass == 3) {
    hero.CreateClone(replaced != nullptr ? ui.checkRegion(hero.transform().position(), &replaced->allGrid, replaced->level)
                                         : ui.checkRegion(hero.transform().position(), nullptr, 0));
  }
  if (hero.typeWeapon == 0) {
    // The replaced hero goes only at the end of the frame: keep it out of the chain.
    if (replaced != nullptr) SetBox(*replaced, false);
    checkMeleeType(ui, hero);
  }
}

// Rebuilds the chain around one hero in two passes, since the bonus is complete only after the
// members have been summed. A chain of 12 shows "x10" and sums its first ten members, but all 12
// receive the result. A lone level 0 hero gets no label, yet still receives its own flat bonus of
// 1.
void checkMeleeType(UIGamePlayController& ui, HeroesController& hero) {
  ui.listMelee.clear();
  CheckMeleeAround(ui, hero);
  MeleeBonus bonus;
  int count = static_cast<int>(ui.listMelee.size());
  for (int i = 0; i < count; ++i) {
    HeroesController* m = ui.listMelee[static_cast<size_t>(i)].Get();
    if (m == nullptr) continue;
    if (count >= 2) {
      gk::Vector3 at = m->gridCell ? m->gridCell->transform().position() : m->transform().position();
      gk::GameObject* label = gk::Instantiate(kEffectConnectMelee, {at.x, at.y + 0.5f, at.z});
      SetChainText(label, std::min(count, 10));
    }
    if (i <= 9) bonus.Add(*m);
    // Undoes the visited mark from CheckMeleeAround. A replaced hero is not in the list, so its
    // box stays off.
    SetBox(*m, true);
  }
  for (auto& member : ui.listMelee)
    if (HeroesController* m = member.Get()) m->ConnectMelee(bonus.flat, bonus.percent, bonus.reduction);
}

// Places the next form on ui.gridCellOld, which the caller must first point at the hero's cell. It
// doesn't remove the replaced hero, whose values are still read during the set-up; that is left to
// the caller, who gets null when nothing was placed.
HeroesController* SpawnHeroUpgrade(UIGamePlayController& ui, int typeClass, int typeBuild, int typeInClass, int tier,
                                   HeroesController* replaced) {
  GridCell* cell = ui.gridCellOld.Get();
  if (cell == nullptr) return nullptr;
  std::string path = UpgradeTemplate(typeClass, typeBuild, typeInClass, tier);
  gk::GameObject* go = gk::Instantiate(path, cell->transform().position());
  if (go == nullptr) return nullptr;
  gk::Instantiate(kEffectUpgradeSoldier, cell->transform().position());
  // The assassin's third kind has two forms only; its second form carries the top tier's data.
  int dataTier = typeClass == 4 && typeInClass == 2 ? 2 : tier;
  return SetDataHeroAndCheckTree(ui, 1, go, cell, typeClass, typeInClass, dataTier, true, replaced);
}

void AfterSpawn(UIGamePlayController& ui, int idStructure, GridCell* cell) {
  if (CircleUpgrade* ring = ui.circleUpgrade.Get()) ring->HaveSkill(idStructure);
  if (cell != nullptr) {
    cell->DestroyChilden();
    // Structures don't set heroCon, so the inactive cell object is what keeps heroes from being
    // built on top of them.
    cell->gameObject()->SetActive(false);
  }
  // Ends the placing mode that ShowUIGridHammer began.
  ui.isHammer = false;
  ui.HideUpgrade();
  ui.DisableUI();
}

void SpawnEffectDmg(gk::Transform& hero) {
  // A child of the hero, so the effect moves along with it.
  if (gk::GameObject* eff = gk::Instantiate(kEffectIncreaseDamage, &hero)) eff->transform().localPosition = {0, 0, 0};
}

void ClosePowerPanels(UIGamePlayController& ui) {
  if (DialogUpgradePower* power = ui.dialogUpgradePower.Get()) power->HideUITypeUpgrade();
  ui.HideUpgrade();
  ui.DisableUI();
}

}  // namespace placement

// [SECTION] Selecting and building

void UIGamePlayController::CheckGridCell(GridCell* cell) {
  if (cell == nullptr) return;
  cell->ActiveGridCell();
  int page = -1;
  // Ids 1 and 100 to 102 open page 0 and id 4 opens page 1. Other cells open no page but still
  // become the selected one.
  if (cell->idCell == 1 || cell->idCell == 100 || cell->idCell == 101 || cell->idCell == 102) page = 0;
  if (cell->idCell == 4) page = 1;
  if (page >= 0)
    if (DialogBuild* build = dialogBuild.Get()) build->ShowUITypeBuild(page, cell->transform().position());
  // Tapping the same cell twice must not switch it off, since it has just been activated above.
  if (GridCell* old = gridCellOld.Get(); old != nullptr && old != cell) old->DeactiveGridCell();
  gridCellOld = cell;
}

// The panels close on every path, including a refusal. The cell is tested again here, so an
// occupied one neither plays the sound nor counts for the missions.
void UIGamePlayController::SpawnHeroes(int numberBuild, int typeBuild, bool isConfirm) {
  GridCell* cell = gridCellOld.Get();
  if (isConfirm && cell != nullptr && !cell->heroCon) {
    if (AudioController* audio = Audio()) audio->SoundBuildSuccess();
    SpawnHeroOnGidCellOld(numberBuild, typeBuild);
    Mission("MissionNewbie", NewbieMissionId::kHeroesBuilt, 1);
    Mission("MissionSystem", SystemMissionId::kHeroesBuilt, 1);
    Mission("MissionDaily", DailyMissionId::kHeroesBuilt, 1);
    if (typeBuild != 1) Mission("MissionPub", numberBuild, 1);
  }
  HideInformation();
  HideUpgrade();
  DisableUI();
}

// Turns the dialog's numbers into class, kind and tier. These must agree with the cases of
// BuildTemplate, or the object would get another hero's stats.
void UIGamePlayController::SpawnHeroOnGidCellOld(int numberBuild, int typeBuild) {
  GridCell* cell = gridCellOld.Get();
  if (cell == nullptr) return;
  gk::GameObject* go = gk::Instantiate(placement::BuildTemplate(numberBuild, typeBuild), cell->transform().position());
  if (go == nullptr) return;  // logged by the engine
  int typeClass = numberBuild, typeInClass = 0, tier = 0;
  if (typeBuild == 1) {
    // Named heroes take tier 2 data, although BuildTemplate asks for their tier 0 template.
    typeClass = 5, typeInClass = numberBuild, tier = 2;
  } else if (typeBuild == 2) {
    typeInClass = 4, tier = 1;
  }
  placement::SetDataHeroAndCheckTree(*this, 0, go, cell, typeClass, typeInClass, tier, false, nullptr);
  gk::Instantiate(placement::kEffectBuildSmoke, cell->transform().position());
}

// Moves the preview to the selected cell and gives it the look of the chosen hero. The upgrade
// ring closes even when there is no preview object.
void UIGamePlayController::ChangeHeroesPrepare(int typeClass, int typeInClass, int typeBuild) {
  gk::GameObject* preview = heroesPrepare.Get();
  if (preview != nullptr) {
    preview->SetActive(true);
    HeroesPrepare* look = preview->GetComponent<HeroesPrepare>();
    if (look == nullptr) look = preview->AddComponent<HeroesPrepare>();  // moves it onto the map
    if (GridCell* cell = gridCellOld.Get()) preview->transform().SetPosition(cell->transform().position());
    look->ChangeGraphic(typeClass, typeInClass, typeBuild);
  }
  if (CircleUpgrade* ring = circleUpgrade.Get()) ring->HideUITypeUpgrade();
}

// [SECTION] Upgrading

void UIGamePlayController::CheckUpgradeHero(HeroesController* hero) {
  if (hero == nullptr) return;
  if (CircleUpgrade* ring = circleUpgrade.Get()) ring->ShowUITypeUpgrade(hero, hero->transform().position());
  if (gk::Image* radius = circleRadius.Get()) {
    // Kind 2 of classes 3 and 4 shows no radius circle.
    bool hidden = (hero->typeClass == 3 || hero->typeClass == 4) && hero->typeInClass == 2;
    radius->gameObject()->SetActive(!hidden);
    if (!hidden) radius->transform().SetPosition(hero->transform().position());
  }
  DisableUI();
  HidePowerUpgrade();
  HideInformation();
  // Set after the closing calls, so nothing they reset can clear the new selection.
  heroOld = hero;
}

void UIGamePlayController::UpgradeHero(int option, bool isConfirm) {
  HeroesController* h = heroOld.Get();
  // SpawnHeroUpgrade places the new form on gridCellOld, so the selection has to follow the hero
  // being upgraded.
  if (h != nullptr) gridCellOld = h->gridCell;
  if (isConfirm && h != nullptr && h->gridCell) {
    if (AudioController* audio = Audio()) audio->SoundUpgradeSuccess();
    placement::Identity next = placement::NextIdentity(*h, option);
    // The old hero must still exist here, because its health share, soul level and experience pass
    // to the new form. If nothing is made, it stays on the grid.
    HeroesController* made = placement::SpawnHeroUpgrade(*this, h->typeClass, h->typeBuild, next.typeInClass, next.tier, h);
    if (made != nullptr) {
      // The replaced hero leaves its cell to the new form and goes at the end of the frame.
      if (h->typeBuild == 1 && made->typeBuild != 1)
        if (DialogBuild* build = dialogBuild.Get()) build->OpenBoxHero(h->typeInClass);
      // Only the object is destroyed. RemoveHero would open the cell again and undo the clones or
      // trees that the new form takes over.
      gk::Destroy(h->gameObject());
    }
  }
  HideInformation();
  HideUpgrade();
  DisableUI();
}

// Upgrades the selected hero with option 2 and takes no coins here; a level 0 class hero becomes
// kind 2 at tier 1.
void UIGamePlayController::UpgradeSeen() {
  UpgradeHero(2, true);
  if (SpawnEnemies* spawner = spawnEnemies.Get()) spawner->ShowIconNextWave();
}

// [SECTION] Selling and removal

void UIGamePlayController::OnclickSell() {
  HeroesController* hero = heroOld.Get();
  if (AudioController* audio = Audio()) audio->SoundButtonAll();
  // A hero without a cell, such as a shadow from CreateShadow, can't be sold; only the panels
  // close.
  if (hero == nullptr || !hero->gridCell) {
    HideUpgrade();
    DisableUI();
    return;
  }
  // The refund and the coin event both read the hero, so they come before RemoveHero.
  int refund = placement::Refund(*hero);
  if (AudioController* audio = Audio()) audio->SoundGold();
  EventManager::TriggerEvent(EventKeys::kCoinFly, &hero->transform(), refund);
  RemoveHero(*this, *hero);
  HideUpgrade();
  DisableUI();
}

// Undoes what certain heroes added to the battle: clones for class 2 kind 4 and class 4 kind 3,
// changed tree cells for class 3 kind 3, and the three structures for class 5 kind 4. Others need
// nothing. It doesn't remove the hero itself.
void UIGamePlayController::CheckSellHeroes(HeroesController* hero) {
  if (hero == nullptr) return;
  if ((hero->typeClass == 2 && hero->typeInClass == 4) || (hero->typeClass == 4 && hero->typeInClass == 3)) {
    hero->RemoveClone();
  } else if (hero->typeClass == 3 && hero->typeInClass == 3) {
    for (gk::Collider2D* col : gk::Physics2D::OverlapCircleAll(XY(hero->transform().position()), 2.2f,
                                                                gk::LayerMask::GetMask("Tree"))) {
      GridCell* cell = nullptr;
      if (TreeController* tree = col->gameObject()->GetComponent<TreeController>()) cell = tree->gridCell.Get();
      if (cell == nullptr || cell->idCell != 101) continue;
      // The id goes back to 100 before InstanceTree receives the cell; the old tree object is
      // destroyed once the cell has its replacement.
      cell->idCell = 100;
      if (HeroesController* standing = cell->heroCon.Get()) standing->ShowHideTreeCover(true);
      InstanceTree(cell);
      gk::Destroy(col->gameObject());
    }
  } else if (hero->typeClass == 5 && hero->typeInClass == 4) {
    // Generic because the three links have different types. It opens the structure's cell,
    // destroys the object and clears the link; a link that is already empty is harmless.
    auto clear = [](auto& ref) {
      if (auto* s = ref.Get()) {
        if (GridCell* cell = s->gridCell.Get()) cell->gameObject()->SetActive(true);
        gk::Destroy(s->gameObject());
      }
      ref.Reset();
    };
    clear(anvilCon);
    clear(baseGun);
    clear(heater);
    if (CircleUpgrade* ring = circleUpgrade.Get()) ring->DontHaveSkill();
  }
}

void UIGamePlayController::CheckDestroyHero(HeroesController* hero) {
  // A hero reported twice before it is gone is handled once, so its clones and trees are not
  // undone again.
  if (hero == nullptr || hero->gameObject()->IsDestroying()) return;
  // Compared before the removal, while the selection link still resolves to this hero. Unlike a
  // sale, this path pays nothing back.
  bool inRing = heroOld.Get() == hero;
  RemoveHero(*this, *hero);
  if (inRing) HideUpgrade();  // the ring never stays on a hero that is gone
}

// [SECTION] Heroes without a purchase

void UIGamePlayController::SpawnHeroTemple(const EventParam& param) {
  // Candidates are active cells with no hero, leaving out id 4 and the selected cell. If none is
  // left, no hero comes.
  std::vector<GridCell*> free;
  for (auto& c : listGridCell) {
    GridCell* cell = c.Get();
    if (cell == nullptr || cell->idCell == 4 || !cell->gameObject()->activeSelf() || cell->heroCon) continue;
    if (cell == gridCellOld.Get()) continue;  // the player is about to build there
    free.push_back(cell);
  }
  if (free.empty()) return;
  int typeClass = gk::Random::Range(0, 5);
  int typeInClass = gk::Random::Range(0, typeClass == 0 ? 4 : typeClass == 4 ? 3 : 5);
  // Kind 0 exists from tier 0 to 2 and other kinds from tier 1 to 2, except class 4 kind 2, which
  // is always given tier 1. The upper bound of Range is excluded, as the index into free below
  // relies on.
  int tier = typeInClass == 0 ? gk::Random::Range(0, 3) : (typeClass == 4 && typeInClass == 2) ? 1 : gk::Random::Range(1, 3);
  GridCell* cell = free[static_cast<size_t>(gk::Random::Range(0, static_cast<int>(free.size())))];
  cell->gameObject()->SetActive(false);  // reserved until the walker arrives: no build, no second temple hero
  gk::Transform* temple = param.data.transform();
  gk::GameObject* go = temple != nullptr ? gk::Instantiate(allies_paths::kWalkTemple, temple->position()) : nullptr;
  ::HeroWalkTemple* walker = go != nullptr ? go->GetComponent<::HeroWalkTemple>() : nullptr;  // the member of that name is a path
  if (walker == nullptr) {
    SpawnHeroTempleFinish(cell, typeClass, typeInClass, tier);  // no walker to carry it: the hero appears at once
    return;
  }
  walker->SetData(cell, typeClass, typeInClass, tier, this);
}

void UIGamePlayController::SpawnHeroTempleFinish(GridCell* cell, int typeClass, int typeInClass, int tier) {
  // The walker takes time to arrive, so the cell is checked again for a hero that was put there
  // meanwhile.
  if (cell == nullptr || cell->heroCon) return;
  gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(typeClass, typeInClass, tier), cell->transform().position());
  if (go == nullptr) {
    cell->gameObject()->SetActive(true);  // the reservation ends with nothing built
    return;
  }
  placement::SetDataHeroAndCheckTree(*this, 0, go, cell, typeClass, typeInClass, tier, true, nullptr);
}

// Makes a temporary copy of a hero beside the given position, with the caller's damage and radius
// and 0 for health and armor. It gets no cell, so it takes up no place on the grid. Tiers above 2
// use the tier 2 template.
void UIGamePlayController::CreateShadow(float damage, float radius, gk::Vector3 position, int typeClass, int typeInClass,
                                        int tier) {
  gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(typeClass, typeInClass, std::min(tier, 2)),
                                       {position.x + 0.4f, position.y, position.z});
  if (go == nullptr) return;
  HeroesController* hero = go->GetComponent<HeroesController>();
  if (hero == nullptr) {
    gk::Destroy(go);
    return;
  }
  hero->SetClone(placement::kShadowLife);
  hero->SetData(0, damage, 0, radius);
  hero->UIGamePlay = this;
}

void UIGamePlayController::InstanceDragon(HeroesController* heroPike) {
  if (heroPike == nullptr) return;
  int id = GameManager::idDragonBattle;
  auto info = DataController::GetInfoDragonByType(id);
  if (id < 0 || id >= dragon_paths::kKinds) {
    // An unknown kind flies as the white dragon of no star, whatever stars the white one has.
    gk::LogWarning("Battle: dragon " + std::to_string(id) + " is no kind; \"WhiteDragon0\" fights");
    id = 0;
    info = DataController::GetInfoDragonByType(0);
    if (info != nullptr) {
      // Copied before the star is changed, because info may share the record that DataController
      // holds.
      info = std::make_shared<DragonInfo>(*info);
      info->star = 0;
    }
  }
  SetDataDragon& stats = DragonStats(*this);
  bool haveStats = info != nullptr && stats.SetDataInfo(id, info);
  if (!haveStats) gk::LogWarning("Battle: no stats for dragon " + std::to_string(id) + "; the pike hero fights alone");
  // A star count without a template takes the highest template below it.
  std::string path = haveStats ? dragon_paths::ExistingTemplate(id, stats.star) : std::string();
  // Reached both when stats are lacking and when no template exists; either way the hero simply
  // gets no dragon.
  if (path.empty()) return;
  gk::Vector3 at = heroPike->transform().position();
  gk::GameObject* go = gk::Instantiate(path, {at.x + 0.45f, at.y + 0.4f, at.z});
  if (go == nullptr) return;
  auto* dragon = go->GetComponent<DragonController>();
  if (dragon == nullptr) {
    gk::LogError("Battle: dragon template \"" + path + "\" has no DragonController");
    gk::Destroy(go);
    return;
  }
  dragon->SetData(stats.sumHp, stats.sumAtk, stats.radius, stats.star, this, dynamic_cast<HeroPike*>(heroPike));
  // As a child of the hero, the dragon moves with it and is destroyed with it.
  go->transform().SetParent(&heroPike->transform(), true);
}

// [SECTION] Hammer structures and anvil power

void UIGamePlayController::ShowUIGridHammer(int idStructure) {
  // Remembers which structure the next chosen cell is for: 0 anvil, 1 base gun, 2 heater, the same
  // numbers the Spawn methods pass to AfterSpawn.
  isHammer = true;
  idSkillHammer = idStructure;
  HideUpgrade();
  ShowGridNoDefense();
}

void UIGamePlayController::SpawnAnvil(GridCell* cell) {
  // The link is kept so that CheckSellHeroes can remove the anvil together with its hero.
  if (Anvil* anvil = PlaceStructure<Anvil>(placement::kAnvil, cell)) anvilCon = anvil;
  placement::AfterSpawn(*this, 0, cell);
}

void UIGamePlayController::SpawnBaseGun(GridCell* cell) {
  if (BaseGun* gun = PlaceStructure<BaseGun>(placement::kBaseGun, cell)) {
    baseGun = gun;
    // Damage and radius come from the ring; without one, the gun keeps the values it was created
    // with.
    if (CircleUpgrade* ring = circleUpgrade.Get()) gun->SetData(ring->GetDamageBaseGun(), ring->GetRadiusHammer());
  }
  placement::AfterSpawn(*this, 1, cell);
}

void UIGamePlayController::SpawnHeater(GridCell* cell) {
  if (Heater* h = PlaceStructure<Heater>(placement::kHeater, cell)) {
    heater = h;
    if (CircleUpgrade* ring = circleUpgrade.Get()) h->SetData(ring->GetDamageHeater(), ring->GetRadiusHammer());
  }
  placement::AfterSpawn(*this, 2, cell);
}

void UIGamePlayController::CheckUpgradePower(gk::Vector3 anvilPosition) {
  if (DialogUpgradePower* power = dialogUpgradePower.Get()) power->ShowUITypeUpgrade(anvilPosition);
  DisableUI();
}

void UIGamePlayController::UpradePower(int typeWeapon) {
  if (AudioController* audio = Audio()) audio->SoundUpgradeSuccess();
  // The circle of radius 15 around the origin gathers heroes by their colliders, so one whose box
  // is off is passed over.
  for (gk::Collider2D* col : gk::Physics2D::OverlapCircleAll({0, 0}, 15, gk::LayerMask::GetMask("Heroes"))) {
    HeroesController* hero = col->gameObject()->GetComponent<HeroesController>();
    if (hero == nullptr || hero->typeWeapon != typeWeapon) continue;
    hero->SetDamageAnvil();
    placement::SpawnEffectDmg(hero->transform());
  }
  placement::ClosePowerPanels(*this);
}

void UIGamePlayController::HideUpgrade() {
  if (gk::Image* radius = circleRadius.Get()) radius->gameObject()->SetActive(false);
  if (CircleUpgrade* ring = circleUpgrade.Get()) ring->HideUITypeUpgrade();
  // Clears the selection, so callers that still need the hero must take it from heroOld
  // beforehand, as UpgradeHero and OnclickSell do.
  heroOld.Reset();
}
