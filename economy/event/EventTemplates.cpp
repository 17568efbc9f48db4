/*
 * Builds the template of the monthly event panel and registers it under its hub path.
 * BuildSystemEvent makes the board, the tabs and an empty page for each tab, then Rows fills each
 * page with the goals of one row class. Reward icons and amounts are fixed here from EventRewards,
 * while progress, button state and dots are left to the components, which get their widgets
 * through their fields.
 */
#include "economy/event/EventTemplates.h"

#include <string>

#include "economy/event/SystemEvent.h"
#include "economy/pass/PassTemplates.h"
#include "menu/hub/HubPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kCell = UiKit::kInnerColor;

// A reward carries no kind, so its picture is found by comparing the address of the counter it
// pays into. Any counter not listed gets the soulstone, so a new one needs a line here.
const char* Icon(const EventReward& r) {
  using G = GameManager;
  if (r.counter == &G::totalMedal) return "IconMaterial/medal";
  if (r.counter == &G::totalPointTalent) return "IconMaterial/pointTalent";
  if (r.counter == &G::totalStoneCraft) return "IconMaterial/stoneCraft";
  if (r.counter == &G::totalTicketRaid) return "IconMaterial/ticketRaid";
  if (r.counter == &G::totalBookSkills) return "IconMaterial/bookSkill";
  if (r.counter == &G::totalCoin) return "IconMaterial/coin";
  if (r.counter == &G::totalKeySummon) return "IconMaterial/key";
  if (r.counter == &G::totalGem) return "IconMaterial/gem";
  if (r.counter == &G::totalTicketLuckyWheel) return "IconMaterial/ticketLuckyWheel";
  return "IconMaterial/soulstone";
}

// Row must derive from QuestEventRow; its Track() selects the rewards shown. The rows sit at y =
// 150, 50, -50 and -150, and a height of 92 leaves 8 units between them.
template <class Row>
void Rows(GameObject* page, SystemEvent* s) {
  for (int goal = 0; goal < EventRewards::kGoals; ++goal) {
    GameObject* go = UiKit::Panel(page, "Goal" + std::to_string(goal), {0, 150.0f - 100.0f * static_cast<float>(goal)},
                                  {1100, 92}, kCell)
                         ->gameObject();
    auto* row = go->AddComponent<Row>();
    // The id has to be in place before the row starts, because SetMissionEvent looks up its goal
    // by it.
    row->id = goal;
    row->_systemEvent = s;
    row->textDesMission = UiKit::Label(go, "TextDesMission", "", {-330, 18}, {400, 40}, 22, gk::TextAnchor::MiddleLeft);
    row->clipProgress = PassTemplates::ProgressBar(go, {-330, -22}, {400, 18}, row->textProgress);
    const auto& rewards = EventRewards::Of(row->Track(), goal);
    // Three rewards sit at x = 30, 140 and 250. A fourth at 360 would run into the button, whose
    // left edge is at 370.
    float x = 30;
    for (size_t i = 0; i < rewards.size(); ++i, x += 110) {
      GameObject* cell = UiKit::Node(go, "Reward" + std::to_string(i), {x, 0}, {100, 86});
      UiKit::Picture(cell, "Icon", Icon(rewards[i]), {0, 12}, {48, 48})->raycastTarget = false;
      UiKit::Label(cell, "Amount", "x" + std::to_string(rewards[i].amount), {0, -30}, {104, 26}, 18)->raycastTarget = false;
    }
    // The button and the Received label share one place; SetMissionEvent shows at most one of
    // them. The cast gives Bind the class that declares OnclickReceive.
    row->btnReceive = UiKit::TextButton(go, "BtnReceive", "UIText/BattlePass_Collect", {450, 0}, {160, 60},
                                        gk::Bind(static_cast<QuestEventRow*>(row), &QuestEventRow::OnclickReceive))
                          ->gameObject();
    row->Received = UiKit::TermLabel(go, "Received", "UIText/BattlePass_Received", {450, 0}, {160, 60}, 22,
                                     gk::TextAnchor::MiddleCenter, Color(0.4f, 0.85f, 0.4f, 1))
                        ->gameObject();
  }
}

void BuildSystemEvent(GameObject& r) {
  auto* s = r.AddComponent<SystemEvent>();
  GameObject* b = PassTemplates::SlideBoard(r, "systemEvent", {1200, 640}, "UIText/UI_Event", s->board);
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {510, 280}, {150, 56}, gk::Bind(s, &SystemEvent::OnclickClose));
  s->textTimeEvent = UiKit::Label(b, "TextTimeEvent", "", {110, 280}, {520, 50}, 26);
  // The order is that of the tracks: the index of a tab is also that of its page, its dot and its
  // track in EventRewards.
  const char* tabs[SystemEvent::kTabs] = {"Event/Event_TabPub", "Event/Event_TabGems", "Event/Event_TabMaterials",
                                          "Event/Event_TabArena"};
  for (int t = 0; t < SystemEvent::kTabs; ++t) {
    const auto k = static_cast<size_t>(t);
    // The tabs are centred at -435, -145, 145 and 435, with 20 units between them.
    s->allBtnMonthly[k] = UiKit::TextButton(b, "Tab" + std::to_string(t), tabs[t], {-435.0f + 290.0f * static_cast<float>(t), 200},
                                            {270, 54}, gk::Bind(s, &SystemEvent::OnclickBtnMonthlyAll, t));
    // The dot sits at the tab's upper right corner as its child, and takes no raycasts so that a
    // tap there still reaches the tab.
    gk::Image* dot = UiKit::Panel(s->allBtnMonthly[k]->gameObject(), "PointRed", {126, 20}, {22, 22}, Color(0.9f, 0.15f, 0.15f, 1));
    dot->raycastTarget = false;
    s->pointRedMonthly[k] = dot->gameObject();
    s->systemAllMonthly[k] = UiKit::Node(b, "Page" + std::to_string(t), {0, -70}, {1160, 420});
  }
  // Page k needs the row class whose Track() returns k; otherwise a tab's dot would report the
  // goals of another page.
  Rows<PubQuestEvent>(s->systemAllMonthly[0].Get(), s);
  Rows<SpendGemQuestEvent>(s->systemAllMonthly[1].Get(), s);
  Rows<CollectMaterialEvent>(s->systemAllMonthly[2].Get(), s);
  Rows<ArenaQuestEvent>(s->systemAllMonthly[3].Get(), s);
}

}  // namespace

void EventTemplates::Register() { gk::Templates::RegisterAll({{HubPaths::kEvent, BuildSystemEvent}}); }
