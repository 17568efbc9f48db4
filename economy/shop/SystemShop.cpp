/*
 * Runs the item shop: it draws random stock for three pages of six offers, renews it on a two-hour
 * grid and sells single offers for coins, gems, medals or arena coins. ShopRules holds the tables
 * and the time arithmetic, ItemShop shows one record, and SystemShop drives both. The records live
 * in DataController's lists and are shared by pointer with the slot views and the confirmation. On
 * opening, the stock is settled before the clock, which may replace it. A purchase goes from the
 * slot through ShowUIBuyItem to OnclickOK, which checks again, charges and then grants.
 */
#include "economy/shop/SystemShop.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "economy/ads/AdsVideoController.h"
#include "menu/heroes/HeroRules.h"
#include "menu/pieces/SystemPiece.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/records/HeroInfo.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataItems.h"
#include "state/ui/Names.h"

namespace {

using G = GameManager;

constexpr int kPieceKinds = SystemPiece::kPieceKinds;
// Bounds the tool draw and the sale check; PriceOf must know a price for each type from 0 to 5.
constexpr int kTools = 6;

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// A reference whose object is gone is skipped, so callers need no test of their own.
void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// These kinds pay out a hero's soul. Grant lists the same three by hand, so a new hero kind has to
// be entered in both places.
bool DrawsHero(int kind) { return kind == 1 || kind == 6 || kind == 103; }
// Kind 105 hands out a finished item, yet it belongs here because its type indexes the same table
// of pieces.
bool DrawsPiece(int kind) { return kind == 8 || kind == 101 || kind == 105; }

// The currency an offer is paid in: a tool is paid in gems only when its record says so.
int Currency(const ItemsRefresh& r) {
  // Display, charging and the shortage toast all ask this function, so the currency shown is the
  // one taken.
  if (r.typeShop == 0) return r.idPrice == ShopRules::kGem ? ShopRules::kGem : ShopRules::kCoin;
  return r.idPrice;
}

// The image name of an equipment piece ("" outside the table).
std::string ImageName(int piece) {
  const auto& names = G::NameGodItemFollowId;
  return piece >= 0 && piece < static_cast<int>(names.size()) ? names[static_cast<size_t>(piece)] : std::string();
}

// The stored stamp, or none (logged) when it is not a time.
std::optional<gk::DateTime> StoredStamp() {
  // Callers treat an empty and an unreadable stamp alike; the log level alone tells them apart.
  const std::string& text = G::saveTimeRefresh;
  if (text.empty()) {
    gk::LogWarning("Shop: no refresh stamp yet; the two-hour grid starts now");
    return std::nullopt;
  }
  std::optional<gk::DateTime> t = gk::DateTime::FromBinaryText(text);
  if (!t) gk::LogError("Shop: the refresh stamp '" + text + "' is not a time; the two-hour grid starts now");
  return t;
}

}  // namespace

// [SECTION] Rules

int ShopRules::SlotKind(int shop, int slot) {
  // One row per shop. A slot past the sixth repeats the row's last kind, so shop 1, slot 9 gives
  // 4. An unknown shop or a negative slot gives -1, a kind PriceOf refuses.
  static constexpr int kinds[kShops][kSlots] = {{8, 0, 0, 1, 1, 7}, {5, 6, 6, 2, 3, 4}, {100, 101, 102, 103, 104, 105}};
  if (shop < 0 || shop >= kShops || slot < 0) return -1;
  return kinds[shop][std::min(slot, kSlots - 1)];
}

// Returns the stored list itself, so clearing or filling it changes the saved stock. Numbers other
// than 1 and 2 fall to the first shop's list.
RecordList<ItemsRefresh>& ShopRules::List(int shop) {
  switch (shop) {
    case 1: return DataController::ListItemRefreshMedal;
    case 2: return DataController::ListItemRefreshPVP;
    default: return DataController::ListItemRefresh;
  }
}

