/*
 * Builds the battle pass panel and its level effect from code, node by node, under the paths that
 * Register hands to gk::Templates. BuildSystemBattlePass adds the SystemBattlePass component
 * first, since the helpers store their nodes in its fields and bind button taps to its methods.
 * Pages are made before the rows that fill them. Reward contents and mission experience come from
 * BattlePassRules, while the level, progress and price texts start empty.
 */
#include "economy/pass/PassTemplates.h"

#include <string>

#include "economy/pass/SystemBattlePass.h"
#include "menu/hub/HubPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kBoard = UiKit::kPanelColor;
const Color kCell = UiKit::kInnerColor;
const Color kPremium{0.36f, 0.27f, 0.08f, 1.0f};
const Color kOn{0.85f, 0.62f, 0.16f, 1.0f};
const Color kOff{0.25f, 0.28f, 0.38f, 1.0f};
const Color kDot{0.9f, 0.15f, 0.15f, 1.0f};
const Color kGlow{1.0f, 0.9f, 0.4f, 0.35f};

// The codes are those of BattlePassRules::Reward, so a new code in the tracks needs a case here or
// its cell shows the default picture.
const char* Icon(int code) {
  switch (code) {
    case 0: return "IconMaterial/coin";
    case 1: return "IconMaterial/gem";
    case 2: return "IconMaterial/soulstone";
    case 3: return "IconMaterial/medal";
    case 4: return "IconMaterial/key";
    case 6: return "IconMaterial/ticketRaid";
    case 8: return "IconMaterial/materialClass";
    case 10: return "IconMaterial/materialUpgradeItem";
    case 13: return "IconMaterial/stoneCraft";
    default: return "IconMaterial/new";
  }
}

GameObject* Dot(GameObject* parent, Vector2 pos) {
  gk::Image* dot = UiKit::Panel(parent, "PointRed", pos, {22, 22}, kDot);
  dot->raycastTarget = false;
  return dot->gameObject();
}

// The alpha of 0.78 darkens a locked cell but leaves its icon and amount faintly visible.
const Color kLock{0.04f, 0.05f, 0.08f, 0.78f};

// A mark over a cell: a picture, or a plain cover of `color` when no sprite is given.
GameObject* Mark(GameObject* parent, const char* name, const char* sprite, Vector2 size, Color color = kGlow) {
  // An empty name selects the plain cover, so sprite must point to a string; color matters only in
  // that case.
  gk::Image* img = sprite[0] != 0 ? UiKit::Picture(parent, name, sprite, {0, 0}, size) : UiKit::Panel(parent, name, {0, 0}, size, color);
  // Marks lie over buttons, so they must let taps through to them.
  img->raycastTarget = false;
  return img->gameObject();
}

// One reward cell: a button with the reward's icon and amount, its glow, tick and (premium) lock.
gk::Button* RewardCell(GameObject* row, const char* name, Vector2 pos, const BattlePassRules::Reward& r, bool premium,
                       std::function<void()> onClick, gk::Ref<GameObject>& glow, gk::Ref<GameObject>& tick,
                       gk::Ref<GameObject>* lock) {
  gk::Button* b = UiKit::ImageButton(row, name, "", pos, {104, 50}, std::move(onClick));
  b->gameObject()->GetComponent<gk::Image>()->color = premium ? kPremium : kCell;
  GameObject* go = b->gameObject();
  // The order of creation sets what covers what: the glow lies under the icon and amount, the tick
  // over them, and the lock on top.
  glow = Mark(go, "LightCollect", "", {104, 50});
  if (r.code >= 0) {
    UiKit::Picture(go, "Icon", Icon(r.code), {-32, 0}, {34, 34})->raycastTarget = false;
    std::string amount = "x" + std::to_string(r.amount);
    // Premium level 4 reads x2+50: 2 soul stones and the 50 medals that Pay adds. The 50 is
    // written out here, so a change of BattlePassRules::kMedals has to be repeated in this text.
    if (r.medals) amount += "+50";
    UiKit::Label(go, "Amount", amount, {16, 0}, {72, 40}, r.medals ? 15 : 18)->raycastTarget = false;
  }
  tick = Mark(go, "Tick", "UI/markTick", {26, 26});
  UiKit::Rect(tick.Get())->SetAnchoredPosition({38, 12});
  if (lock != nullptr) *lock = Mark(go, "Lock", "", {104, 50}, kLock);
  return b;
}

