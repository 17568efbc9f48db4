/*
 * Builds the offer panels in code and registers a builder for each hub path. A builder puts the
 * shaded root and frame in place, adds the panel component to the object it was given, and hangs
 * the visible parts on the frame. It stores references to the texts, buttons and pages in the
 * component, whose methods fill or switch them later. The component has to exist before the
 * buttons, because their click handlers are bound to it. Reward amounts come from OfferGrants
 * where a constant exists; the others are written here again and must match the grant routines.
 */
#include "economy/offers/OfferTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/offers/BuyGem.h"
#include "economy/offers/FirstPurchase.h"
#include "economy/offers/GemPackage.h"
#include "economy/offers/OfferGrants.h"
#include "economy/offers/OneTimeOffer.h"
#include "economy/offers/SystemPack.h"
#include "menu/hub/HubPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kBoard{0.09f, 0.11f, 0.18f, 0.97f};
const Color kCell{0.16f, 0.19f, 0.28f, 1.0f};
// Also the text colour of the sold-out label in the pack shop.
const Color kBadge{0.85f, 0.2f, 0.2f, 1.0f};

// The shaded pop-up root, stretched over the layer; the content goes on its frame, which keeps
// the board's proportions under the hub's widened layers.
GameObject* Root(GameObject& root, const char* name) {
  // Callers get the frame for their content but add the panel component to root itself.
  // DestroyObject therefore removes the shade and the board together.
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = name;
  gk::EnsureRect(&root)->Stretch();
  return frame;
}

// The panel's board with its title and close button; slide panels start off screen.
GameObject* Board(GameObject* root, OfferPanel* panel, const char* title, Vector2 size, bool slide) {
  gk::Image* board = UiKit::Panel(root, "Board", {slide ? ScreenSlide::kOutX : 0.0f, 0}, size, kBoard);
  // OfferPanel moves or scales this rectangle. Without it a scale panel would open without motion
  // and close at once.
  panel->board = board->rectTransform();
  GameObject* b = board->gameObject();
  // Title and close button are placed from the board size: a 1000 by 560 board puts both at y 240
  // and the close button at x 410.
  const float top = size.y / 2 - 40;
  UiKit::TermLabel(b, "Title", title, {0, top}, {size.x - 300, 56}, 36, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {size.x / 2 - 90, top}, {150, 56}, gk::Bind(panel, &OfferPanel::OnclickClose));
  return b;
}