// Fills in currency and price for a kind, with type mattering just for tools (0) and equipment
// (105). Tool type 3 costs 30 gems, for example, while type 4 costs 1500 coins. On false the kind
// has been written, but currency and price keep their earlier values.
bool ShopRules::PriceOf(int typeShop, int type, ShopOffer& o) {
  o.typeShop = typeShop;
  // Returns true so that each case can set its price and report success in one statement.
  auto set = [&o](int currency, int price) {
    o.idPrice = currency;
    o.valuePrice = price;
    return true;
  };
  switch (typeShop) {
    case 0:
      switch (type) {
        case 0: return set(kCoin, 1800);
        case 1: case 4: return set(kCoin, 1500);
        case 2: return set(kCoin, 1200);
        case 3: case 5: return set(kGem, 30);
        default: return false;
      }
    case 1: return set(kGem, 150);
    case 2: return set(kMedal, 200);
    case 3: return set(kMedal, 150);
    case 4: return set(kMedal, 160);
    case 5: return set(kMedal, 50);
    case 6: return set(kMedal, 150);
    case 7: return set(kGem, 150);
    case 8: return set(kCoin, 8000);
    case 100: return set(kCoinPVP, 15);
    case 101: return set(kCoinPVP, 35);
    case 102: return set(kCoinPVP, 40);
    case 103: return set(kCoinPVP, 40);
    case 104: return set(kCoinPVP, 50);
    case 105:
      // The price is looked up by type, so the index is checked against the table before the read.
      if (type < 0 || type >= static_cast<int>(G::pricePVPEquipment.size())) return false;
      return set(kCoinPVP, G::pricePVPEquipment[static_cast<size_t>(type)]);
    default: return false;
  }
}

// Starts from the previous offer and overwrites what the kind needs. Kinds without a random part,
// such as 2 or 104, therefore keep the earlier type and typeInClass, which their price and payout
// do not read.
ShopOffer ShopRules::Draw(int typeShop, const ShopOffer& last) {
  ShopOffer o = last;
  if (typeShop == 0) {
    o.type = gk::Random::Range(0, kTools);
  } else if (typeShop == 1 || typeShop == 6) {
    o.type = gk::Random::Range(0, 5);
    o.typeInClass = gk::Random::Range(0, 5);
  } else if (typeShop == 103) {
    // This kind is limited to type 5 and varies typeInClass alone, unlike kinds 1 and 6, which
    // draw both.
    o.type = 5;
    o.typeInClass = gk::Random::Range(0, 7);
  } else if (DrawsPiece(typeShop)) {
    o.type = gk::Random::Range(0, kPieceKinds);
  }
  if (!PriceOf(typeShop, o.type, o)) gk::LogError("Shop: offer kind " + std::to_string(typeShop) + " is not sold");
  return o;
}

// Finds the grid point at or before now and the seconds left to the next one. With a stamp of
// 10:00 and a clock at 15:20:30, the gap is 5:20:30: redraw is true, the stamp moves four hours to
// 14:00, and 7200 - 3600 - 1200 - 30 leaves 2370 seconds, which ends at 16:00.
ShopRules::CatchUp ShopRules::CatchUpAt(gk::DateTime last, gk::DateTime now) {
  const gk::TimeSpan d = now - last;
  // A stamp ahead of the clock (the device's time moved back past it): the grid starts now, with a
  // whole step to run, rather than a countdown longer than a step.
  if (d.ticks < 0) return {false, now, kStepSeconds};
  const int days = d.Days(), hours = d.Hours(), minutes = d.Minutes(), seconds = d.Seconds();
  CatchUp c;
  // Hours() is the part left over after whole days, so a gap of one day and one hour passes
  // through the days test alone.
  c.redraw = hours >= 2 || days >= 1;
  // Integer division drops the odd hour, and a day holds twelve whole steps, so the new stamp
  // stays on the old grid.
  c.stamp = last + gk::TimeSpan::FromHours(24.0 * days + 2.0 * (hours / 2));
  // The odd hour, minutes and seconds already spent come off a full step, so the result stays
  // between 1 and a whole step.
  c.timeCD = kStepSeconds - 3600 * (hours % 2) - 60 * minutes - seconds;
  return c;
}

