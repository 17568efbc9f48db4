// The VIP screen's layout: header (level, points, bar), page title and privilege rows on the left,
// the instant and daily rewards on the right, paging arrows at the sides.
#include "economy/vip/SystemVip.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/stats/SetDataItems.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;

// Order follows the amounts paid in OnclickCollectDailyVIP: energy, gems, summon keys, raid
// tickets. A swap here would put a picture over the wrong number.
const char* const kDailyIcons[4] = {"IconMaterial/energy", "IconMaterial/gem", "IconMaterial/key", "IconMaterial/ticketRaid"};
// Three entries for the fixed instant rewards; the fourth picture changes with the page and is set
// by SetPage.
const char* const kInstantIcons[3] = {"IconMaterial/key", "IconMaterial/ticketLuckyWheel", "IconMaterial/stoneCraft"};

// A reward cell: frame, picture and amount under it.
gk::Text* Cell(GameObject* parent, const std::string& name, const char* icon, gk::Vector2 pos, gk::Image** picture = nullptr,
               gk::Image** frame = nullptr) {
  // Returns the amount label, the part that changes on each page. The picture and frame are handed
  // out only when the caller passes pointers for them.
  gk::Image* f = UiKit::Picture(parent, name, "UI/frameItem0", pos, {96, 96});
  gk::Image* p = UiKit::Picture(f->gameObject(), "Icon", icon, {0, 0}, {76, 76});
  p->raycastTarget = false;
  if (picture != nullptr) *picture = p;
  if (frame != nullptr) *frame = f;
  // The frame reaches 48 below its centre and the label is 32 high, so -64 places the label
  // directly under it.
  return UiKit::Label(f->gameObject(), "Amount", "0", {0, -64}, {120, 32}, 24);
}

}  // namespace

// Eight rows run from y = 170 to -222. Rows are 50 high, so the step of 56 leaves 6 between them,
// and the last one ends at -247, inside a panel that reaches -270.
float SystemVip::RowY(int shown) { return 170.0f - 56.0f * static_cast<float>(shown); }

