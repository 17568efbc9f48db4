/*
 * Draws one HeroInfo record as the hero detail screen and changes it through level-up, awakening
 * and unlock. SetInfoHero stores the record and picks its soul prices, then runs the draw methods,
 * which read the record afresh, so a handler changes the record first and redraws after. A handler
 * that spends something goes through its refusals, pays through HeroRules or CurrencyManager,
 * updates the record, redraws, and tells the mission events or the hero list where they are
 * concerned. Stats come from one SetDataHeroes calculator, whose sums the awakening copies once
 * before and once after the redraw.
 */
#include "menu/heroes/InfoHero.h"
#include "state/events/EventKeys.h"

#include "menu/heroes/HeroEffects.h"
#include "menu/heroes/HeroPaths.h"
#include "menu/heroes/HeroRules.h"
#include "menu/heroes/SystemHeroController.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/UiTweens.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataHeroes.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void SetText(const gk::Ref<gk::Text>& t, const std::string& s) {
  if (gk::Text* text = t.Get()) text->text = s;
}

std::string Term(const std::string& key) { return gk::Localization::Get(key); }

}  // namespace

// Toasts and the awakening overlays hang here. Without a pointParent they go to this object's own
// parent, which makes them siblings of the detail and not children of it.
gk::Transform* InfoHero::PointParent() const {
  if (gk::GameObject* p = pointParent.Get()) return &p->transform();
  return transform().parent();
}

void InfoHero::Toast(const std::string& term) const { GameManager::ShowNotification(Term(term), PointParent()); }

void InfoHero::Click() const {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// Guards the level before it is used to look up a price. The log shows -1 when there is no hero at
// all.
bool InfoHero::LevelInRange() const {
  if (infoHero != nullptr && infoHero->level >= 1 && infoHero->level <= HeroRules::kMaxLevel) return true;
  gk::LogError("Hero detail: saved level " + std::to_string(infoHero != nullptr ? infoHero->level : -1) +
               " is outside 1-14; level-up refused");
  return false;
}

bool InfoHero::StarInRange() const {
  if (infoHero != nullptr && infoHero->star >= 0 && infoHero->star <= HeroRules::kMaxStar) return true;
  gk::LogError("Hero detail: saved star " + std::to_string(infoHero != nullptr ? infoHero->star : -1) +
               " is outside 0-10; awakening refused");
  return false;
}

// [SECTION] Opening

void InfoHero::SetInfoHero(std::shared_ptr<HeroInfo> hero, gk::Transform* parent, SystemHeroController* list) {
  // The record is shared, not copied: a level, star or unlock written here is seen by every other
  // holder of the same pointer.
  infoHero = std::move(hero);
  pointParent = parent != nullptr ? parent->gameObject() : nullptr;
  systemHero = list;
  if (infoHero == nullptr) {
    gk::LogError("Hero detail: opened without a hero");
    return;
  }
  // The soul table and the unlock price must be in place before the draw calls below, since
  // SetAwake reads both. Class 5 takes the hero prices and every other class the soldier prices.
  if (infoHero->typeClass == 5) {
    maxSoul = GameManager::maxSoulHero;
    priceAwake = priceUnlockHero;
  } else {
    maxSoul = GameManager::maxSoulSoldier;
    priceAwake = priceUnlockSoldier;
  }
  SetSkeleton();
  SetAwake();
  SetStar();
  SetStat();
  SetSkill();
  SetMaterial();
  InstanceItemEquiped();
  SetPointRedAwake();
  SetPointRedLevelUp();
  SetBtnUnlockHero();
}

void InfoHero::Start() {
  SetTextBook();
  ProgressTutorial();
}

void InfoHero::SetSkeleton() {
  if (infoHero != nullptr) SetHeroSkeleton(skeletonGraphic.Get(), *infoHero);
}

// Draws the soul count and its two bars. With 3 souls, 1 soul stone and a need of 5, the text is
// 3/5, clipSoul fills to 0.6 and clipSoulStone to 0.8, so the second bar shows how far the stones
// would carry.
void InfoHero::SetAwake() {
  if (infoHero == nullptr) return;
  const int s = infoHero->star;
  auto fill = [](const gk::Ref<gk::Image>& img, float v) {
    if (gk::Image* i = img.Get()) i->fillAmount = v > 1 ? 1.0f : v;
  };
  const float souls = static_cast<float>(infoHero->soul);
  // Star 10 has no next price, so both bars are full and the count stands without a need.
  if (s > 9) {
    SetText(textSoul, std::to_string(infoHero->soul));
    fill(clipSoul, 1);
    fill(clipSoulStone, 1);
    return;
  }
  // An owned hero pays by its current star, so star 0 reads entry 0 of maxSoul. A locked hero pays
  // the flat priceAwake whatever its star.
  float need = 0;
  if (infoHero->isUnlock != 0) {
    if (!HeroRules::At(maxSoul, s, need)) {
      gk::LogError("Hero detail: saved star " + std::to_string(s) + " has no soul price");
      SetText(textSoul, std::to_string(infoHero->soul));
      return;
    }
  } else {
    need = priceAwake;
  }
  SetText(textSoul, std::to_string(infoHero->soul) + "/" + HeroRules::Number(need));
  // A price of zero would divide by zero, so it counts as reached and fills the bar.
  fill(clipSoul, need > 0 ? souls / need : 1);
  fill(clipSoulStone, need > 0 ? (souls + static_cast<float>(GameManager::totalSoulStone)) / need : 1);
  SetText(textAwake, Term(infoHero->isUnlock != 0 ? "UIText/Main_Button_Awake" : "UIText/Main_Button_Unlock"));
}

// Five images show up to ten stars. Up to star 5 the first s images take sprite 1; from star 6 the
// first s - 5 take sprite 2, and the rest take sprite 0. Star 3 gives three of sprite 1, star 7
// gives two of sprite 2, star 10 gives five of sprite 2.
void InfoHero::SetStar() {
  if (infoHero == nullptr) return;
  const int s = infoHero->star;
  const int tier = infoHero->tier;
  // Tier 1 has neither stars nor a level text, and group 4 is its only control group.
  if (tier == 1) {
    Show(allStars, false);
    if (gk::Text* t = textLevel.Get()) t->gameObject()->SetActive(false);
    for (int i = 0; i < kTabCount; ++i) Show(allTabs[i], i == 4);
    return;
  }
  Show(allStars, true);
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    gk::Image* img = stars[i].Get();
    if (img == nullptr) continue;
    int sprite = 0;
    if (s <= 5 && i < s) sprite = 1;
    else if (s >= 6 && i < s - 5) sprite = 2;
    img->SetSprite(spriteStar[sprite]);
  }
  if (gk::Text* t = textLevel.Get()) t->gameObject()->SetActive(tier != 0);
  // Tier 0 keeps groups 3 and 4 only; tiers other than 0 and 1 get everything except group 4.
  for (int i = 0; i < kTabCount; ++i) Show(allTabs[i], tier == 0 ? i >= 3 : i != 4);
}