// Formats hours without padding and the rest with two digits: 7199 gives " 1:59:59". The leading
// space separates the time from the localized label.
std::string ShopRules::CountdownText(int t) {
  char time[32];
  std::snprintf(time, sizeof time, " %d:%02d:%02d", t / 3600 % 24, t / 60 % 60, t % 60);
  return gk::Localization::Get("UIText/txt_RefreshTime") + time;
}

std::string ShopRules::Picture(int typeShop, int type, int typeInClass) {
  // Types count from 0 but the picture names from 1, so type 0 shows tool1.
  if (typeShop == 0) return "ToolGame/tool" + std::to_string(type + 1);
  // The fixed 2 must agree with the one in Name, OnSale and Grant, or the hero shown would differ
  // from the hero paid out.
  if (DrawsHero(typeShop)) return HeroRules::IconPath(type, typeInClass, 2);
  if (DrawsPiece(typeShop)) return "IconItem/" + ImageName(type);
  switch (typeShop) {
    case 2: return "IconMaterial/new_res_icon5";
    case 3: case 102: return "IconMaterial/new_res_icon4";
    case 4: case 7: return "IconMaterial/materialUpgradeSkill";
    case 5: case 100: return "IconMaterial/new_res_icon7";
    case 104: return "IconMaterial/new_res_icon2";
    default: return "IconMaterial/new_res_icon";
  }
}

bool ShopRules::Badge(int typeShop) { return SoulOverlay(typeShop) || PieceOverlay(typeShop); }

std::string ShopRules::Name(int typeShop, int type, int typeInClass) {
  using gk::Localization;
  if (typeShop == 0) return Localization::Get("Items/Name_Tool_" + std::to_string(type));
  if (DrawsHero(typeShop)) return Localization::Format("Shop/SP_Soul", {Names::Hero(type, typeInClass, 2)});
  if (DrawsPiece(typeShop)) {
    const std::string item = Localization::Get("Items/Name_" + ImageName(type));
    // Kind 105 sells the item itself and shows its bare name; the other two kinds wrap the name in
    // the piece wording.
    return typeShop == 105 ? item : Localization::Format("Shop/SP_Piece", {item});
  }
  switch (typeShop) {
    case 2: return Localization::Get("Items/Name_Res_5");
    case 3: case 102: return Localization::Get("Items/Name_Res_4");
    case 4: case 7: return Localization::Get("Shop/SP_SkillBook");
    case 5: case 100: return Localization::Get("Items/Name_Res_7");
    case 104: return Localization::Get("Items/Name_Res_2");
    default: return "";
  }
}

const char* ShopRules::CurrencyPicture(int idPrice) {
  // The order must follow the currency ids, as in ShortToast below. An id outside the table falls
  // back to coins.
  static constexpr const char* pictures[] = {"IconMaterial/coin", "IconMaterial/gem", "IconMaterial/medal",
                                             "IconMaterial/coinPVP"};
  return idPrice >= 0 && idPrice < 4 ? pictures[idPrice] : pictures[0];
}

const char* ShopRules::ShortToast(int idPrice) {
  static constexpr const char* toasts[] = {"Notification/Notifice_DontHaveCoin", "Notification/Notifice_DontHaveGem",
                                           "Notification/Notifice_DontHaveMedal", "Notification/Notifice_DontHaveCoinPVP"};
  return idPrice >= 0 && idPrice < 4 ? toasts[idPrice] : toasts[0];
}

// [SECTION] Slot view

void ItemShop::SetImage(std::shared_ptr<ItemsRefresh> _itemRf) {
  // Holds the very record in the stock list, not a copy, so a later soldOut mark is visible here
  // as soon as the view is refreshed.
  ItemRf = std::move(_itemRf);
  if (ItemRf == nullptr) return;
  const ItemsRefresh& r = *ItemRf;
  if (gk::Image* img = imgItem.Get()) img->SetSprite(ShopRules::Picture(r.typeShop, r.type, r.typeInClass));
  if (gk::Text* t = textName.Get()) t->text = ShopRules::Name(r.typeShop, r.type, r.typeInClass);
  Show(soulHeroes, ShopRules::Badge(r.typeShop));
  // For a kind without a badge this still writes the piece wording, which stays unseen because the
  // badge was hidden just above.
  if (gk::Text* t = textBadge.Get())
    t->text = gk::Localization::Get(ShopRules::SoulOverlay(r.typeShop) ? "Shop/SP_Badge" : "Shop/SP_BadgePiece");
  SetBtnSoldOut();
  SetPrice();
}

