/*
 * Builds the widget trees of the quest board, the newbie screen and their rows, and registers one
 * builder per template path. A builder adds its component to the root, creates the widgets, stores
 * them in the component's fields and binds the buttons to its methods, so the component must exist
 * before the widgets that call it. Nothing here reads mission data: texts start empty and state
 * marks start hidden until the component draws. Board rows are separate templates that SystemQuest
 * instantiates by path, while the newbie rows are built in place with their screen.
 */
#include "economy/quests/QuestTemplates.h"

#include <string>

#include "economy/quests/SystemNewbieQuest.h"
#include "economy/quests/QuestWidgets.h"
#include "economy/quests/SystemQuest.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

using QuestWidgets::Fitted;
const Color kGrey{0.6f, 0.6f, 0.6f, 1};
// The width leaves 20 units free on both sides of the 1160 wide scroll lists. The height is the
// board rows' own; the newbie screen lowers it to 80 after building.
constexpr float kRowWidth = 1120, kRowHeight = 96;

// A board under the screen's frame, waiting left of the screen for its slide.
gk::Image* SlidingBoard(GameObject& root, const char* name, Vector2 size) {
  GameObject* frame = PopupTemplates::Root(root, false);
  gk::EnsureRect(&root)->Stretch();
  root.name = name;
  // The board starts at the slide's outer x, so a screen whose Start does not call slide_.In stays
  // out of view.
  return UiKit::Panel(frame, "Board", {ScreenSlide::kOutX, -30}, size, QuestWidgets::kBoard);
}

// A vertical list that scrolls: the rows go under the returned content, which grows with them.
GameObject* ScrollList(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject* page = UiKit::Node(parent, name, pos, size);
  GameObject* view = UiKit::Node(page, "View", {0, 0}, size);
  GameObject* content = UiKit::ScrollColumn(view, size, 8);
  content->GetComponent<gk::VerticalLayoutGroup>()->padding.top = 4;
  return content;
}

// The widgets every mission row has: text, bar with its count, reward, collect button, taken mark.
void BuildRowWidgets(GameObject& root, QuestRow& row, std::function<void()> receive, bool reward) {
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  // Set here because a list row arrives without a size of its own.
  rt->sizeDelta = {kRowWidth, kRowHeight};
  rt->Apply();
  root.AddComponent<gk::Image>()->color = QuestWidgets::kRow;
  row.textDesMission = Fitted(UiKit::Label(&root, "TextDes", "", {-200, 20}, {680, 40}, 26, gk::TextAnchor::MiddleLeft), 26);
  row.clipProgress = QuestWidgets::Bar(&root, "Bar", {-220, -24}, {640, 26}, {0.3f, 0.75f, 0.4f, 1});
  row.textProgress = UiKit::Label(&root, "TextProgress", "", {-220, -24}, {640, 26}, 20);
  // Newbie rows pass false and leave ImageBonus and textBonus unset. The shared drawing code
  // checks both references before using them, so it works for either layout.
  if (reward) {
    gk::Image* icon = UiKit::Picture(&root, "ImageBonus", QuestRow::RewardIcon(0), {190, 0}, {56, 56});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    row.ImageBonus = icon;
    row.textBonus = Fitted(UiKit::Label(&root, "TextBonus", "", {275, 0}, {100, 40}, 26, gk::TextAnchor::MiddleLeft,
                                        UiKit::kGoldColor), 26);
    // Pushed in kind order, so the index in SpriteBonus is the reward kind: DrawReward looks up
    // entry 6 for kind 6. The coin icon set above is just the starting picture.
    for (int k = 0; k < QuestRow::kRewardKinds; ++k) row.SpriteBonus.push_back(QuestRow::RewardIcon(k));
  }
  gk::Button* btn = UiKit::TextButton(&root, "BtnReceive", "UIText/UI_Receive", {450, 0}, {180, 64}, std::move(receive));
  Fitted(btn->GetComponentInChildren<gk::Text>(), 26);
  btn->GetComponent<gk::Image>()->color = QuestWidgets::kCollect;
  row.btnReceive = btn->gameObject();
  // Same place and size as the collect button. The two never show together, because DrawOpen hides
  // this mark and DrawTaken hides the button.
  gk::Image* mark = UiKit::Picture(&root, "Received", "UI/markTick", {450, 0}, {180, 64});
  mark->color = Color(0.2f, 0.5f, 0.3f, 1);
  mark->raycastTarget = false;
  Fitted(UiKit::TermLabel(mark->gameObject(), "Text", "UIText/Quest_Received", {0, 0}, {170, 56}, 24), 24);
  row.Received = mark->gameObject();
  // Both start hidden, so a row that has not been drawn yet offers nothing to press and claims
  // nothing taken.
  mark->gameObject()->SetActive(false);
  btn->gameObject()->SetActive(false);
}

gk::Button* CloseButton(GameObject* board, Vector2 pos, std::function<void()> close) {
  gk::Button* b = UiKit::TextButton(board, "BtnClose", "UIText/UI_Back", pos, {150, 52}, std::move(close));
  Fitted(b->GetComponentInChildren<gk::Text>(), 26);
  return b;
}

// [SECTION] The quest board

