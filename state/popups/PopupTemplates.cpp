/*
 * Builds the pop-up object trees in code and registers each under its path. Register binds fixed
 * paths to builder functions and expands the entry table into one template per path. The builders
 * call Root for the common frame, add the pop-up's component and wire its references to the nodes
 * they create. NotificationList reads the same table through Entries, so a reward type resolves to
 * a path registered here.
 */
#include "state/popups/PopupTemplates.h"

#include <string>

#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/BonusShow.h"
#include "state/popups/NewFeature.h"
#include "state/popups/Notification.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/NotificationFrame.h"
#include "state/popups/NotificationList.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;

// Columns are type, path, icon, count, iconOffset and mark. A type absent from this table gets an
// empty path from NotificationList::EntryTemplate and therefore no list entry.
constexpr PopupTemplates::Entry kEntries[] = {
    {0, "BonusShow/BonusCoin", "IconMaterial/new_res_icon0", 0, 0, ""},
    {1, "BonusShow/BonusGem", "IconMaterial/new_res_icon1", 0, 0, ""},
    {2, "BonusShow/BonusSoulStone", "IconMaterial/new_res_icon2", 0, 0, ""},
    {3, "BonusShow/BonusMedal", "IconMaterial/new_res_icon3", 0, 0, ""},
    {4, "BonusShow/BonusKeySummon", "IconMaterial/new_res_icon4", 0, 0, ""},
    {5, "BonusShow/BonusTicketLuckyWheel", "IconMaterial/new_res_icon5", 0, 0, ""},
    {6, "BonusShow/BonusTicketRaid", "IconMaterial/new_res_icon6", 0, 0, ""},
    {7, "BonusShow/BonusTalentPoint", "IconMaterial/new_res_icon7", 0, 0, ""},
    {8, "BonusShow/BonusMaterialClass", "IconMaterial/materialClass", 5, 0, "UI/mark_material"},
    {9, "BonusShow/BonusMaterialLevelUp", "IconMaterial/materialLevelUp", 7, 0, "UI/mark_material"},
    {10, "BonusShow/BonusMaterialUpgradeItem", "IconMaterial/materialUpgradeItem", 3, 0, ""},
    {11, "BonusShow/BonusToolGame", "ToolGame/tool", 6, 1, ""},
    {12, "BonusShow/BonusBookSkill", "IconMaterial/materialUpgradeSkill", 0, 0, ""},
    {13, "BonusShow/BonusStoneCraft", "IconItem/itemPic20000", 0, 0, ""},
    {14, "BonusShow/BonusDragon", "IconDragon/dragonSoul", 5, 0, ""},
    {15, "BonusShow/BonusCoinPVP", "IconMaterial/coinPVP", 0, 0, ""},
    {16, "BonusShow/BonusVIP", "IconMaterial/pointVIP", 0, 0, ""},
    {17, "BonusShow/BonusEnergy", "IconMaterial/energy", 0, 0, ""},
    {20, "BonusShow/BonusHeroSoul", "", 0, 0, "UI/mark_heroSoul"},  // portrait set by SetImage
    {100, "BonusShow/BonusHero", "", 0, 0, ""},
};

// [SECTION] Toast and floating reward

void BuildToast(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, false);
  // Root has just made the rect screen-sized; this shrinks it to the toast, so it must come after
  // that call.
  gk::EnsureRect(&root)->sizeDelta = {760, 90};
  auto* toast = root.AddComponent<Notification>();
  toast->typeBoard = 0;
  // The x of -80 matches where Notification::Start places the board, so the toast is already at
  // the start of its slide.
  gk::Image* board = UiKit::Panel(frame, "Board", {-80, 0}, {720, 76}, {0.06f, 0.07f, 0.1f, 0.92f});
  board->raycastTarget = false;  // a toast never takes a press meant for the screen below
  toast->Board = board->rectTransform();
  toast->textNotifice = UiKit::Label(board->gameObject(), "TextNotifice", "", {0, 0}, {690, 70}, 30);
}

