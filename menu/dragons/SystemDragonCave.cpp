/*
 * Runs the dragon page around one shared record, infoDragon: ShowInfoDragons picks it,
 * SetInfoDragon redraws the panel from it, and the tap handlers change it in place. OnclickAwake
 * takes the price, changes the record, then lays an overlay over the page and ignores further taps
 * while that overlay lives. Feeding goes through EatMaterialDragon, which lists the held stacks,
 * keeps one picked cell with a count, and hands the experience back through EatExp.
 */
#include "menu/dragons/SystemDragonCave.h"
#include "state/events/EventKeys.h"

#include <algorithm>

#include "menu/heroes/HeroEffects.h"
#include "menu/heroes/HeroPaths.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataDragon.h"
#include "state/currency/CurrencyManager.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void Write(const gk::Ref<gk::Text>& t, const std::string& text) {
  if (gk::Text* x = t.Get()) x->text = text;
}

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

std::string Num(float v) { return std::to_string(static_cast<int>(v)); }

}  // namespace

// [SECTION] Rules

int SystemDragonCave::MaxStars(int type) const {
  // The level cap and skill count are built on this number: type 0 has 2 stars, so level cap 2 *
  // 20 + 20 = 60 and 4 skills.
  return type >= 0 && type < kTypes ? maxStarsDragon[static_cast<size_t>(type)] : 0;
}

// An egg locks every skill whatever its star. The index is tested before the table is read; with
// the default conditions skill 3 opens at star 1.
bool SystemDragonCave::SkillLocked(const DragonInfo& d, int skill) const {
  if (d.isUnlock != 1) return true;
  return skill < 0 || skill >= kMaxSkills || d.star < conditionUnlockSkill[static_cast<size_t>(skill)];
}

// Row n is the cost of going from star n to n + 1. Souls belong to the dragon, the other three
// counters to the player. A star without a row counts as unaffordable, so a true result also means
// the row may be read.
bool SystemDragonCave::HoldsStarPrice(const DragonInfo& d) {
  const auto& rows = GameManager::DataPriceAwakeEgg;
  if (d.star < 0 || d.star >= static_cast<int>(rows.size())) return false;
  const auto& p = rows[static_cast<size_t>(d.star)];
  return d.soul >= p[0] && GameManager::totalStoneCraft >= p[1] && GameManager::totalBookSkills >= p[2] &&
         GameManager::totalCoin >= p[3];
}

void SystemDragonCave::Toast(const std::string& term) {
  GameManager::ShowNotification(gk::Localization::Get(term), PointParent());
}

// [SECTION] Opening and closing

void SystemDragonCave::Start() {
  SetSelect();
  slide_.In(board.Get(), this);
}

void SystemDragonCave::SetSelect() {
  // The fallback is local: idDragonBattle keeps its value and only the marker goes to slot 0,
  // within posDragon.
  int slot = GameManager::idDragonBattle;
  if (slot < 0 || slot >= kTypes) {
    gk::LogError("Dragon cave: battle dragon " + std::to_string(slot) + " is not a dragon type; marking dragon 0");
    slot = 0;
  }
  gk::GameObject* marker = selectDragon.Get();
  gk::GameObject* place = posDragon[static_cast<size_t>(slot)].Get();
  if (marker == nullptr || place == nullptr) return;
  marker->transform().SetParent(&place->transform(), false);
  marker->transform().localScale = {1, 1, 1};
  if (auto* rt = marker->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, -4});
}

void SystemDragonCave::OnclickClose() {
  Click();
  slide_.Out(board.Get(), this, main_handle());
}

void SystemDragonCave::OnclickSkillDragon() { Show(boardSkills, true); }
void SystemDragonCave::OnclickCloseSkillDragon() { Show(boardSkills, false); }

// [SECTION] The panel