void InfoHero::SetStat() {
  if (infoHero == nullptr) return;
  SetDataHeroes* calc = setDataHero.Get();
  if (calc == nullptr) return;
  // The sums read below belong to whichever hero the calculator was last given, so this call has
  // to come first.
  calc->SetDataInfo(infoHero->typeClass, infoHero->typeInClass, infoHero->tier);
  const std::string values[5] = {HeroRules::Number(calc->sumAtk), HeroRules::Number(calc->sumHp),
                                 HeroRules::Number(calc->sumArmor), HeroRules::Number(calc->range),
                                 HeroRules::Number(calc->atkSpeed) + "%"};
  for (int i = 0; i < 5; ++i) {
    SetText(textStat[i], values[i]);
    SetText(textStatDetail[i], values[i]);
  }
  SetText(textLevel, Term("UIText/Attribute_Level") + std::to_string(infoHero->level));
  // The class material decides which attribute line also promises attack: 0 strength, 1 and 4
  // agility, 2 and 3 intelligence. The bonus rates in these lines are fixed text, not read from
  // the calculator, so a change to the stat formula needs a change here too.
  const int c = calc->classMaterial;
  const std::string open = "<color=#70FF00>(1 ";
  // This piece already ends the bracket and the colour tag that open starts. A line that does not
  // append it must add the closing part itself, or the colour runs on.
  const std::string attack = ", +1 " + Term("Items/Stat_Attack") + ")</color>";
  SetText(textStatDetail[5], HeroRules::Number(calc->sumStr) + open + Term("Items/Stat_Strength") + ": +0.5% " +
                                 Term("Items/Stat_Hp") + (c == 0 ? attack : ")</color>"));
  SetText(textStatDetail[6], HeroRules::Number(calc->sumAgi) + open + Term("Items/Stat_Agile") + ": +0.3% " +
                                 Term("Items/Stat_AttackSpeed") + (c == 1 || c == 4 ? attack : ")</color>"));
  std::string intell = HeroRules::Number(calc->sumIntell) + open + Term("Items/Stat_Intelligent");
  if (c == 2 || c == 3) intell += ": +1 " + Term("Items/Stat_Range") + attack;
  else if (c == 1) intell += ": +0.5 " + Term("Items/Stat_Range") + ")</color>";
  else intell += ": +0.3 " + Term("Items/Stat_Range") + ")</color>";
  SetText(textStatDetail[7], intell);
  const std::string des = Term("Heroes/Des_Hero" + HeroRules::Identity(*infoHero));
  SetText(textDesHero, des);
  SetText(textDesHero2, des);
}