// Builds the widgets and stores them in the component; texts stay empty or "0" until Start fills
// them. The component comes first because the buttons are bound to it.
void SystemVip::BuildTemplate(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "systemVIP";
  auto* s = root.AddComponent<SystemVip>();
  // Added in advance, so NewEquipment finds its roller here and does not have to add one.
  s->setDataItems = root.AddComponent<SetDataItems>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {1240, 680}, UiKit::kPanelColor)->gameObject();

  // Header
  GameObject* head = UiKit::Panel(board, "Header", {0, 280}, {1200, 100}, UiKit::kInnerColor)->gameObject();
  UiKit::Picture(head, "IconVIP", "UI/icon_vip", {-540, 0}, {84, 84});
  s->textLevelVIP = UiKit::Label(head, "TextLevelVIP", "0", {-540, 0}, {84, 84}, 44, gk::TextAnchor::MiddleCenter, Color(0.25f, 0.12f, 0.02f, 1));
  gk::Image* bar = UiKit::Panel(head, "Bar", {-80, 10}, {560, 34}, Color(0.05f, 0.06f, 0.1f, 1));
  gk::Image* fill = UiKit::Panel(bar->gameObject(), "Fill", {0, 0}, {560, 34}, Color(0.95f, 0.7f, 0.2f, 1));
  // fillAmount, which SetHeader writes, takes effect on a Filled image. The fill therefore has the
  // bar's full size and is cut horizontally instead of being resized.
  fill->type = gk::ImageType::Filled;
  fill->fillMethod = gk::FillMethod::Horizontal;
  fill->raycastTarget = false;
  s->clipProgresVip = fill;
  s->textPointVIP = UiKit::Label(bar->gameObject(), "TextPointVIP", "", {0, 0}, {560, 34}, 24);
  GameObject* collect = UiKit::Node(head, "CollectPoint", {-80, -30}, {760, 36});
  // Holds the line about the next level by itself, so SetHeader can hide it at the top level
  // without touching the bar or the points.
  s->collectPointObject = collect;
  s->textPointPassVIP = UiKit::Label(collect, "TextPointPassVIP", "", {0, 0}, {760, 36}, 22);
  // Translations differ in length, so the text may shrink to fit its box, with 22 as the upper
  // limit.
  s->textPointPassVIP->resizeTextForBestFit = true;
  s->textPointPassVIP->resizeTextMaxSize = 22;
  UiKit::TextButton(head, "BtnBack", "UIText/UI_Back", {520, 0}, {140, 60}, gk::Bind(s, &SystemVip::OnclickBack));

  // Privileges
  GameObject* left = UiKit::Panel(board, "Privileges", {-300, -60}, {560, 540}, UiKit::kInnerColor)->gameObject();
  s->textPrivileges = UiKit::Label(left, "TextPrivileges", "", {0, 235}, {380, 50}, 32, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  // Paging beside the page's title.
  s->btnBackVIP = UiKit::TextButton(left, "BtnBackVIP", "UIText/UI_PrevPage", {-235, 235}, {64, 50}, gk::Bind(s, &SystemVip::OnclickBackVIP))->gameObject();
  s->btnNextVIP = UiKit::TextButton(left, "BtnNextVIP", "UIText/UI_NextPage", {235, 235}, {64, 50}, gk::Bind(s, &SystemVip::OnclickNextVIP))->gameObject();
  for (int a = 0; a < kPrivileges; ++a) {
    // A starting position by index; SetPage moves the visible rows up to close gaps.
    GameObject* row = UiKit::Node(left, "Privilege" + std::to_string(a), {0, RowY(a)}, {520, 50});
    gk::Text* t = UiKit::Label(row, "Text", "", {0, 0}, {510, 50}, 24, gk::TextAnchor::MiddleLeft);
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = 24;
    t->resizeTextMinSize = 14;
    // Index a is also the column in dataPrivilegesVIP and the number in the text key, so the rows
    // must keep this order.
    s->allPrivilegesVIP[static_cast<size_t>(a)] = row;
    s->textAllPrivilegesVIP[static_cast<size_t>(a)] = t;
  }

  // Rewards
  GameObject* right = UiKit::Panel(board, "Rewards", {300, -60}, {560, 540}, UiKit::kInnerColor)->gameObject();
  UiKit::TermLabel(right, "TitleInstant", "VIP/VIP_InstantReward", {0, 235}, {520, 44}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  for (int i = 0; i < 4; ++i) {
    // Four cells at x = -195, -65, 65 and 195, centred on the panel.
    const gk::Vector2 pos{-195.0f + 130.0f * static_cast<float>(i), 150};
    if (i < 3) {
      s->textInstantRewardVIP[static_cast<size_t>(i)] = Cell(right, "Instant" + std::to_string(i), kInstantIcons[i], pos);
      continue;
    }
    // The last cell keeps its picture and frame, since both depend on the page. The icon given
    // here is a starting one that SetPage replaces.
    gk::Image* picture = nullptr;
    gk::Image* itemFrame = nullptr;
    s->textInstantRewardVIP[3] = Cell(right, "InstantLast", "IconMaterial/new_res_icon7", pos, &picture, &itemFrame);
    s->imgBonusLast = picture;
    s->imgFrameItemLast = itemFrame;
    // Child of the frame, so it moves with the cell; SetPage shows it on the pages that pay hero
    // souls.
    s->soulStone = UiKit::Picture(itemFrame->gameObject(), "SoulStone", "IconMaterial/soulstone", {32, 32}, {34, 34})->gameObject();
  }
  s->btnCollectInstantReward =
      UiKit::TextButton(right, "BtnCollectInstant", "UIText/AUI_Collect", {0, 40}, {220, 60}, gk::Bind(s, &SystemVip::OnclickCollectInstantVIP))
          ->gameObject();
  // Same place as the collect button: SetCollect shows one of the two on a reached page and
  // neither on a page above the level.
  s->collectedInstantReward = UiKit::TermLabel(right, "CollectedInstant", "UIText/UI_Collected", {0, 40}, {220, 60}, 28,
                                               gk::TextAnchor::MiddleCenter, Color(0.5f, 0.9f, 0.5f, 1))
                                  ->gameObject();
  UiKit::TermLabel(right, "TitleDaily", "VIP/VIP_DailyReward", {0, -20}, {520, 44}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  for (int i = 0; i < 4; ++i)
    s->textDailyRewardVIP[static_cast<size_t>(i)] =
        Cell(right, "Daily" + std::to_string(i), kDailyIcons[i], {-195.0f + 130.0f * static_cast<float>(i), -105});
  s->btnCollectDailyReward =
      UiKit::TextButton(right, "BtnCollectDaily", "UIText/AUI_Collect", {0, -220}, {220, 60}, gk::Bind(s, &SystemVip::OnclickCollectDailyVIP))
          ->gameObject();
  // Shares the daily button's place in the same way, but both are hidden on pages other than the
  // current level's.
  s->collectedDailyReward = UiKit::TermLabel(right, "CollectedDaily", "UIText/UI_Collected", {0, -220}, {220, 60}, 28,
                                             gk::TextAnchor::MiddleCenter, Color(0.5f, 0.9f, 0.5f, 1))
                                ->gameObject();

}