void SystemDragonCave::ShowInfoDragons(int idDragon) {
  // Looked up into a local first, so an unknown type leaves the dragon shown before and its panel
  // untouched.
  auto record = DataController::GetInfoDragonByType(idDragon);
  if (record == nullptr) {
    gk::LogError("Dragon cave: no record for dragon type " + std::to_string(idDragon));
    return;
  }
  Show(info, true);
  infoDragon = std::move(record);
  SetTextNameDragon();
  SetInfoDragon();
}

// Call this after a change to star or isUnlock. The null test covers the steps below, which read
// infoDragon without one of their own.
void SystemDragonCave::SetInfoDragon() {
  if (infoDragon == nullptr) return;
  SetSkeleton();
  SetAwake();
  SetMaterial();
  SetStat();
  SetStar();
  SetSkill();
  SetExpLevel();
  SetButtonSelect();
}

void SystemDragonCave::SetTextNameDragon() {
  if (infoDragon == nullptr) return;
  Write(textNameDragon, gk::Localization::Get("Dragon/Name_Dragon_" + std::to_string(infoDragon->type)) + "\n" +
                            gk::Localization::Get("UIText/Attribute_Level") + " " + std::to_string(infoDragon->level));
}

void SystemDragonCave::SetSkeleton() {
  gk::SkeletonGraphic* sk = skeletonGraphic.Get();
  if (sk == nullptr) return;
  const std::string data = HeroPaths::kDragonSkeletonPrefix + std::to_string(infoDragon->type);
  // Data is swapped only for another type. The material below is set each time, because hatching
  // changes it while the data stays the same.
  if (sk->skeletonDataName != data) sk->SetSkeletonData(data);
  SetAnim(infoDragon->star);
  sk->material = infoDragon->isUnlock == 1 ? materialSkeleton : materialGray;
}

// Uses the overlay's star-to-clip mapping, so star 2 gives "L_idle". The name is compared first so
// that a refresh does not restart a running loop.
void SystemDragonCave::SetAnim(int star) {
  gk::SkeletonGraphic* sk = skeletonGraphic.Get();
  const std::string clip = SystemAwakeHero::DragonIdle(star);
  if (sk != nullptr && sk->AnimationName() != clip) sk->state().SetAnimation(0, clip, true);
}

void SystemDragonCave::SetAwake() {
  // At the maximum the button keeps the awaken text and its tap answers with the toast.
  Write(textAwake, gk::Localization::Get(infoDragon->isUnlock == 1 ? "UIText/Main_Button_Awake" : "UIText/Main_Button_Unlock"));
}

void SystemDragonCave::SetMaterial() {
  const DragonInfo& d = *infoDragon;
  if (gk::Image* egg = imgEgg.Get()) egg->SetSprite(DragonPaths::kEggIconPrefix + std::to_string(d.type));
  // An egg costs one soul, as OnclickAwake charges, so only the first slot shows; with no souls it
  // reads "0/1".
  if (d.isUnlock != 1) {
    for (int i = 0; i < kPrices; ++i) Show(materialAwake[i], i == 0);
    Write(textPriceMaterial[0], std::to_string(d.soul) + "/1");
    return;
  }
  for (int i = 0; i < kPrices; ++i) Show(materialAwake[i], true);
  // Both bounds: a star below 0 has no price row either (a damaged record is shown without prices).
  const bool priced = d.star >= 0 && d.star < MaxStars(d.type) && d.star < static_cast<int>(GameManager::DataPriceAwakeEgg.size());
  // A type 0 dragon at star 2 has reached its maximum and lands here: the slots stay visible with
  // empty texts.
  if (!priced) {
    for (int i = 0; i < kPrices; ++i) Write(textPriceMaterial[i], "");
    return;
  }
  const auto& p = GameManager::DataPriceAwakeEgg[static_cast<size_t>(d.star)];
  Write(textPriceMaterial[0], std::to_string(d.soul) + "/" + std::to_string(p[0]));
  Write(textPriceMaterial[1], std::to_string(GameManager::totalStoneCraft) + "/" + std::to_string(p[1]));
  Write(textPriceMaterial[2], std::to_string(GameManager::totalBookSkills) + "/" + std::to_string(p[2]));
  Write(textPriceMaterial[3], std::to_string(p[3]));
}