void BuildFloatingReward(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, false);
  gk::EnsureRect(&root)->sizeDelta = {320, 140};
  auto* bonus = root.AddComponent<NotificationBonus>();
  // The board is a plain node without an image, so only the icon, mark and amount are drawn as it
  // rises.
  GameObject* board = UiKit::Node(frame, "Board", {0, 0}, {320, 140});
  bonus->Board = gk::EnsureRect(board);
  gk::Image* icon = UiKit::Panel(board, "imgBonus", {-70, 0}, {100, 100}, Color::white());
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  bonus->imgBonus = icon;
  gk::Image* mark = UiKit::Panel(icon->gameObject(), "iconType", {30, -30}, {44, 44}, Color::white());
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  bonus->iconType = mark;
  // The order is fixed by the mark numbers FloatingIcon returns: 0 picks the hero soul, 1 the
  // material.
  bonus->spriteType = {gk::Resources::LoadSprite("UI/mark_heroSoul"), gk::Resources::LoadSprite("UI/mark_material")};
  bonus->textNotifice =
      UiKit::Label(board, "textNotifice", "", {70, 0}, {170, 70}, 44, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
}

// [SECTION] Reward lists and their entries

void BuildRewardList(GameObject& root, const std::string& titleTerm) {
  // A shade is requested here, unlike for the toast and the floating reward, because this list
  // waits for the player to close it.
  GameObject* frame = PopupTemplates::Root(root, true);
  auto* list = root.AddComponent<NotificationList>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {940, 440}, UiKit::kPanelColor)->gameObject();
  UiKit::TermLabel(board, "Title", titleTerm, {0, 175}, {800, 64}, 44, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  GameObject* view = UiKit::Node(board, "Viewport", {0, 10}, {880, 200});
  // Clips entries that extend beyond the 880-wide view.
  view->AddComponent<gk::RectMask2D>();
  GameObject* content = UiKit::Node(view, "Content", {0, 0}, {880, 190});
  auto* row = content->AddComponent<gk::HorizontalLayoutGroup>();
  row->spacing = 18;
  row->childAlignment = gk::TextAnchor::MiddleCenter;
  auto* fit = content->AddComponent<gk::ContentSizeFitter>();
  // The row's width follows its entries. Six 130-wide tiles with five gaps of 18 need 870, within
  // the view's 880; seven need 1018 and have to scroll.
  fit->horizontalFit = gk::FitMode::PreferredSize;
  // The ScrollRect must sit on the direct parent of the content, since NotificationList::Start
  // looks for it there.
  auto* scroll = view->AddComponent<gk::ScrollRect>();
  scroll->content = gk::EnsureRect(content);
  scroll->vertical = false;
  list->content = content;
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -165}, {260, 76}, gk::Bind(list, &NotificationList::OnclickClose));
}