void InfoHero::SetMaterial() {
  if (infoHero == nullptr) return;
  // The stat row depends on the star as well as the kind of hero, so it is fetched again on each
  // draw.
  statHero = DataController::GetStatHeroByType(infoHero->typeClass, infoHero->typeInClass, infoHero->tier, infoHero->star);
  if (statHero == nullptr) {
    gk::LogError("Hero detail: no stat row for " + HeroRules::Identity(*infoHero) + " at star " +
                 std::to_string(infoHero->star) + "; no costs shown");
    return;
  }
  const int L = infoHero->level;
  const int c = statHero->classmaterial;
  // The order of the lookups below matters: the first one turns the level into m, and m then
  // indexes both the needed and the owned level-up materials. A failed lookup ends the chain, and
  // the method returns before any cost is drawn.
  int m = 0, classNeed = 0, levelNeed = 0, coins = 0, classHave = 0, levelHave = 0;
  // Past the last level the tables still have a column to show; out of them nothing is read.
  if (!HeroRules::At(GameManager::idMaterialFollowLevel, L, m) || !HeroRules::At(GameManager::numberMaterialClass, L, classNeed) ||
      !HeroRules::At(GameManager::numberMaterialLevelUp, m, levelNeed) || !HeroRules::At(GameManager::priceCoinUpgrade, L, coins) ||
      !HeroRules::At(GameManager::materialClass, c, classHave) || !HeroRules::At(GameManager::materialLevelUp, m, levelHave)) {
    gk::LogError("Hero detail: level " + std::to_string(L) + " or class material " + std::to_string(c) +
                 " is outside the cost tables; no costs shown");
    return;
  }
  const std::string levelIcon = HeroPaths::kMaterialLevelUpPrefix + std::to_string(m);
  for (const auto& img : {imgMaterialLevel, imgMaterialLevelBig})
    if (gk::Image* i = img.Get()) i->SetSprite(levelIcon);
  // The sprite list is set separately from the cost tables and may be shorter, so it gets its own
  // bounds test.
  if (c >= 0 && c < static_cast<int>(spriteMaterialClass.size()))
    for (const auto& img : {imgMaterialClass, imgMaterialClassBig})
      if (gk::Image* i = img.Get()) i->SetSprite(spriteMaterialClass[c]);
  SetText(textMaterialClass, std::to_string(classHave) + "/" + std::to_string(classNeed));
  SetText(textMaterialLevelUp, std::to_string(levelHave) + "/" + std::to_string(levelNeed));
  SetText(textPriceCoin, std::to_string(coins));
}

void InfoHero::SetBtnUnlockHero() {
  if (infoHero == nullptr) return;
  const bool owned = infoHero->isUnlock != 0;
  Show(btnUnlock, !owned);
  if (gk::SkeletonGraphic* sk = skeletonGraphic.Get()) sk->material = owned ? materialSkeleton : materialGray;
}

// [SECTION] Red points

bool InfoHero::checkMaterialPointRed() const {
  // The hero must be below maxLevel as well as able to pay, so the point never shows at the level
  // where OnclickLevelUp refuses.
  return infoHero != nullptr && infoHero->level < maxLevel && HeroRules::LevelReady(*infoHero, maxLevel);
}

// Star 9 is the last one that can still be raised, matching the refusal above 9 in OnclickAwake.
bool InfoHero::checkAwakePointRed() const { return infoHero != nullptr && HeroRules::AwakeReady(*infoHero, 9); }

void InfoHero::SetPointRedLevelUp() {
  // Tiers 0 and 1 have no level-up group on screen, so the point stays off for them even when the
  // materials are there.
  Show(pointRedLevelUp, infoHero != nullptr && infoHero->tier >= 2 && checkMaterialPointRed());
}

void InfoHero::SetPointRedAwake() {
  if (infoHero == nullptr) return;
  // Tier 1 is the one tier whose soul and awakening group SetStar hides, so its point is hidden
  // too.
  Show(pointRedAwake, infoHero->tier != 1 && checkAwakePointRed());
}