void SystemDragonCave::SetStat() {
  if (SetDataDragon* calc = setDataDragon.Get()) {
    calc->SetDataInfoUI(infoDragon->type);
    Write(textStat[0], Num(calc->sumAtk));
    Write(textStat[1], Num(calc->sumHp));
    Write(textStat[2], Num(calc->range));
    Write(textStat[3], Num(calc->atkSpeed) + "%");
  }
  SetTextNameDragon();
}

void SystemDragonCave::SetStar() {
  // Image 0 stands for star 0, so one more place than the maximum is shown. Type 0 at star 1 gets
  // images 0 and 1 filled, 2 empty, 3 and 4 hidden.
  const int max = MaxStars(infoDragon->type);
  for (int j = 0; j < kStarImages; ++j) {
    gk::Image* img = imgStars[static_cast<size_t>(j)].Get();
    if (img == nullptr) continue;
    img->gameObject()->SetActive(j <= max);
    if (j <= max) img->SetSprite(spriteStars[infoDragon->star >= j ? 0 : 1]);
  }
}

void SystemDragonCave::SetSkill() {
  const DragonInfo& d = *infoDragon;
  // Grey marks an egg; a hatched dragon short of the needed star keeps its icons ungreyed and only
  // shows the lock.
  const bool egg = d.isUnlock != 1;
  const int count = SkillCount(d.type);
  for (int j = 0; j < kMaxSkills; ++j) {
    const auto k = static_cast<size_t>(j);
    const std::string suffix = std::to_string(d.type) + "_" + std::to_string(j);
    const std::string icon = DragonPaths::kSkillIconPrefix + suffix;
    if (gk::Image* img = imgSkill[k].Get()) {
      img->gameObject()->SetActive(j < count);
      img->SetSprite(icon);
      img->material = egg ? materialGray : nullptr;
    }
    Show(allSkills[k], j < count);
    if (j >= count) continue;
    const bool locked = SkillLocked(d, j);
    if (gk::Image* big = imgSkillBig[k].Get()) {
      big->SetSprite(icon);
      big->material = egg ? materialGray : nullptr;
    }
    Write(textNameSkill[k], gk::Localization::Get("Dragon/Name_Skill" + suffix));
    Write(textDesSkill[k], gk::Localization::Get("Dragon/Des_Skill" + suffix));
    Show(lockSkills[k], locked);
  }
}

void SystemDragonCave::SetExpLevel() {
  // With the default values level 1 needs 3250 + 350 = 3600, so 900 experience fills a quarter of
  // the bar.
  const int need = NeedExp(infoDragon->level);
  Write(textExpLevel, std::to_string(infoDragon->exp) + "/" + std::to_string(need));
  if (gk::Image* bar = clipExpLevel.Get())
    bar->fillAmount = need > 0 ? static_cast<float>(infoDragon->exp) / static_cast<float>(need) : 0.0f;
}

void SystemDragonCave::SetButtonSelect() {
  Show(btnSelect, infoDragon->isUnlock == 1 && infoDragon->type != GameManager::idDragonBattle);
}

// [SECTION] Hatching and stars