// A sold record gets the cover and a disabled button. Without a record the button is disabled too,
// but no cover appears, since nothing was sold.
void ItemShop::SetBtnSoldOut() {
  const bool sold = ItemRf == nullptr || ItemRf->soldOut != 0;
  Show(btnSoldOut, ItemRf != nullptr && sold);
  if (gk::Button* b = btnBuy.Get()) b->interactable = !sold;
}

void ItemShop::SetPrice() {
  if (ItemRf == nullptr) return;
  if (gk::Image* img = imgPrice.Get()) img->SetSprite(ShopRules::CurrencyPicture(Currency(*ItemRf)));
  if (gk::Text* t = textPrice.Get()) t->text = std::to_string(ItemRf->valuePrice);
}

// The record may be null here; ShowUIBuyItem refuses it through OnSale.
void ItemShop::OnclickMySefl() {
  if (SystemShop* shop = systemShop.Get()) shop->ShowUIBuyItem(ItemRf);
}

// [SECTION] Opening and the refresh clock

void SystemShop::Start() {
  slide_.In(board.Get(), this);
  Show(infoBuy, false);
  // Comes before SetDay so that a complete stock exists when the clock decides whether to replace
  // it.
  checkItemRefreshStart();
  SetDay();
  SetArrows();
}

// Balances are read afresh each frame, so a purchase or a gain elsewhere shows up without a
// notification.
void SystemShop::Update() {
  if (gk::Text* t = textMedal.Get()) t->text = std::to_string(G::totalMedal);
  if (gk::Text* t = textCoinPVP.Get()) t->text = std::to_string(G::totalCoinPVP);
}

gk::Transform* SystemShop::Parent() { return PointParent() != nullptr ? PointParent() : &transform(); }

void SystemShop::checkItemRefreshStart() {
  // The value 3 marks a stock that has been drawn. Even then each list must hold exactly six
  // records, and one failing list is enough to have all of them redrawn.
  bool whole = G::checkItemRefresh == 3;
  for (int s = 0; s < ShopRules::kShops && whole; ++s) whole = ShopRules::List(s).size() == ShopRules::kSlots;
  if (G::checkItemRefresh == 3 && !whole) gk::LogWarning("Shop: a stored shop does not hold six offers; all three are drawn anew");
  if (!whole) {
    OnclickRefresh();
    G::checkItemRefresh = 3;
    return;
  }
  // Needed on this path alone, because OnclickRefresh already fills the slots while drawing.
  for (int s = 0; s < ShopRules::kShops; ++s) ShowSlots(s);
}

void SystemShop::SetDay() {
  Timenow = gk::TrustedClock::Now();
  // Sets timeCD, so it has to run before the ticking starts on the next line.
  CatchUpNow();
  RunTimeInvokeShop();
}

// Brings stamp, stock and countdown in line with the trusted clock. Without a usable stamp, last
// equals now: the gap is zero, nothing is redrawn and a full step begins.
void SystemShop::CatchUpNow() {
  const gk::DateTime now = gk::TrustedClock::Now();
  const gk::DateTime last = StoredStamp().value_or(now);
  const ShopRules::CatchUp c = ShopRules::CatchUpAt(last, now);
  // One redraw covers however many steps were missed, as the stocks in between were never seen.
  if (c.redraw) OnclickRefresh();
  G::saveTimeRefresh = c.stamp.ToBinaryText();
  timeCD = c.timeCD;
}

void SystemShop::RunTimeInvokeShop() {
  // Clears a timer left from an earlier call; two running at once would count down twice a second.
  CancelInvoke("RunTimeSingle");
  // The zero delay brings the first tick, and with it the first countdown text, without a second's
  // wait.
  InvokeRepeating("RunTimeSingle", 0, 1, [this] { RunTimeSingle(); });
}

