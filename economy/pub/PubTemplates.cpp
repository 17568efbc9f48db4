/*
 * Builds the tavern screen in code and registers it under its path. BuildSystemPub adds the
 * SystemPub component first, then hands it to three builders for the task row, the chest bar and
 * the chest dialog, which store their widgets in its fields and bind its methods to the buttons.
 * Texts and states that depend on the player are left empty or at a default here and are filled in
 * when SystemPub starts.
 */
#include "economy/pub/PubTemplates.h"

#include <string>

#include "economy/pub/SystemPub.h"
#include "economy/quests/QuestWidgets.h"
#include "economy/quests/SystemQuest.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

using QuestWidgets::Bar;
using QuestWidgets::Fitted;
// The bar and the chest positions both use this width, so the chests stay in line with the bar if
// it changes.
constexpr float kChestBarWidth = 960;

// The task: its text, its bar and count, the 25 gems it pays and the collect button.
void BuildTask(SystemPub* p, GameObject* board) {
  GameObject* row = UiKit::Panel(board, "Task", {0, 110}, {1160, 150}, QuestWidgets::kRow)->gameObject();
  p->textDesMission = Fitted(UiKit::Label(row, "TextDes", "", {-160, 35}, {800, 50}, 28, gk::TextAnchor::MiddleLeft), 28);
  p->clipProgress = Bar(row, "Bar", {-160, -30}, {800, 30}, {0.3f, 0.75f, 0.4f, 1});
  // Same position and size as the bar, so the count lies on top of it.
  p->textProgress = UiKit::Label(row, "TextProgress", "", {-160, -30}, {800, 30}, 22);
  UiKit::Picture(row, "IconGem", QuestRow::kGemIcon, {310, 35}, {48, 48})->raycastTarget = false;
  UiKit::Label(row, "TextGem", std::to_string(SystemPub::kTaskGems), {370, 35}, {70, 40}, 26, gk::TextAnchor::MiddleLeft,
               UiKit::kGoldColor);
  gk::Button* btn = UiKit::TextButton(row, "BtnReceive", "UIText/UI_Receive", {440, -30}, {200, 64}, gk::Bind(p, &SystemPub::OnclickReceive));
  Fitted(btn->GetComponentInChildren<gk::Text>(), 26);
  btn->GetComponent<gk::Image>()->color = QuestWidgets::kCollect;
  p->btnReceive = btn->gameObject();
  // Hidden until SystemPub::SetTask finds the target reached.
  btn->gameObject()->SetActive(false);
}

// The chest bar: a chest over the point of the bar where its number of tasks lies.
void BuildChests(SystemPub* p, GameObject* board) {
  GameObject* area = UiKit::Node(board, "Chests", {0, -110}, {1160, 220});
  p->clipBonusDailyMission = Bar(area, "BarChest", {0, -70}, {kChestBarWidth, 24}, {0.95f, 0.7f, 0.2f, 1});
  for (int i = 0; i < SystemPub::kChests; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Maps a task count onto the bar, whose centre is 0: half of the day's tasks gives -480 + 480
    // = 0, and all of them give 480, the right end. The widgets below are then set 40 to the left
    // of that point, so the last one is centred at 440 and not on the bar's end.
    const float x = -kChestBarWidth / 2 + kChestBarWidth * static_cast<float>(p->maxBonusDailyMission[k]) / SystemPub::kTasksPerDay;
    gk::Image* light = UiKit::Panel(area, "Light" + std::to_string(i), {x - 40, 20}, {150, 150}, Color(1, 0.85f, 0.3f, 0.45f));
    // The glow is larger than the chest and shares its centre, so it must not take taps meant for
    // the button.
    light->raycastTarget = false;
    light->gameObject()->SetActive(false);
    p->lightBonus[k] = light->gameObject();
    // The index bound here is the one that SystemPub uses for the chest's flag, amount and sprite,
    // so it must match k.
    gk::Button* chest = UiKit::ImageButton(area, "Chest" + std::to_string(i), p->spriteChest[k], {x - 40, 20}, {120, 110},
                                           gk::Bind(p, &SystemPub::OnclickReceiveBonusChest, i));
    p->bonusDailyMission[k] = chest->GetComponent<gk::Image>();
    UiKit::Label(area, "TextTasks" + std::to_string(i), std::to_string(p->maxBonusDailyMission[k]), {x - 40, -70}, {40, 24}, 20);
  }
}