void SystemDragonCave::OnclickAwake() {
  Click();
  // While the show of the last change plays, a queued tap changes nothing.
  if (infoDragon == nullptr || overlay_.Get() != nullptr) return;
  DragonInfo& d = *infoDragon;
  if (d.star >= MaxStars(d.type)) return Toast("Notification/Notifice_MaxLevelDragons");
  if (d.isUnlock == 1) {
    // The whole price is tested first because the four spends below ignore their results; without
    // this a short counter could leave the price partly paid. It also vouches for the row index.
    if (!HoldsStarPrice(d)) return Toast("Notification/Notifice_DontHaveMaterial");
    const auto& p = GameManager::DataPriceAwakeEgg[static_cast<size_t>(d.star)];
    CurrencyManager::Spend(d.soul, p[0]);
    CurrencyManager::Spend(GameManager::totalStoneCraft, p[1]);
    CurrencyManager::Spend(GameManager::totalBookSkills, p[2]);
    CurrencyManager::Spend(GameManager::totalCoin, p[3]);
    // Raised before the overlay starts, which poses the dragon at star - 1 and then at star: from
    // 1 to 2 it plays "M_idle", then "L_idle".
    d.star += 1;
    EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kStarsRaised, 1);
    SpawnEffectAwake(0);
    SetInfoDragon();
    return;
  }
  if (CurrencyManager::Spend(d.soul, 1)) {
    d.isUnlock = 1;
    SpawnEffectAwake(1);
    SetInfoDragon();
    return;
  }
  Toast("Notification/Notifice_DontHaveMaterial");
}

void SystemDragonCave::AfterAwake(int isUnlock) {
  SpawnEffectAwake(isUnlock);
  SetInfoDragon();
}

// OnclickAwake has already changed the record when it calls this, so a failed instantiation costs
// only the show. overlay_ blocks further awakening taps until the overlay destroys itself.
void SystemDragonCave::SpawnEffectAwake(int isUnlock) {
  gk::Transform* parent = PointParent();
  gk::GameObject* go = gk::Instantiate(HeroPaths::kSystemAwakeHero, parent != nullptr ? parent : &transform());
  if (go == nullptr) return;
  overlay_ = go;
  go->transform().SetAsLastSibling();
  go->transform().localScale = {GameManager::aspectRatio, 1, 1};
  go->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = go->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
  if (auto* overlay = go->GetComponent<SystemAwakeHero>()) overlay->SetAnimationAwakeDragon(infoDragon, this, isUnlock);
}

// [SECTION] Battle dragon

void SystemDragonCave::OnclickSelect() {
  Click();
  if (infoDragon == nullptr || infoDragon->isUnlock != 1) return;
  GameManager::idDragonBattle = infoDragon->type;
  // SetSelect reads idDragonBattle, so the new type has to be stored first.
  SetSelect();
  Show(btnSelect, false);
}

// [SECTION] Feeding

void SystemDragonCave::OnclickEatMaterial() {
  if (infoDragon == nullptr) return;
  // The cap follows the type's maximum stars, not the present star: type 0 stops at 60 even at
  // star 0.
  if (infoDragon->level >= LevelCap(infoDragon->type)) return Toast("Notification/Notifice_MaxLevelDragons");
  EatMaterialDragon* panel = eatMaterialDragon.Get();
  if (panel == nullptr) return;
  panel->systemDragonCave = this;
  panel->gameObject()->SetActive(true);
  panel->InstanceMaterial();
}

// Levels are settled first, then only the parts that depend on level or experience are redrawn.
void SystemDragonCave::EatExp(int amount) {
  if (infoDragon == nullptr || amount <= 0) return;
  CurrencyManager::Add(infoDragon->exp, amount);
  CheckLevelUp();
  SetTextNameDragon();
  SetStat();
  SetExpLevel();
}

// One feeding can pass several levels: level 1 with 8000 experience pays 3600, level 2 pays 3950,
// and level 3 stops with 450 of the 4300 it needs. The cost is subtracted before the level rises
// because NeedExp depends on the level being left. At the cap the rest stays in exp.
void SystemDragonCave::CheckLevelUp() {
  DragonInfo& d = *infoDragon;
  const int cap = LevelCap(d.type);
  while (d.level < cap && d.exp >= NeedExp(d.level)) {
    d.exp -= NeedExp(d.level);
    d.level += 1;
  }
}

// [SECTION] Feeding panel