void SystemShop::RunTimeSingle() {
  timeCD -= 1;
  // The trusted clock wins when it ran a whole step past the stamp while the panel counted fewer
  // seconds (a device asleep with the shop open): one redraw, back on the grid.
  const gk::DateTime now = gk::TrustedClock::Now();
  const std::optional<gk::DateTime> last = StoredStamp();
  // A missing stamp is tested first, which keeps the dereference here and the one in the next
  // branch valid.
  if (!last || (now - *last).ticks >= gk::TimeSpan::FromSeconds(ShopRules::kStepSeconds).ticks) {
    CatchUpNow();
  } else if (timeCD <= 0) {
    timeCD = ShopRules::kStepSeconds;
    // Moves on from the old stamp and not from now, so a late tick does not shift the grid: 10:00
    // becomes 12:00 even when the tick falls a second after.
    G::saveTimeRefresh = (*last + gk::TimeSpan::FromSeconds(ShopRules::kStepSeconds)).ToBinaryText();
    OnclickRefresh();
  }
  SetTextTimeItem();
}

void SystemShop::SetTextTimeItem() {
  if (gk::Text* t = textTimeRefresh.Get()) t->text = ShopRules::CountdownText(std::max(timeCD, 0));
}

// [SECTION] Drawing

void SystemShop::OnclickRefresh() {
  // The three stocks are replaced together, whether the cause is an incomplete store, the clock or
  // a rewarded video.
  InstanceItem();
  InstanceItemMedal();
  InstanceItemPVP();
  // An offer on the confirmation belongs to the stock just replaced.
  if (itemRf != nullptr) OnclickCancel();
}

// The kind alone decides the draw. The result lands in the members, which InstanceShop reads
// straight away and which serve as the previous offer for the next draw.
void SystemShop::getIdType(int _typeRefresh, int _typeShop, int i) {
  (void)_typeRefresh;
  (void)i;
  const ShopOffer o = ShopRules::Draw(_typeShop, {typeShop, type, typeInClass, idPrice, valuePrice});
  typeShop = o.typeShop;
  type = o.type;
  typeInClass = o.typeInClass;
  idPrice = o.idPrice;
  valuePrice = o.valuePrice;
}

void SystemShop::InstanceShop(int shop) {
  RecordList<ItemsRefresh>& list = ShopRules::List(shop);
  // Emptying the list also retires the old offers: OnSale looks records up here, so one still held
  // elsewhere can no longer be bought.
  list.clear();
  const auto& views = slots[static_cast<size_t>(shop)];
  // Six records are made even when fewer views exist, because checkItemRefreshStart rejects a
  // shorter list.
  const int n = std::max<int>(ShopRules::kSlots, static_cast<int>(views.size()));
  for (int i = 0; i < n; ++i) {
    getIdType(shop, ShopRules::SlotKind(shop, i), i);
    list.push_back(ItemsRefresh::Create(i, typeShop, type, typeInClass, 0, idPrice, valuePrice));
  }
  ShowSlots(shop);
}

// Pairs views and records by index; a view beyond the end of the list receives null.
void SystemShop::ShowSlots(int shop) {
  const auto& views = slots[static_cast<size_t>(shop)];
  RecordList<ItemsRefresh>& list = ShopRules::List(shop);
  for (size_t i = 0; i < views.size(); ++i)
    if (ItemShop* v = views[i].Get()) v->SetImage(i < list.size() ? list[i] : nullptr);
}

// Refreshes the sold state of all slots, so the caller need not know which view holds the bought
// record.
void SystemShop::CheckBtnBuy() {
  for (const auto& shop : slots)
    for (const auto& v : shop)
      if (ItemShop* view = v.Get()) view->SetBtnSoldOut();
}

// [SECTION] Pages

void SystemShop::SetArrows() {
  // The arrow handlers step without a bounds check and rely on this clamp: a back press on page 0
  // makes -1, which returns to 0.
  count = std::clamp(count, 0, countMax);
  for (int i = 0; i < ShopRules::kShops; ++i) Show(systemShop[static_cast<size_t>(i)], i == count);
  Show(arrow[0], count < countMax);
  Show(arrow[1], count > 0);
}

void SystemShop::OnclickArrowNext() {
  Click();
  count += 1;
  SetArrows();
}