void LevelPage(GameObject* page, SystemBattlePass* s) {
  // The legend: each level's left cell is its free reward, the right one its premium reward.
  UiKit::Panel(page, "SwatchFree", {-330, 196}, {104, 28}, kCell)->raycastTarget = false;
  UiKit::TermLabel(page, "TextFree", "UIText/BattlePass_Free", {-330, 196}, {104, 28}, 18);
  UiKit::Panel(page, "SwatchPremium", {-210, 196}, {104, 28}, kPremium)->raycastTarget = false;
  UiKit::TermLabel(page, "TextPremium", "UIText/BattlePass_Premium", {-210, 196}, {104, 28}, 18, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  // Laid over the premium swatch at the same place and size, and made after it so that it covers
  // the text too.
  s->lockPremium = Mark(page, "LockPremium", "", {104, 28}, kLock);  // the premium column's lock
  UiKit::Rect(s->lockPremium.Get())->SetAnchoredPosition({-210, 196});
  for (int i = 0; i < BattlePassRules::kLevels; ++i) {
    const auto k = static_cast<size_t>(i);
    // Five columns and five rows, filled left to right. Level 7 is column 2, row 1: x = -480 + 480
    // = 0 and y = 140 - 80 = 60. Level 24 lands at 480, -180, where its 76-high cell reaches down
    // to -218 and just fits the 440-high page.
    const Vector2 pos{-480.0f + 240.0f * static_cast<float>(i % 5), 140.0f - 80.0f * static_cast<float>(i / 5)};
    gk::Image* cell = UiKit::Panel(page, "Level" + std::to_string(i), pos, {232, 76}, kBoard);
    GameObject* row = cell->gameObject();
    auto* r = row->AddComponent<LevelBattlePass>();
    r->level = i;
    // An empty table slot, such as free level 3, is passed on to the row; its cell is still built,
    // but without icon or amount.
    r->notRewardNormal = BattlePassRules::FreeTrack()[k].code < 0;
    r->systemBattlePass = s;
    r->bgTitle = UiKit::Panel(row, "BgTitle", {0, 26}, {232, 24}, gk::Color::white());
    r->bgTitle->raycastTarget = false;
    r->textLevel = UiKit::Label(r->bgTitle->gameObject(), "TextLevel", "", {0, 0}, {220, 24}, 18, gk::TextAnchor::MiddleCenter,
                                Color(0.08f, 0.09f, 0.14f, 1));
    r->btnCollectNormal = RewardCell(row, "BtnCollectNormal", {-58, -10}, BattlePassRules::FreeTrack()[k], false,
                                     gk::Bind(r, &LevelBattlePass::OnclickCollectNormal), r->lightCollectNormal, r->tickNormal, nullptr);
    r->btnCollectPremium = RewardCell(row, "BtnCollectPremium", {58, -10}, BattlePassRules::PremiumTrack()[k], true,
                                      gk::Bind(r, &LevelBattlePass::OnclickCollectPremium), r->lightCollectPremium, r->tickPremium,
                                      &r->lockPremium);
    s->levelBattlePass[k] = r;
  }
}

void MissionPages(GameObject* daily, GameObject* weekly, SystemBattlePass* s) {
  // One component on the daily page holds all fifteen quests, including the seven whose rows stand
  // on the weekly page.
  auto* list = daily->AddComponent<DailyBattlePass>();
  s->dailyBattlePass = list;
  for (int i = 0; i < BattlePassRules::kMissions; ++i) {
    // The slot restarts at 0 on the weekly page. Mission 10 takes slot 2 there: an even slot goes
    // left, x = -300, and y = 150 - 100 = 50.
    const int slot = i < BattlePassRules::kDailyMissions ? i : i - BattlePassRules::kDailyMissions;
    GameObject* page = i < BattlePassRules::kDailyMissions ? daily : weekly;
    const Vector2 pos{slot % 2 == 0 ? -300.0f : 300.0f, 150.0f - 100.0f * static_cast<float>(slot / 2)};
    GameObject* row = UiKit::Panel(page, "Quest" + std::to_string(i), pos, {590, 92}, kCell)->gameObject();
    auto* q = row->AddComponent<QuestBattlePass>();
    q->_Mission = i;
    q->isSpecial = BattlePassRules::IsSpecial(i);
    q->systemBattlePass = s;
    q->textDesMission = UiKit::Label(row, "TextDesMission", "", {-95, 16}, {380, 40}, 20, gk::TextAnchor::MiddleLeft);
    UiKit::Label(row, "TextExp", "+" + std::to_string(BattlePassRules::kMissionExp[static_cast<size_t>(i)]), {-95, 16},
                 {380, 40}, 18, gk::TextAnchor::MiddleRight, UiKit::kGoldColor);
    q->clipProgress = PassTemplates::ProgressBar(row, {-95, -22}, {380, 18}, q->textProgress);
    q->btnReceive = UiKit::TextButton(row, "BtnReceive", "UIText/BattlePass_Collect", {210, 0}, {150, 56},
                                      gk::Bind(q, &QuestBattlePass::OnclickReceive))
                        ->gameObject();
    // The lock and the received text stand on the same spot as the button. The lock lets taps
    // through, so it is only a look; the rule that a special mission needs the senior pass is in
    // BattlePassRules::MissionReady.
    q->btnLock = Mark(row, "BtnLock", "", {150, 56}, Color(0.2f, 0.22f, 0.3f, 1));
    UiKit::Rect(q->btnLock.Get())->SetAnchoredPosition({210, 0});
    UiKit::TermLabel(q->btnLock.Get(), "Text", "UIText/BattlePass_SeniorOnly", {0, 0}, {146, 50}, 16)->raycastTarget = false;
    q->Received = UiKit::TermLabel(row, "Received", "UIText/BattlePass_Received", {210, 0}, {150, 56}, 20,
                                   gk::TextAnchor::MiddleCenter, Color(0.4f, 0.85f, 0.4f, 1))
                      ->gameObject();
    list->questBattlePass[static_cast<size_t>(i)] = q;
  }
}

// The pass offer: the junior and the senior pass side by side.
void PackagePass(GameObject* b, SystemBattlePass* s) {
  gk::Image* cover = UiKit::Panel(b, "PackagePass", {0, 0}, {1240, 660}, Color(0, 0, 0, 0.75f));
  GameObject* p = cover->gameObject();
  s->packagePass = p;
  UiKit::TermLabel(p, "Title", "UIText/BattlePass_GetPass", {0, 240}, {700, 56}, 34, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::TextButton(p, "BtnBack", "UIText/UI_Back", {520, 240}, {150, 56}, gk::Bind(s, &SystemBattlePass::OnclickBackPackPass));
  // Each entry carries the member function for the tap and the address of the Ref that receives
  // its price label, so one loop can build both offers.
  struct Offer { const char* name; const char* title; const char* info; void (SystemBattlePass::*buy)(); gk::Ref<gk::Text>* price; };
  const Offer offers[2] = {
      {"Junior", "UIText/BattlePass_Junior", "UIText/BattlePass_JuniorInfo", &SystemBattlePass::OnclickBuyJuniorPass, &s->textPriceJunior},
      {"Senior", "UIText/BattlePass_Senior", "UIText/BattlePass_SeniorInfo", &SystemBattlePass::OnclickBuySeniorPass, &s->textPriceSenior}};
  for (int i = 0; i < 2; ++i) {
    const Offer& o = offers[i];
    GameObject* cell = UiKit::Panel(p, o.name, {i == 0 ? -290.0f : 290.0f, -20}, {540, 400}, kCell)->gameObject();
    UiKit::TermLabel(cell, "Title", o.title, {0, 160}, {500, 50}, 32, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    UiKit::TermLabel(cell, "TextInfo", o.info, {0, 30}, {500, 180}, 22);
    gk::Button* buy = UiKit::ImageButton(cell, "BtnBuy", "UI/button", {0, -140}, {220, 64}, gk::Bind(s, o.buy));
    *o.price = UiKit::Label(buy->gameObject(), "Price", "", {0, 0}, {210, 56}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    (*o.price)->raycastTarget = false;
  }
}

void QuestionBuy(GameObject* b, SystemBattlePass* s) {
  // The box only forwards yes and no to the panel; the top-level and gem checks are in
  // BattlePassRules::BuyOneLevel.
  gk::Image* cover = UiKit::Panel(b, "QuestionBuy", {0, 0}, {1240, 660}, Color(0, 0, 0, 0.7f));
  GameObject* q = cover->gameObject();
  s->questionBuy = q;
  GameObject* box = UiKit::Panel(q, "Box", {0, 0}, {620, 300}, kCell)->gameObject();
  UiKit::TermLabel(box, "Text", "UIText/BattlePass_BuyLevelAsk", {0, 50}, {580, 120}, 28);
  UiKit::TextButton(box, "BtnYes", "UIText/BattlePass_Buy", {-130, -90}, {200, 60}, gk::Bind(s, &SystemBattlePass::OnclickBuyLevel));
  UiKit::TextButton(box, "BtnNo", "UIText/UI_Back", {130, -90}, {200, 60}, gk::Bind(s, &SystemBattlePass::OnclickCloseBuyLevel));
}

void BuildSystemBattlePass(GameObject& r) {
  auto* s = r.AddComponent<SystemBattlePass>();
  // SlideBoard fills s->board, and everything below hangs on the returned node so that it moves
  // with the board.
  GameObject* b = PassTemplates::SlideBoard(r, "systemBattlePass", {1240, 660}, "UIText/UI_BattlePass", s->board);
  UiKit::TextButton(b, "BtnBack", "UIText/UI_Close", {530, 290}, {150, 56}, gk::Bind(s, &SystemBattlePass::OnclickBack));
  s->textTimeEvent = UiKit::Label(b, "TextTimeEvent", "", {180, 290}, {260, 50}, 30, gk::TextAnchor::MiddleCenter, Color(0.36f, 1, 0, 1));
  UiKit::ShrinkToFit(UiKit::TermLabel(b, "TextEndsIn", "UIText/BattlePass_EndsIn", {-10, 290}, {200, 50}, 22,
                                      gk::TextAnchor::MiddleRight));
  // Header: level, experience bar, buy a level, the pass offer.
  s->textLevel = UiKit::Label(b, "TextLevel", "", {-530, 225}, {160, 50}, 30, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::Panel(b, "BgExp", {-200, 225}, {460, 34}, Color(0.05f, 0.06f, 0.1f, 1))->raycastTarget = false;
  s->clipExp = UiKit::Panel(b, "ClipExp", {-200, 225}, {460, 34}, Color(0.25f, 0.55f, 0.95f, 1));
  // A filled image shows part of its width, so progress is a fill value over the fixed BgExp strip
  // and not a change of size.
  s->clipExp->type = gk::ImageType::Filled;
  s->clipExp->fillMethod = gk::FillMethod::Horizontal;
  s->clipExp->raycastTarget = false;
  s->textPoint = UiKit::Label(b, "TextPoint", "", {-200, 225}, {450, 34}, 20);
  UiKit::TextButton(b, "BtnBuyLevel", "UIText/BattlePass_BuyLevel", {180, 225}, {230, 56},
                    gk::Bind(s, &SystemBattlePass::OnclickShowBuyLevel));
  s->btnBuyPackPass = UiKit::TextButton(b, "BtnBuyPackPass", "UIText/BattlePass_GetPass", {450, 225}, {260, 56},
                                        gk::Bind(s, &SystemBattlePass::OnclickShowPackagePass))
                          ->gameObject();
  // Tabs and pages.
  const char* tabs[SystemBattlePass::kTabs] = {"UIText/BattlePass_TabLevels", "UIText/BattlePass_TabDaily", "UIText/BattlePass_TabWeekly"};
  for (int t = 0; t < SystemBattlePass::kTabs; ++t) {
    const auto k = static_cast<size_t>(t);
    gk::Button* tab = UiKit::TextButton(b, "Tab" + std::to_string(t), tabs[t], {-400.0f + 400.0f * static_cast<float>(t), 162},
                                        {360, 50}, gk::Bind(s, &SystemBattlePass::OnclickBtnAll, t), "");
    GameObject* tg = tab->gameObject();
    // The button's own image turns transparent but stays as the tap area, because both looks drawn
    // on it ignore taps.
    tg->GetComponent<gk::Image>()->color = Color(0, 0, 0, 0);
    s->btnOn[k] = UiKit::Panel(tg, "BtnOn", {0, 0}, {360, 50}, kOn)->gameObject();
    s->btnOFF[k] = UiKit::Panel(tg, "BtnOFF", {0, 0}, {360, 50}, kOff)->gameObject();
    for (auto* look : {s->btnOn[k].Get(), s->btnOFF[k].Get()}) {
      look->GetComponent<gk::Image>()->raycastTarget = false;
      // New children come last and would hide the tab's text, so both looks are moved behind it.
      look->transform().SetAsFirstSibling();
    }
    s->pointRed[k] = Dot(tg, {170, 18});
    // The page spans y from -310 to 130: below the tabs, whose lower edge is at 137, and inside
    // the board, which ends at -330.
    s->systemAll[k] = UiKit::Node(b, "Page" + std::to_string(t), {0, -90}, {1200, 440});
  }
  LevelPage(s->systemAll[0].Get(), s);
  MissionPages(s->systemAll[1].Get(), s->systemAll[2].Get(), s);
  // This has the same centre as TextLevel, so an effect placed here appears over the level number.
  s->posEff = UiKit::Node(b, "PosEff", {-530, 225}, {200, 200});
  // Both overlays are made last so that they lie over the pages and the header.
  PackagePass(b, s);
  QuestionBuy(b, s);
}

void BuildEffectLevel(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {200, 200};
  gk::Image* img = root.AddComponent<gk::Image>();
  img->SetSprite(SystemBattlePass::kEffect);
  img->raycastTarget = false;
  // Destruction is set while building, so whoever creates the effect need not remove it; it lasts
  // one second.
  gk::Destroy(&root, 1.0f);
}

}  // namespace

GameObject* PassTemplates::SlideBoard(GameObject& r, const char* name, Vector2 size, const char* title,
                                      gk::Ref<gk::RectTransform>& board) {
  GameObject* root = PopupTemplates::Root(r, true);
  r.name = name;
  gk::EnsureRect(&r)->Stretch();
  // The board is created at ScreenSlide::kOutX and not at the centre; the panel gets its rectangle
  // through board to move it.
  gk::Image* face = UiKit::Panel(root, "Board", {ScreenSlide::kOutX, 0}, size, kBoard);
  board = face->rectTransform();
  // For a 1240 by 660 board the title's centre is at x = -620 + 240 = -380 and y = 330 - 40 = 290,
  // level with the close button.
  UiKit::TermLabel(face->gameObject(), "Title", title, {-size.x / 2 + 240, size.y / 2 - 40}, {420, 56}, 36,
                   gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  return face->gameObject();
}

// Lays two strips at the same place and size, the dark one behind the coloured fill. The caller
// gets the fill as the result and the label through text, and has to set both as progress changes.
gk::Image* PassTemplates::ProgressBar(GameObject* row, Vector2 pos, Vector2 size, gk::Ref<gk::Text>& text) {
  UiKit::Panel(row, "BgProgress", pos, size, Color(0.05f, 0.06f, 0.1f, 1))->raycastTarget = false;
  gk::Image* clip = UiKit::Panel(row, "ClipProgress", pos, size, Color(0.3f, 0.75f, 0.3f, 1));
  clip->type = gk::ImageType::Filled;
  clip->fillMethod = gk::FillMethod::Horizontal;
  clip->raycastTarget = false;
  text = UiKit::Label(row, "TextProgress", "", pos, {size.x, size.y + 4}, 16);
  return clip;
}

void PassTemplates::Register() {
  gk::Templates::RegisterAll({
      {HubPaths::kBattlePass, BuildSystemBattlePass},
      {SystemBattlePass::kEffect, BuildEffectLevel},
  });
}