void EatMaterialDragon::AddCell(int type, int index, int count) {
  // Type 0 is a stack from materialClass, type 1 one from materialLevelUp. The callback holds the
  // panel by reference, so a tap after the panel is gone does nothing.
  gk::GameObject* go = CellKit::Create(Material, contentMaterial);
  if (go == nullptr) return;
  if (auto* cell = go->GetComponent<MaterialBag>())
    cell->SetInfoMaterialDragon(type, index, count, [self = gk::Ref<EatMaterialDragon>(this)](int t, int i, MaterialBag* c) {
      if (EatMaterialDragon* panel = self.Get()) panel->SetInfoMaterial(t, i, c);
    });
}

void EatMaterialDragon::InstanceMaterial() {
  CellKit::DestroyChildren(contentMaterial);
  // The cells of an earlier opening are gone: nothing is picked until a new cell is tapped.
  materialBag = nullptr;
  countMaterial = 1;
  exp = 0;
  SetTextCount();
  if (DetailMaterialController* d = detailMaterial.Get()) d->gameObject()->SetActive(false);
  const auto& classes = GameManager::materialClass;
  // Empty stacks get no cell, but positions are kept: counts of 0 and 5 give one cell with index
  // 1.
  for (size_t c = 0; c < classes.size(); ++c)
    if (classes[c] > 0) AddCell(0, static_cast<int>(c), classes[c]);
  const auto& levels = GameManager::materialLevelUp;
  for (size_t m = 0; m < levels.size(); ++m)
    if (levels[m] > 0) AddCell(1, static_cast<int>(m), levels[m]);
}

int EatMaterialDragon::LiveCount() const {
  MaterialBag* cell = materialBag.Get();
  if (cell == nullptr) return 0;
  return MaterialKinds::Number(cell->typeMat, cell->typeMatClass);
}

void EatMaterialDragon::SetInfoMaterial(int typeMat, int typeMatClass, MaterialBag* cell) {
  // Another type is ignored and the former pick stays. An accepted tap starts again from one unit,
  // even on the same cell.
  if (cell == nullptr || (typeMat != 0 && typeMat != 1)) return;
  materialBag = cell;
  countMaterial = 1;
  SetTextCount();
  if (DetailMaterialController* d = detailMaterial.Get()) {
    d->gameObject()->SetActive(true);
    d->SetInfo(typeMat, typeMatClass);
  }
}

// Works out exp from the pick, so call it after each change of cell or count: 3 units of 50 points
// give 150.
void EatMaterialDragon::SetTextCount() {
  MaterialBag* cell = materialBag.Get();
  exp = cell != nullptr ? countMaterial * cell->GetPointExp() : 0;
  Write(textCountMaterial, std::to_string(cell != nullptr ? countMaterial : 0));
  Write(textPointExp, std::to_string(exp));
}

void EatMaterialDragon::OnclickAddNumber() {
  if (materialBag.Get() == nullptr) return;
  if (countMaterial < LiveCount()) countMaterial += 1;
  SetTextCount();
}

void EatMaterialDragon::OnclickMinusNumber() {
  if (materialBag.Get() == nullptr) return;
  if (countMaterial > 1) countMaterial -= 1;
  SetTextCount();
}

void EatMaterialDragon::OnclickLevelUp() {
  MaterialBag* cell = materialBag.Get();
  // Off until a stack is picked in this opening; the count never passes what the stack holds now.
  if (cell == nullptr) return;
  const int count = std::min(countMaterial, LiveCount());
  if (count < 1) return;
  countMaterial = count;
  // Recomputes exp for the capped count, so 5 chosen with 3 left yields the experience of 3. It
  // needs the cell still picked.
  SetTextCount();
  const int gained = exp;
  cell->MinusMaterial(count);
  materialBag = nullptr;
  if (SystemDragonCave* cave = systemDragonCave.Get()) cave->EatExp(gained);
  OnclickBack();
}

// Closing only switches the panel off; its cells stay until InstanceMaterial clears them, so the
// pick is dropped here.
void EatMaterialDragon::OnclickBack() {
  materialBag = nullptr;
  if (DetailMaterialController* d = detailMaterial.Get()) d->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}