// One entry: a tile with the icon (or portrait), the item frame, the amount and an optional mark.
void BuildEntry(GameObject& root, const std::string& icon, const std::string& mark) {
  // Entries do not go through Root: they are tiles inside a list, with no shade and no frame of
  // their own.
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  rt->sizeDelta = {130, 170};
  rt->Apply();
  auto* tile = root.AddComponent<gk::Image>();
  tile->color = UiKit::kInnerColor;
  tile->raycastTarget = false;
  auto* show = root.AddComponent<BonusShow>();
  // Created before the icon, so the frame is the earlier sibling and draws behind it.
  gk::Image* frame = UiKit::Panel(&root, "frameItem", {0, 18}, {118, 118}, Color::white());
  frame->raycastTarget = false;
  frame->gameObject()->SetActive(false);  // shown for equipment only
  show->frameItem = frame;
  gk::Image* img = UiKit::Panel(&root, "imgIcon", {0, 18}, {100, 100}, Color::white());
  img->raycastTarget = false;
  img->preserveAspect = true;
  // An empty path leaves the image without a sprite until SetImage or SetImageItem supplies one.
  if (!icon.empty()) img->SetSprite(icon);
  show->imgIcon = img;
  show->textNumber =
      UiKit::Label(&root, "textNumber", "", {0, -62}, {126, 40}, 30, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  // The index in spriteFrameItem is the item colour, so the sprites are loaded in order from
  // frame_item0 to frame_item5.
  for (int c = 0; c < BonusShow::kItemColours; ++c)
    show->spriteFrameItem.push_back(gk::Resources::LoadSprite("UI/frame_item" + std::to_string(c)));
  if (!mark.empty()) {
    // Parented to the icon rather than the tile, so the mark is placed relative to the icon and
    // draws over it.
    gk::Image* m = UiKit::Panel(img->gameObject(), "iconType", {34, -34}, {40, 40}, Color::white());
    m->raycastTarget = false;
    m->SetSprite(mark);
  }
}

gk::TemplateBuilder EntryBuilder(std::string icon, std::string mark) {
  // The strings are captured by copy because the builder runs later, when the arguments of this
  // call are gone.
  return [icon, mark](GameObject& root) { BuildEntry(root, icon, mark); };
}

// [SECTION] Feature pop-up

void BuildNewFeature(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  auto* feature = root.AddComponent<NewFeature>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {760, 460}, UiKit::kPanelColor)->gameObject();
  feature->board = board;
  UiKit::TermLabel(board, "Title", "UIText/UI_NewFeature", {0, 185}, {700, 64}, 44, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  gk::Image* pic = UiKit::Panel(board, "imgNewFeature", {0, 45}, {220, 200}, Color::white());
  pic->preserveAspect = true;
  pic->raycastTarget = false;
  feature->imgNewFeature = pic;
  // The position in this array is the feature id, so the order must match the terms in
  // NewFeature::FeatureTerm; id 2 is the shop in both.
  const char* pictures[] = {"LuckyWheel", "Pub", "Shop", "EndlessMode", "Technology", "BlackSmith"};
  for (const char* p : pictures)
    feature->spriteFeature.push_back(gk::Resources::LoadSprite(std::string("UIGamePlay/NewFeature_") + p));
  feature->textNotifice = UiKit::Label(board, "textNotifice", "", {0, -100}, {700, 80}, 32);
  gk::Button* close = UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -185}, {260, 76},
                                        gk::Bind(feature, &NewFeature::OnclickClose));
  // Starts disabled; NewFeature::ShowButtonClose enables it after the delay. OnclickClose checks
  // the same flag.
  close->interactable = false;
  feature->buttonClose = close;
}

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const PopupTemplates::Entry> PopupTemplates::Entries() { return kEntries; }

GameObject* PopupTemplates::Root(GameObject& root, bool shade) {
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  rt->sizeDelta = {1280, 720};
  rt->Apply();
  // Added before the frame, so the shade lies behind the pop-up's content and not over it.
  if (shade) UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = UiKit::kShadeColor;
  GameObject* frame = UiKit::Stretch(&root, "Frame");
  // The scale correction sits on the frame and not on the root, because it reads the scale of its
  // parent, which is the root.
  frame->AddComponent<NotificationFrame>();
  return frame;
}

void PopupTemplates::Register() {
  gk::Templates::RegisterAll({
      {kToast, BuildToast},
      {kFloatingReward, BuildFloatingReward},
      {kRewardList, [](GameObject& root) { BuildRewardList(root, "UIText/UI_Rewards"); }},
      {kGemPackageList, [](GameObject& root) { BuildRewardList(root, "UIText/UI_MonthlyGems"); }},
      {kNewFeature, BuildNewFeature},
      {kItemEntry, EntryBuilder("", "")},
  });
  // The entries come from one table, so a path is named once for the list and its template.
  for (const Entry& e : kEntries) {
    // A count of 0 marks a type without sub-ids: path and icon are used as written, with no number
    // appended.
    if (e.count == 0) {
      gk::Templates::Register(e.path, EntryBuilder(e.icon, e.mark));
      continue;
    }
    // The path takes the sub-id and the icon takes the sub-id plus the offset. For tools (count 6,
    // offset 1), BonusToolGame0 shows tool1 and BonusToolGame5 shows tool6.
    for (int i = 0; i < e.count; ++i)
      gk::Templates::Register(e.path + std::to_string(i), EntryBuilder(e.icon + std::to_string(i + e.iconOffset), e.mark));
  }
}