// A buy button showing its price; the price text is set when the panel opens.
gk::Button* PriceButton(GameObject* parent, const std::string& name, Vector2 pos, std::function<void()> onClick,
                        gk::Ref<gk::Text>& price) {
  gk::Button* b = UiKit::ImageButton(parent, name, "UI/button", pos, {200, 64}, std::move(onClick));
  // The caller's reference is filled here, so the panel can write the price later. The label
  // ignores raycasts so that taps go to the button beneath it.
  price = UiKit::Label(b->gameObject(), "Price", "", {0, 0}, {190, 56}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  price->raycastTarget = false;
  return b;
}

GameObject* Badge(GameObject* parent, const std::string& name, const char* term, Vector2 pos) {
  gk::Image* badge = UiKit::Panel(parent, name, pos, {150, 36}, kBadge);
  badge->raycastTarget = false;
  // The text shrinks to fit because translated terms differ in length. The badge object is
  // returned so the panel can show or hide it.
  UiKit::ShrinkToFit(UiKit::TermLabel(badge->gameObject(), "Text", term, {0, 0}, {146, 34}, 20))->raycastTarget = false;
  return badge->gameObject();
}

// What a bundle gives, as a row of icons with their amounts.
struct Line {
  const char* icon;
  int amount;
};
void Contents(GameObject* parent, const std::vector<Line>& lines, Vector2 pos, float step = 110) {
  // Centres the row on pos.x: four lines with a step of 150 around 0 start at -225 and go on to
  // -75, 75 and 225.
  float x = pos.x - step * static_cast<float>(lines.size() - 1) / 2;
  for (size_t i = 0; i < lines.size(); ++i, x += step) {
    GameObject* cell = UiKit::Node(parent, "Content" + std::to_string(i), {x, pos.y}, {100, 90});
    UiKit::Picture(cell, "Icon", lines[i].icon, {0, 14}, {56, 56})->raycastTarget = false;
    UiKit::Label(cell, "Amount", "x" + std::to_string(lines[i].amount), {0, -32}, {104, 28}, 20)->raycastTarget = false;
  }
}

// Icon paths for the content rows. Some share their names with the reward codes in
// OfferGrants.cpp, but these are picture names and the two are not interchangeable.
constexpr const char* kGem = "IconMaterial/gem";
constexpr const char* kCoin = "IconMaterial/coin";
constexpr const char* kKey = "IconMaterial/key";
constexpr const char* kVip = "VIP/vip";
constexpr const char* kBook = "IconMaterial/bookSkill";
constexpr const char* kTalent = "IconMaterial/pointTalent";
constexpr const char* kSoulStone = "IconMaterial/soulstone";
constexpr const char* kRaid = "IconMaterial/ticketRaid";
constexpr const char* kMedal = "IconMaterial/medal";
constexpr const char* kItem = "IconItem/itemPic6";
constexpr const char* kTool = "IconMaterial/tool";
constexpr const char* kLevelMaterial = "IconMaterial/materialLevelUp";
constexpr const char* kWheel = "IconMaterial/ticketLuckyWheel";
constexpr const char* kDragon = "IconMaterial/dragonIconEgg";

// [SECTION] Gems

void BuildBuyGem(GameObject& r) {
  GameObject* root = Root(r, "buyGem");
  auto* s = r.AddComponent<BuyGem>();
  GameObject* b = Board(root, s, "UIText/Offer_GemShop", {1160, 620}, true);
  for (int i = 0; i < BuyGem::kPacks; ++i) {
    const auto k = static_cast<size_t>(i);
    // Four packs on the upper row at x -420, -140, 140 and 420, the other three centred below at
    // -280, 0 and 280.
    const float x = i < 4 ? -420.0f + 280.0f * static_cast<float>(i) : -280.0f + 280.0f * static_cast<float>(i - 4);
    const float y = i < 4 ? 120.0f : -145.0f;
    GameObject* cell = UiKit::Panel(b, "Pack" + std::to_string(i), {x, y}, {250, 240}, kCell)->gameObject();
    UiKit::Picture(cell, "Icon", kGem, {0, 50}, {90, 90})->raycastTarget = false;
    // The gem, VIP and price texts start empty; the component gets a reference to each under its
    // pack index, the same index that is bound to the buy button.
    s->textGem[k] = UiKit::Label(cell, "TextGem", "", {0, -14}, {240, 36}, 30);
    s->textVIP[k] = UiKit::Label(cell, "TextVIP", "", {0, -46}, {240, 28}, 22, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    s->firstPurchase[k] = Badge(cell, "FirstPurchase", "UIText/Offer_Double", {0, 102});
    PriceButton(cell, "BtnBuy", {0, -92}, gk::Bind(s, &BuyGem::OnclickBuyGem, i), s->textPrice[k]);
  }
}

void BuildGemPackage(GameObject& r) {
  GameObject* root = Root(r, "gemPackage");
  auto* s = r.AddComponent<GemPackage>();
  GameObject* b = Board(root, s, "UIText/Offer_Monthly", {1000, 560}, true);
  // These are the constants the grant pays from, so the panel follows when they change.
  Contents(b, {{kGem, OfferGrants::kMonthlyGems}, {kTalent, OfferGrants::kMonthlyTalent}, {kRaid, OfferGrants::kMonthlyRaid},
               {kVip, OfferGrants::kMonthlyVip}},
           {0, 110}, 150);
  UiKit::TermLabel(b, "TextInfo", "UIText/Offer_MonthlyInfo", {0, -20}, {900, 70}, 26);
  s->btnBuyMonthly = PriceButton(b, "BtnBuyMonthly", {0, -170}, gk::Bind(s, &GemPackage::OnclickBuyPackGem), s->textPrice)
                         ->gameObject();
  // Sits on the same spot as the buy button. That works because CheckGemPackage shows one and
  // hides the other, depending on the days left.
  s->textDayMonthlyPackage = UiKit::Label(b, "TextDayMonthlyPackage", "", {0, -170}, {400, 50}, 32,
                                          gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
}

// [SECTION] One-time offers

void OneTimeBody(GameObject* b, OneTimeOffer* s, const std::vector<Line>& lines, bool countdown) {
  // At the default step of 110 the widest bundle, six lines, runs from -275 to 275 and fits the
  // 900-wide board.
  Contents(b, lines, {0, 80});
  // Without a countdown textTime stays unset, so code that uses it has to allow for an empty
  // reference.
  if (countdown) {
    UiKit::TermLabel(b, "TextEndsIn", "UIText/Offer_EndsIn", {-110, -40}, {200, 40}, 24, gk::TextAnchor::MiddleRight);
    s->textTime = UiKit::Label(b, "TextTime", "", {120, -40}, {200, 40}, 30, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  }
  s->btnBuy = PriceButton(b, "BtnBuy", {0, -150}, gk::Bind(s, &OneTimeOffer::OnclickBuy), s->textPrice)->gameObject();
}

// Shared start of the one-time offers. It is a template because AddComponent needs the concrete
// panel type, and it returns that type so the builder can fill in the body.
template <class Offer>
Offer* OneTimeRoot(GameObject& r, const char* name, const char* title) {
  GameObject* root = Root(r, name);
  auto* s = r.AddComponent<Offer>();
  // The default is Slide, so this has to be set before Start reads it. It goes together with the
  // false passed to Board, which places the board in the centre instead of off screen.
  s->motion = OfferPanel::Motion::Scale;
  Board(root, s, title, {900, 480}, false);
  return s;
}

void BuildStarterPack(GameObject& r) {
  auto* s = OneTimeRoot<StarterPack>(r, "starterPack", "UIText/Offer_Starter");
  // Keys, books, gems and coins are written out here and again in OfferGrants::Starter; change
  // both together, or the panel promises something other than what is paid.
  OneTimeBody(s->board->gameObject(), s, {{kKey, 8}, {kBook, 3}, {kGem, 100}, {kCoin, 5000}, {kVip, OfferGrants::kOfferVip}},
              true);
}

void BuildWeaponPack(GameObject& r) {
  auto* s = OneTimeRoot<WeaponPack>(r, "weaponPack", "UIText/Offer_Weapon");
  // The tool line appears twice because the grant adds 10 each of two different tools, which share
  // one icon here.
  OneTimeBody(s->board->gameObject(), s,
              {{kItem, 1}, {kTool, 10}, {kTool, 10}, {kGem, 100}, {kCoin, 5000}, {kVip, OfferGrants::kOfferVip}}, true);
}

void BuildBeginnerPack(GameObject& r) {
  auto* s = OneTimeRoot<BeginnerPack>(r, "beginnerPack", "UIText/Offer_Beginner");
  // No VIP line and no countdown: OfferGrants::Beginner adds no VIP points.
  OneTimeBody(s->board->gameObject(), s, {{kItem, 1}, {kTool, 10}, {kTool, 10}, {kGem, 100}, {kCoin, 5000}}, false);
}

void BuildFirstPurchase(GameObject& r) {
  GameObject* root = Root(r, "firstPurchase");
  auto* s = r.AddComponent<FirstPurchase>();
  // With no motion the base class never needs a board reference, which is why this panel leaves it
  // unset.
  s->motion = OfferPanel::Motion::None;
  gk::Image* board = UiKit::Panel(root, "Board", {0, 0}, {900, 480}, kBoard);
  GameObject* b = board->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/Offer_FirstPurchase", {0, 200}, {600, 56}, 36, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  // Built by hand instead of through Board, whose close button is bound to OnclickClose. This one
  // destroys the panel directly, without the click sound and without AfterClose.
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {360, 200}, {150, 56}, gk::Bind(s, &FirstPurchase::OnclickCloseNow));
  // The same amounts as in OfferGrants::FirstPurchase; keep the two in step.
  Contents(b, {{kGem, 100}, {kCoin, 3000}, {kTalent, 3}, {kSoulStone, 3}}, {0, 80}, 140);
  UiKit::TermLabel(b, "TextInfo", "UIText/Offer_FirstPurchaseInfo", {0, -40}, {820, 70}, 24);
  s->buttonCollect = PriceButton(b, "ButtonCollect", {0, -150}, gk::Bind(s, &FirstPurchase::OnclickCollect), s->textPrice)
                         ->gameObject();
}

// [SECTION] Pack shop

std::string HeroPicture(int typeClass, int kind) {
  // Class 5 pictures are numbered by kind alone, the others by class and kind. Pack 5 (class 5,
  // kind 1) gives "IconSoldier/ImageHero1" and pack 2 (class 2, kind 4) gives
  // "IconSoldier/Image2_4_2".
  if (typeClass == 5) return "IconSoldier/ImageHero" + std::to_string(kind);
  return "IconSoldier/Image" + std::to_string(typeClass) + "_" + std::to_string(kind) + "_2";
}

// A pack cell with its contents and buy button; returns the button.
gk::Button* PackCell(GameObject* page, int i, Vector2 pos, Vector2 size, const std::vector<Line>& lines,
                     std::function<void()> onClick, gk::Ref<gk::Text>& price) {
  GameObject* cell = UiKit::Panel(page, "Pack" + std::to_string(i), pos, size, kCell)->gameObject();
  // The step shares the cell width among the lines: five lines get 72 each in a 380-wide cell and
  // 108 in a 560-wide one.
  Contents(cell, lines, {0, 26}, (size.x - 20) / static_cast<float>(lines.size()));
  // The button keeps 40 units from the cell's bottom edge to its centre: y -65 in a 210-high cell,
  // -110 in a 300-high one.
  return PriceButton(cell, "BtnBuy", {0, -size.y / 2 + 40}, std::move(onClick), price);
}

void BuildSystemPack(GameObject& r) {
  GameObject* root = Root(r, "systemPackage");
  auto* s = r.AddComponent<SystemPack>();
  GameObject* b = Board(root, s, "UIText/Offer_Packs", {1240, 560}, true);
  // The order matters: tab t opens page t, and the code below fills pages 0 to 3 as heroes,
  // materials, talent and dragons.
  const char* tabs[SystemPack::kTabs] = {"UIText/Offer_TabHeroes", "UIText/Offer_TabMaterials", "UIText/Offer_TabTalent",
                                         "UIText/Offer_TabDragons"};
  for (int t = 0; t < SystemPack::kTabs; ++t) {
    gk::Button* tab = UiKit::TextButton(b, "Tab" + std::to_string(t), tabs[t], {-450.0f + 300.0f * static_cast<float>(t), 180},
                                        {280, 52}, gk::Bind(s, &SystemPack::OnclickBtnAll, t));
    // Tab image and page are stored under the same index, so the panel can mark the tab and switch
    // the page with one number.
    s->imgBtnAll[static_cast<size_t>(t)] = tab->gameObject()->GetComponent<gk::Image>();
    s->systemAll[static_cast<size_t>(t)] = UiKit::Node(b, "Page" + std::to_string(t), {0, -60}, {1200, 440});
  }
  // The pack shop writes its prices once, while it is being built. Its price references are
  // therefore local and not kept in the component.
  auto setPrice = [](gk::Ref<gk::Text>& text, StoreOffer offer, int pack) {
    if (gk::Text* t = text.Get()) t->text = StoreProducts::Find(offer, pack)->price;
  };
  // Soldier and hero packs: two rows.
  GameObject* heroes = s->systemAll[0].Get();
  for (int i = 0; i < SystemPack::kHeroPacks; ++i) {
    const auto k = static_cast<size_t>(i);
    const bool hero = i >= 5;
    // The same 30 and 15 as in OfferGrants::SoldierPack, which pays them; both places must agree.
    const int souls = hero ? 30 : 15;
    // Soldier packs 0 to 4 run from x -400 to 400 on the upper row, hero packs 5 to 10 from -500
    // to 500 below, both 200 apart.
    const Vector2 pos{hero ? -500.0f + 200.0f * static_cast<float>(i - 5) : -400.0f + 200.0f * static_cast<float>(i),
                      hero ? -110.0f : 110.0f};
    gk::Ref<gk::Text> price;
    const std::string picture = HeroPicture(OfferGrants::kPackHeroClass[k], OfferGrants::kPackHeroKind[k]);
    GameObject* cell = UiKit::Panel(heroes, "Pack" + std::to_string(i), pos, {190, 210}, kCell)->gameObject();
    UiKit::Picture(cell, "Hero", picture, {0, 40}, {96, 96})->raycastTarget = false;
    UiKit::Label(cell, "TextSouls", "x" + std::to_string(souls), {0, -24}, {180, 30}, 24)->raycastTarget = false;
    s->btnPackage[k] = PriceButton(cell, "BtnBuy", {0, -70}, gk::Bind(s, &SystemPack::OnclickBuyPackSoldier, i), price);
    setPrice(price, StoreOffer::kSoldierPack, i);
    s->bgSale[k] = Badge(cell, "BgSale", "UIText/Offer_Sale", {0, 90});
    // Covers the whole cell with a dark sheet, the same 190 by 210 as the cell. It starts hidden,
    // and its reference lets the panel show it for a pack that has been taken.
    gk::Image* sold = UiKit::Panel(cell, "SoldOut", {0, 0}, {190, 210}, Color(0, 0, 0, 0.6f));
    UiKit::TermLabel(sold->gameObject(), "Text", "UIText/Offer_SoldOut", {0, 0}, {180, 50}, 30, gk::TextAnchor::MiddleCenter,
                     kBadge);
    s->soldOut[k] = sold->gameObject();
    s->soldOut[k]->SetActive(false);
  }
  // Material packs.
  for (int i = 0; i < 6; ++i) {
    // Cell, price and click handler use the row number of the grant table, so the pack shown is
    // the pack bought. Rows 0 to 2 fill the upper line and 3 to 5 the lower one.
    const auto& p = OfferGrants::kMaterialPacks[static_cast<size_t>(i)];
    gk::Ref<gk::Text> price;
    PackCell(s->systemAll[1].Get(), i, {-400.0f + 400.0f * static_cast<float>(i % 3), i < 3 ? 110.0f : -110.0f}, {380, 210},
             {{kLevelMaterial, OfferGrants::kMaterialPackAmount}, {kKey, p.keys}, {kGem, p.gems}, {kCoin, p.coins}, {kVip, p.vip}},
             gk::Bind(s, &SystemPack::OnclickBuyPackMaterial, i), price);
    setPrice(price, StoreOffer::kMaterialPack, i);
  }
  // Talent packs.
  for (int i = 0; i < 4; ++i) {
    const auto& p = OfferGrants::kTalentPacks[static_cast<size_t>(i)];
    // Maps the extra's reward code to its icon: 4 is a key, 12 a book, anything else a soul stone.
    // The switch in OfferGrants::TalentPack makes the same choice, so a new code must be added in
    // both.
    const char* extra = p.extraType == 4 ? kKey : p.extraType == 12 ? kBook : kSoulStone;
    gk::Ref<gk::Text> price;
    PackCell(s->systemAll[2].Get(), i, {-300.0f + 600.0f * static_cast<float>(i % 2), i < 2 ? 110.0f : -110.0f}, {560, 210},
             {{kTalent, p.talent}, {kMedal, p.medals}, {kGem, p.gems}, {extra, p.extra}, {kVip, p.vip}},
             gk::Bind(s, &SystemPack::OnclickBuyPackTech, i), price);
    setPrice(price, StoreOffer::kTalentPack, i);
  }
  // Dragon packs.
  for (int i = 0; i < 2; ++i) {
    gk::Ref<gk::Text> price;
    // Two cells side by side at x -300 and 300, taller than the others because this page has a
    // single row.
    PackCell(s->systemAll[3].Get(), i, {-300.0f + 600.0f * static_cast<float>(i), 0}, {560, 300},
             {{kDragon, OfferGrants::kDragonSouls}, {kKey, OfferGrants::kDragonKeys}, {kWheel, OfferGrants::kDragonTickets},
              {kCoin, OfferGrants::kDragonCoins}, {kVip, OfferGrants::kDragonVip}},
             gk::Bind(s, &SystemPack::OnclickBuyPackOther, i), price);
    setPrice(price, StoreOffer::kDragonPack, i);
  }
}

}  // namespace

void OfferTemplates::Register() {
  // A new offer panel needs a builder that takes the root object and a line here that ties it to
  // its hub path.
  gk::Templates::RegisterAll({
      {HubPaths::kBuyGem, BuildBuyGem},
      {HubPaths::kGemPackage, BuildGemPackage},
      {HubPaths::kStarterPack, BuildStarterPack},
      {HubPaths::kWeaponPack, BuildWeaponPack},
      {HubPaths::kBeginnerPack, BuildBeginnerPack},
      {HubPaths::kFirstPurchase, BuildFirstPurchase},
      {HubPaths::kPack, BuildSystemPack},
  });
}