void InfoHero::SetPointRedHero() {
  SetPointRedAwake();
  SetPointRedLevelUp();
}

// [SECTION] Level-up

void InfoHero::OnclickShowLevelUp() {
  if (infoHero == nullptr) return;
  if (infoHero->isUnlock == 0) return Toast("Notification/Notifice_DontHaveHeroes");
  if (infoHero->level >= maxLevel) return Toast("Notification/Notifice_MaxLevelHeroes");
  Show(systemLevelUp, true);
}

void InfoHero::OnclickCloseLevelUp() { Show(systemLevelUp, false); }

// This is more than a test: on success the price has been paid, so the caller must go on to raise
// the level. It also leaves statHero freshly loaded for the star the hero has now.
bool InfoHero::checkMaterial() {
  if (infoHero == nullptr || !LevelInRange()) return false;
  statHero = DataController::GetStatHeroByType(infoHero->typeClass, infoHero->typeInClass, infoHero->tier, infoHero->star);
  if (statHero == nullptr) {
    gk::LogError("Hero detail: no stat row for " + HeroRules::Identity(*infoHero) + "; level-up refused");
    return false;
  }
  return HeroRules::Pay(HeroRules::LevelUpPrice(infoHero->level, *statHero));
}

void InfoHero::OnclickLevelUp() {
  Click();
  if (infoHero == nullptr || closed_) return;
  // The confirm stands on the level-up panel, which the level-up closes: a second tap of the same
  // frame finds it closed and pays nothing.
  if (gk::GameObject* panel = systemLevelUp.Get(); panel != nullptr && !panel->activeSelf()) return;
  // The panel opens only for an owned hero below the top level; a queued tap after the last level
  // or on a locked hero finds the same refusals.
  if (infoHero->isUnlock == 0) return Toast("Notification/Notifice_DontHaveHeroes");
  if (infoHero->level >= maxLevel) return Toast("Notification/Notifice_MaxLevelHeroes");
  // Payment comes after the free refusals, so an unowned or top-level hero is turned away before
  // anything is taken.
  if (!checkMaterial()) return Toast("Notification/Notifice_DontHaveMaterial");
  // statHero cannot be null here, because checkMaterial returns true only after loading it.
  if (UpgradeSuccess* fx = upgradeSuccess.Get()) fx->InstanceEffSuccess(statHero->iattack, statHero->ihp);
  // The level goes up before the redraw, so SetMaterial already shows the cost of the following
  // level.
  infoHero->level += 1;
  SetStat();
  SetMaterial();
  Show(systemLevelUp, false);
  EventManager::TriggerEvent(EventKeys::kMissionNewbie, NewbieMissionId::kHeroLevelUps, 1);
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kHeroLevelUps, 1);
  SetPointRedLevelUp();
}

// [SECTION] Awakening and unlock

void InfoHero::OnclickAwake() {
  Click();
  // While the show of the last star or unlock plays, a queued tap changes nothing.
  if (infoHero == nullptr || closed_ || AwakeShowPlaying()) return;
  const int s = infoHero->star;
  // Star 10 gets the ordinary notice. StarInRange after it is then left to catch a negative saved
  // star, which would otherwise index the price table.
  if (s > 9) return Toast("Notification/Notifice_MaxLevelHeroes");
  if (!StarInRange()) return;
  // One button serves two purposes: an owned hero gains a star, a locked one is unlocked with
  // souls. When payment fails, either path falls through to the toast at the end.
  if (infoHero->isUnlock != 0) {
    float cost = 0;
    if (!HeroRules::At(maxSoul, s, cost)) {
      gk::LogError("Hero detail: no soul price at star " + std::to_string(s));
      return;
    }
    if (HeroRules::PaySouls(*infoHero, cost)) {
      infoHero->star += 1;
      EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kStarsRaised, 1);
      if (SystemHeroController* list = systemHero.Get()) list->SetInfoAgain();
      // Must run before AfterAwake, whose SetStat recalculates the sums; after that the earlier
      // figures are gone.
      SetStatBefore();
      AfterAwake(0);
      SetPointRedAwake();
      return;
    }
  } else if (HeroRules::PaySouls(*infoHero, priceAwake)) {
    infoHero->isUnlock = 1;
    if (SystemHeroController* list = systemHero.Get()) list->UnlockHero();
    AfterAwake(1);
    SetPointRedAwake();
    return;
  }
  Toast("Notification/Notifice_DontHaveSoul");
  SetPointRedAwake();
}