void SystemShop::OnclickArrowBack() {
  Click();
  count -= 1;
  SetArrows();
}

// [SECTION] Purchase

// An offer sells only while it stands on sale in the current stock and is one the shop can pay out.
bool SystemShop::OnSale(const std::shared_ptr<ItemsRefresh>& offer) const {
  // Refuses null and sold records first, so the search and the field checks below can rely on a
  // real one.
  if (offer == nullptr || offer->soldOut != 0) return false;
  bool listed = false;
  for (int s = 0; s < ShopRules::kShops && !listed; ++s) {
    const RecordList<ItemsRefresh>& list = ShopRules::List(s);
    // Compares pointers, not contents: an identical-looking offer from a replaced stock does not
    // count as listed.
    listed = std::find(list.begin(), list.end(), offer) != list.end();
  }
  if (!listed) return false;
  const ItemsRefresh& r = *offer;
  // The currency range matters because Pay sends ids it does not name to the arena-coin balance.
  bool sound = r.valuePrice >= 0 && r.idPrice >= 0 && r.idPrice <= ShopRules::kCoinPVP;
  // Grant uses type as an index into the tool counts, and for pieces into the piece counts, so the
  // range is settled before payment.
  if (r.typeShop == 0) sound = sound && r.type >= 0 && r.type < kTools;
  if (DrawsPiece(r.typeShop)) sound = sound && r.type >= 0 && r.type < kPieceKinds;
  // Makes the same lookup as Grant, so the price is not taken for a hero that cannot be found.
  if (DrawsHero(r.typeShop)) sound = sound && DataController::GetInfoHeroByType(r.type, r.typeInClass, 2) != nullptr;
  if (!sound)
    gk::LogError("Shop: the offer in slot " + std::to_string(r.id) + " (kind " + std::to_string(r.typeShop) +
                 ") cannot be paid out; it is not sold");
  return sound;
}

// Opens the confirmation for one offer. The record is stored in itemRf, which is what OnclickOK
// later charges and grants, so the box and the purchase refer to the same offer.
void SystemShop::ShowUIBuyItem(const std::shared_ptr<ItemsRefresh>& _itemRf) {
  if (slide_.closing() || !OnSale(_itemRf)) return;
  Click();
  itemRf = _itemRf;
  const ItemsRefresh& r = *itemRf;
  Show(infoBuy, true);
  Show(soulHeroesOverlay, ShopRules::SoulOverlay(r.typeShop));
  Show(pieceEquipmentOverlay, ShopRules::PieceOverlay(r.typeShop));
  if (gk::Image* img = imgItem.Get()) img->SetSprite(ShopRules::Picture(r.typeShop, r.type, r.typeInClass));
  if (gk::Text* t = textName.Get()) t->text = ShopRules::Name(r.typeShop, r.type, r.typeInClass);
  if (gk::Image* img = imgPrice.Get()) img->SetSprite(ShopRules::CurrencyPicture(Currency(r)));
  if (gk::Text* t = textPrice.Get()) t->text = std::to_string(r.valuePrice);
}

// Besides the cancel button, a refresh, a finished purchase and closing the shop all use this to
// drop the pending record and hide the box.
void SystemShop::OnclickCancel() {
  itemRf = nullptr;
  Show(infoBuy, false);
}

void SystemShop::OnclickOK() {
  gk::GameObject* box = infoBuy.Get();
  if (box == nullptr || !box->activeSelf()) return;  // a queued tap after the purchase
  // Checked again because time has passed since the box opened; a null itemRf also ends here.
  if (!OnSale(itemRf)) {
    gk::LogInfo("Shop: the confirmed offer is no longer on sale; nothing bought");
    OnclickCancel();
    return;
  }
  Click();
  // Payment comes before the goods. When it fails, the box stays open with its record, so the
  // player can press again after topping up.
  if (!Pay(*itemRf)) {
    NotificeShow(Currency(*itemRf));
    return;
  }
  // Must precede AfterSuccess, which clears itemRf and would leave nothing to read the offer from.
  Grant(*itemRf);
  AfterSuccess();
}