void BuildSystemQuest(GameObject& root) {
  gk::Image* boardImage = SlidingBoard(root, "systemQuest", {1240, 620});
  GameObject* board = boardImage->gameObject();
  auto* q = root.AddComponent<SystemQuest>();
  q->board = boardImage->rectTransform();
  // Template paths, not objects: SetMissionSystem and SetMissionDaily instantiate one row from
  // them per mission.
  q->bgMission = QuestTemplates::kQuestMission;
  q->bgMissionDaily = QuestTemplates::kQuestDaily;
  Fitted(UiKit::TermLabel(board, "Title", "UIText/Main_Button_Mission", {-440, 270}, {320, 50}, 36,
                          gk::TextAnchor::MiddleCenter, UiKit::kGoldColor), 36);
  CloseButton(board, {530, 270}, gk::Bind(q, &SystemQuest::OnclickClose));
  // Both pages fill the same rectangle; the tab handler decides which of them is visible.
  q->content = ScrollList(board, "Page0", {0, -40}, {1160, 480});
  q->contentDaily = ScrollList(board, "Page1", {0, -40}, {1160, 480});
  const char* terms[SystemQuest::kTabs] = {"UIText/Quest_TabSystem", "UIText/Quest_TabDaily"};
  // Addresses of the two dot fields in tab order, so the loop can fill separately named members by
  // index.
  gk::Ref<GameObject>* dots[SystemQuest::kTabs] = {&q->pointRedSystem, &q->pointRedDaily};
  for (int t = 0; t < SystemQuest::kTabs; ++t) {
    const size_t k = static_cast<size_t>(t);
    // Tab 0 lands at x = -120 and tab 1 at x = 120; with a width of 230 that leaves a gap of 10
    // between them.
    gk::Button* tab = UiKit::TextButton(board, "BtnTab" + std::to_string(t), terms[t], {-120.0f + 240.0f * static_cast<float>(t), 270},
                                        {230, 56}, gk::Bind(q, &SystemQuest::OnclickBtnAll, t));
    Fitted(tab->GetComponentInChildren<gk::Text>(), 26);
    auto* img = tab->GetComponent<gk::Image>();
    // Matches the first tab being open, which Start then selects through OnclickBtnAll(0).
    img->color = t == 0 ? Color::white() : kGrey;
    q->imgBtnAll[k] = img;
    gk::Image* dot = UiKit::Picture(tab->gameObject(), "PointRed", "UI/pointRed", {104, 22}, {26, 26});
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    *dots[k] = dot->gameObject();
    // Climbs from the scroll content over View to the page that ScrollList made, since the tabs
    // switch whole pages. Adding or removing a level in ScrollList means changing this climb too.
    q->systemAll[k] = (t == 0 ? q->content : q->contentDaily)->transform().parent()->parent()->gameObject();
  }
}

void BuildQuestMission(GameObject& root) {
  // Added first because the collect callback below is bound to this pointer.
  auto* row = root.AddComponent<QuestController>();
  BuildRowWidgets(root, *row, gk::Bind(row, &QuestController::OnclickReceive), true);
}

void BuildQuestDaily(GameObject& root) {
  auto* row = root.AddComponent<QuestDailyController>();
  BuildRowWidgets(root, *row, gk::Bind(row, &QuestDailyController::OnclickReceive), true);
}

// [SECTION] The newbie quests

void BuildSystemNewbieQuest(GameObject& root) {
  gk::Image* boardImage = SlidingBoard(root, "systemNewbieQuest", {1240, 620});
  GameObject* board = boardImage->gameObject();
  auto* s = root.AddComponent<SystemNewbieQuest>();
  s->board = boardImage->rectTransform();
  Fitted(UiKit::TermLabel(board, "Title", "UIText/Main_Button_NewbieQuest", {-300, 270}, {600, 50}, 36,
                          gk::TextAnchor::MiddleCenter, UiKit::kGoldColor), 36);
  CloseButton(board, {530, 270}, gk::Bind(s, &SystemNewbieQuest::OnclickClose));
  for (int i = 0; i < SystemNewbieQuest::kRows; ++i) {
    // Rows step down by 86 from y = 185, so row 5 is centred at 185 - 430 = -245. At 80 high it
    // ends at -285, inside the board's lower edge at -310.
    GameObject* go = UiKit::Node(board, "Newbie" + std::to_string(i), {0, 185.0f - 86.0f * static_cast<float>(i)},
                                 {kRowWidth, kRowHeight});
    auto* row = go->AddComponent<QuestNewbie>();
    BuildRowWidgets(*go, *row, gk::Bind(row, &QuestNewbie::OnclickReceive), false);
    // Must follow BuildRowWidgets, which sets a height of 96; at a step of 86 such rows would
    // overlap, while 80 leaves a gap of 6.
    gk::EnsureRect(go)->sizeDelta = {kRowWidth, 80};
    s->questNewbie[static_cast<size_t>(i)] = row;
  }
}

}  // namespace

void QuestTemplates::Register() {
  // Until this has run, the four paths have no builder from here, so it must come before the first
  // screen or row is instantiated.
  gk::Templates::RegisterAll({
      {kSystemQuest, BuildSystemQuest},
      {kQuestMission, BuildQuestMission},
      {kQuestDaily, BuildQuestDaily},
      {kSystemNewbieQuest, BuildSystemNewbieQuest},
  });
}