void InfoHero::OnclickUnlockHero() {
  Click();
  if (infoHero == nullptr || closed_ || AwakeShowPlaying()) return;
  if (infoHero->isUnlock != 0) return;  // owned already: a queued tap must not pay again
  // This call is the only payment step on the gem path, so nothing that can refuse may be put
  // between it and the unlock.
  if (!CurrencyManager::checkGem(HeroRules::kGemUnlockPrice)) return Toast("Notification/Notifice_DontHaveGem");
  infoHero->isUnlock = 1;
  AfterAwake(1);
  if (SystemHeroController* list = systemHero.Get()) list->UnlockHero();
  SetPointRedAwake();
}

void InfoHero::SetStatBefore() {
  if (SetDataHeroes* calc = setDataHero.Get()) statBefore = {calc->sumAtk, calc->sumHp, calc->sumArmor};
}

void InfoHero::SetStatAfter() {
  if (SetDataHeroes* calc = setDataHero.Get()) statAfter = {calc->sumAtk, calc->sumHp, calc->sumArmor};
}

// Expects star or isUnlock to be changed already. SetStat has to come before SetStatAfter, which
// merely copies the calculator's sums. The skills are redrawn because an unlock lifts the grey
// look and brings their upgrade buttons.
void InfoHero::AfterAwake(int isUnlock) {
  SpawnEffectAwake(isUnlock);
  SetAwake();
  SetStar();
  SetStat();
  SetStatAfter();
  SetSkill();
  SetBtnUnlockHero();
}

void InfoHero::SpawnEffectAwake(int isUnlock) {
  gk::GameObject* go = gk::Instantiate(HeroPaths::kSystemAwakeHero, PointParent());
  if (go == nullptr) return;
  // Held so that AwakeShowPlaying blocks both the awakening and the gem unlock while the overlay
  // exists. If the overlay could not be made, the reference is left alone and the upgrade still
  // stands.
  awakeShow_ = go;
  if (auto* overlay = go->GetComponent<SystemAwakeHero>()) overlay->SetAnimationAwake(infoHero, this, isUnlock);
  Setchild(go);
}

void InfoHero::ShowInfoAwake() {
  // A hero unlocked at star 0 has gained no star, so there is no before and after to compare.
  if (infoHero == nullptr || infoHero->star < 1) return;
  gk::GameObject* go = gk::Instantiate(HeroPaths::kInfoAwakeHero, PointParent());
  if (go == nullptr) return;
  if (auto* panel = go->GetComponent<InfoAwakeHero>()) panel->SetParam(statBefore, statAfter, *infoHero);
  Setchild(go);
}

// Keeps the child's local values on the move to its parent, then sets them: x is scaled by
// aspectRatio while y and z stay 1, and the child is centred.
void InfoHero::Setchild(gk::GameObject* child) {
  if (child == nullptr) return;
  child->transform().SetParent(PointParent(), false);
  child->transform().localScale = {GameManager::aspectRatio, 1, 1};
  child->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = child->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

// [SECTION] Boards and closing

void InfoHero::ShowSideBoard(gk::RectTransform* shown) {
  gk::RectTransform* detail = boardDetailHero.Get();
  const float y = detail != nullptr ? detail->anchoredPosition.y : 0;
  for (gk::RectTransform* b : {boardItems.Get(), boardSkills.Get(), detail}) {
    if (b == nullptr || b == shown) continue;
    b->gameObject()->SetActive(false);
    b->SetAnchoredPosition({0, y});
  }
  if (shown == nullptr) return;
  shown->gameObject()->SetActive(true);
  // A slide still running from an earlier tap would go on moving a board that was just parked at
  // 0.
  slideBoard_.Kill();
  slideInfo_.Kill();
  slideBoard_ = gk::DOAnchorPosX(shown, -245, 0.25f).SetEase(gk::Ease::Linear).SetLink(this);
  if (gk::RectTransform* info = boardInfoHero.Get())
    slideInfo_ = gk::DOAnchorPosX(info, 245, 0.25f).SetEase(gk::Ease::Linear).SetLink(this);
}

void InfoHero::OnclickDetailHero() { ShowSideBoard(boardDetailHero.Get()); }

void InfoHero::OnClickClose() {
  Click();
  if (closed_) return;
  // Raised before the object is destroyed, so a tap that still arrives is refused by the handlers
  // that test it.
  closed_ = true;
  if (SystemHeroController* list = systemHero.Get()) {
    list->SetPointRedHero();
    list->SetButtonHero();
  }
  gk::Destroy(gameObject());
}