// The chest dialog: the chest, what it pays, and the plain and the doubled take.
void BuildCollect(SystemPub* p, GameObject& root) {
  GameObject* dialog = UiKit::Board(&root, "systemCollect", {0, 0}, {620, 440});
  p->systemCollect = dialog;
  Fitted(UiKit::TermLabel(dialog, "Title", "UIText/Pub_Chest", {0, 175}, {560, 50}, 34, gk::TextAnchor::MiddleCenter,
                          UiKit::kGoldColor), 34);
  // Chest 0 and the coin only fill the places; OnclickReceiveBonusChest sets the real sprites and
  // the amount each time the dialog opens. The dialog is left active here and SystemPub::Start
  // hides it.
  p->imgChest = UiKit::Picture(dialog, "ImgChest", p->spriteChest[0], {0, 70}, {160, 140});
  p->imgCoinGem = UiKit::Picture(dialog, "ImgCoinGem", p->spriteGemcoin[0], {-50, -40}, {52, 52});
  p->textBonus = UiKit::Label(dialog, "TextBonus", "", {40, -40}, {140, 50}, 32, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  gk::Button* plain = UiKit::TextButton(dialog, "BtnCollectNormal", "UIText/UI_Receive", {-150, -150}, {250, 70},
                                        gk::Bind(p, &SystemPub::OnclickCollectNormal));
  Fitted(plain->GetComponentInChildren<gk::Text>(), 26);
  gk::Button* twice = UiKit::TextButton(dialog, "BtnCollectDouble", "UIText/Pub_CollectDouble", {150, -150}, {250, 70},
                                        gk::Bind(p, &SystemPub::OnclickCollectDouble));
  Fitted(twice->GetComponentInChildren<gk::Text>(), 26);
  twice->GetComponent<gk::Image>()->color = QuestWidgets::kCollect;
}

void BuildSystemPub(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  gk::EnsureRect(&root)->Stretch();
  root.name = "systemPub";
  // Must come before the builders, which write into this component and bind its methods.
  auto* p = root.AddComponent<SystemPub>();
  // The sprite names must be set before BuildChests and BuildCollect read them; chest 0 gets
  // "UI/pub_chest0".
  for (int i = 0; i < SystemPub::kChests; ++i) p->spriteChest[static_cast<size_t>(i)] = "UI/pub_chest" + std::to_string(i);
  // The order matters: SystemPub picks index 0 for coins and 1 for gems.
  p->spriteGemcoin = {QuestRow::kCoinIcon, QuestRow::kGemIcon};
  GameObject* board = UiKit::Panel(frame, "Board", {0, -30}, {1240, 620}, QuestWidgets::kBoard)->gameObject();
  p->textTitle = Fitted(UiKit::Label(board, "Title", "", {-300, 270}, {600, 50}, 36, gk::TextAnchor::MiddleCenter,
                                     UiKit::kGoldColor), 36);
  gk::Button* close = UiKit::TextButton(board, "BtnClose", "UIText/UI_Back", {530, 270}, {150, 52}, gk::Bind(p, &SystemPub::OnclickClose));
  Fitted(close->GetComponentInChildren<gk::Text>(), 26);
  BuildTask(p, board);
  BuildChests(p, board);
  // The dialog hangs on the frame and not on the board, and is built after it so that it comes
  // later among the frame's children.
  BuildCollect(p, *frame);
}

}  // namespace

void PubTemplates::Register() { gk::Templates::RegisterAll({{kSystemPub, BuildSystemPub}}); }