// Charges the offer's currency and reports whether that worked. OnSale has already bounded
// idPrice, so the default branch is left for arena coins.
bool SystemShop::Pay(const ItemsRefresh& r) {
  switch (Currency(r)) {
    case ShopRules::kCoin: return CurrencyManager::checkCoin(r.valuePrice);
    case ShopRules::kGem: return CurrencyManager::checkGem(r.valuePrice);
    case ShopRules::kMedal: return CurrencyManager::Spend(G::totalMedal, r.valuePrice);
    default: return CurrencyManager::Spend(G::totalCoinPVP, r.valuePrice);
  }
}

// Pays out one unit per purchase, chosen by kind. Several kinds share a payout at different
// prices: 3 takes 150 medals and 102 takes 40 arena coins, and both give one summon key.
void SystemShop::Grant(const ItemsRefresh& r) {
  switch (r.typeShop) {
    case 0: CurrencyManager::Add(G::toolGame, r.type, 1, "toolGame"); break;
    case 1: case 6: case 103:
      if (auto hero = DataController::GetInfoHeroByType(r.type, r.typeInClass, 2)) CurrencyManager::Add(hero->soul, 1);
      break;
    case 2: CurrencyManager::Add(G::totalTicketLuckyWheel, 1); break;
    case 3: case 102: CurrencyManager::Add(G::totalKeySummon, 1); break;
    case 4: case 7: CurrencyManager::Add(G::totalBookSkills, 1); break;
    case 5: case 100: CurrencyManager::Add(G::totalPointTalent, 1); break;
    case 8: case 101: CurrencyManager::Add(G::pieceEquipment, r.type, 1, "pieceEquipment"); break;
    case 104: CurrencyManager::Add(G::totalSoulStone, 1); break;
    case 105: AddEquipment(r.type); break;
    default: gk::LogError("Shop: offer kind " + std::to_string(r.typeShop) + " grants nothing"); break;
  }
}

void SystemShop::AfterSuccess() {
  // The mark goes on before OnclickCancel drops the pointer, and CheckBtnBuy then reads it to
  // cover the slot.
  if (itemRf != nullptr) itemRf->soldOut = 1;
  OnclickCancel();
  CheckBtnBuy();
  MissionBuyInMaterialShop();
}

void SystemShop::MissionBuyInMaterialShop() {
  // One purchase counts once for each goal; the two battle pass missions keep separate tallies and
  // so need an event each.
  EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kShopBuys, 1);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kShopBuys3, 1);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kShopBuys30, 1);
  EventManager::TriggerEvent(EventKeys::kMissionShopFestival, 1);
}

// Takes a currency id, not an offer kind, and picks the matching shortage message.
void SystemShop::NotificeShow(int id) {
  GameManager::ShowNotification(gk::Localization::Get(ShopRules::ShortToast(id)), Parent());
}

// Kept as the shop sells it: the bag's capacity is not consulted.
void SystemShop::AddEquipment(int _type) {
  SetDataItems* roll = setDataItems.Get();
  // The component is added on the first equipment purchase and kept in setDataItems, so later ones
  // reuse it.
  if (roll == nullptr) roll = setDataItems = gameObject()->AddComponent<SetDataItems>();
  // When no item is made, the bonus message is skipped, as it needs the item's picture.
  if (auto item = SystemPiece::MakeItem(_type, *roll))
    GameManager::ShowNotificationBonusItem(item->nameImage, SystemPiece::kColour, Parent());
}

// [SECTION] Video refresh and closing

void SystemShop::OnclickRefreshShop() {
  if (slide_.closing()) return;
  Click();
  // Passing this as the requester is what brings the finished video back to WatchVideoSuccess.
  AdsVideoController::ShowAdsRefreshShop(Parent(), this);
}

// The stock only: the countdown and the stamp stay where they are.
void SystemShop::WatchVideoSuccess() { OnclickRefresh(); }

void SystemShop::OnclickClose() {
  if (slide_.closing()) return;
  Click();
  // Stops the ticks first, so the clock cannot redraw the stock while the board slides away.
  CancelInvoke("RunTimeSingle");
  // Closes the confirmation as well, which makes a queued press on its OK button do nothing.
  OnclickCancel();
  slide_.Out(board.Get(), this, main_handle());
}
