/*
 * Connects screen paths to the functions that build those screens. Register adds the economy
 * folder's own table and calls the Register of the quest, pub, offer, pass and event groups, so a
 * caller needs this one call. The level-up pop-up is built here as well: its builder creates the
 * widgets and hands their pointers to the ReachVIP component.
 */
#include "economy/EconomyTemplates.h"

#include "battle/BattlePaths.h"
#include "economy/ReachVIP.h"
#include "economy/SystemCommunity.h"
#include "economy/daily/DailyReward.h"
#include "economy/daily/SystemGift.h"
#include "economy/event/EventTemplates.h"
#include "economy/offers/OfferTemplates.h"
#include "economy/pass/PassTemplates.h"
#include "economy/pub/PubTemplates.h"
#include "economy/shop/Exchanges.h"
#include "economy/shop/SystemShop.h"
#include "economy/quests/QuestTemplates.h"
#include "economy/valuegift/ValueGift.h"
#include "economy/vip/SystemVip.h"
#include "economy/wheel/LuckyWheel.h"
#include "menu/hub/HubPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/currency/VipLevelView.h"
#include "state/settings/SettingsTemplates.h"
#include "state/ui/UiKit.h"

namespace {

void BuildReachVip(gk::GameObject& root) {
  // The root is stretched first, since the shade stretches to the size of its parent.
  gk::EnsureRect(&root)->Stretch();
  auto* popup = root.AddComponent<ReachVIP>();
  gk::Image* shade = UiKit::Panel(&root, "Shade", {0, 0}, {0, 0}, gk::Color(0, 0, 0, 0.6f));
  gk::EnsureRect(shade->gameObject())->Stretch();
  gk::Image* board = UiKit::Picture(&root, "Board", "UI/board_vip", {0, 0}, {560, 380});
  UiKit::Picture(board->gameObject(), "IconVIP", "UI/icon_vip", {0, 80}, {160, 160});
  // Both texts start empty and are filled by SetVIP.
  popup->textVIP = UiKit::Label(board->gameObject(), "TextVIP", "", {0, 80}, {160, 100}, 64);
  popup->textReachVIP = UiKit::Label(board->gameObject(), "TextReachVIP", "", {0, -40}, {500, 60}, 34);
  popup->buttonClose = UiKit::TextButton(board->gameObject(), "ButtonClose", "UIText/UI_Close", {0, -130}, {220, 70},
                                         gk::Bind(popup, &ReachVIP::OnclickClose));
  // ReachVIP scales this transform to open and close, so everything under the board moves with it
  // while the shade stays at full size.
  popup->board = &board->transform();
}

}  // namespace

void EconomyTemplates::Register() {
  QuestTemplates::Register();
  PubTemplates::Register();
  // An entry is a path and a function taking only the root. DailyReward's builder needs a second
  // argument, so two small lambdas supply it and one builder serves both paths.
  gk::Templates::RegisterAll({
      {VipLevelView::kReachVipPath, BuildReachVip},
      {SettingsTemplates::kSystemCommunity, SystemCommunity::BuildTemplate},
      {HubPaths::kVip, SystemVip::BuildTemplate},
      {HubPaths::kLuckyWheel, Rotavenk::LuckyWheel::BuildTemplate},
      {HubPaths::kShop, SystemShop::BuildTemplate},
      {HubPaths::kBuyCoin, BuyCoin::BuildTemplate},
      {HubPaths::kBuyKey, BuyKeySummon::BuildTemplate},
      {HubPaths::kDailyReward, [](gk::GameObject& root) { DailyReward::BuildTemplate(root, false); }},
      {HubPaths::kDailyRewardLoop, [](gk::GameObject& root) { DailyReward::BuildTemplate(root, true); }},
      {HubPaths::kGift, SystemGift::BuildTemplate},
      {BattlePaths::kSystemGiftLose, SystemGift::BuildTemplateLose},
      {HubPaths::kValueGift, ValueGift::BuildTemplate},
  });
  OfferTemplates::Register();
  PassTemplates::Register();
  EventTemplates::Register();
}
