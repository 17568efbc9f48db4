/*
 * Builds the talent screen's object tree in code and registers the builder under the screen's
 * template path. BuildSystemTalent creates the root and the sliding panel, then one tab pair and
 * one node page for each tree, and last the info board. Each step stores the widgets it makes in
 * the SystemTalent component, which drives them at run time. Tree sizes and prerequisites come
 * from SystemTalent, so the pages follow its tables.
 */
#include "menu/talents/TalentTemplates.h"

#include <string>

#include "menu/talents/SystemTalent.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/Names.h"
#include "state/ui/UiKit.h"

namespace {

using gk::GameObject;
using gk::Vector2;

// A tree page: nodes in rows of five, prerequisites above their talents in reading order.
void BuildPage(SystemTalent* s, GameObject* b, int tree) {
  GameObject* page = UiKit::Node(b, "SystemAll" + std::to_string(tree), {-200, -40}, {760, 480});
  for (int n = 0; n < SystemTalent::kTreeSizes[static_cast<size_t>(tree)]; ++n) {
    // Column is n % 5 and row is n / 5, with y falling from row to row. Node 7 is column 2 of row
    // 1, which puts it at (0, 40).
    const Vector2 pos{-300.0f + 150.0f * static_cast<float>(n % 5), 170.0f - 130.0f * static_cast<float>(n / 5)};
    const std::string suffix = SystemTalent::Suffix(tree, n);
    gk::Button* btn = UiKit::ImageButton(page, "Talent" + suffix, "IconTalent/IconTalent" + suffix, pos, {110, 110}, {});
    auto* node = btn->gameObject()->AddComponent<TalentController>();
    node->typetalent = tree;
    node->idtalent = n;
    // Only condition1 is filled in; condition2 keeps its default of -1, which CanBuy skips.
    node->condition1 = SystemTalent::Prerequisite(tree, n);
    node->imgTalent = btn->gameObject()->GetComponent<gk::Image>();
    // Its name across the foot of its picture, so a player chooses by name.
    gk::Image* plate = UiKit::Panel(btn->gameObject(), "NamePlate", {0, -36}, {110, 38}, {0, 0, 0, 0.55f});
    // The plate lies over the button, so it must not catch the taps meant for the node beneath it.
    plate->raycastTarget = false;
    gk::Text* name = UiKit::TermLabel(plate->gameObject(), "TextName", Names::TalentTerm(tree, n), {0, 0}, {106, 38}, 16);
    // Long names shrink from size 16 down to 10 to fit the narrow plate.
    name->resizeTextForBestFit = true;
    name->resizeTextMaxSize = 16;
    name->resizeTextMinSize = 10;
    node->systemTalent = s;
    btn->onClick.AddListener(gk::Bind(node, &TalentController::OnclickMySefl));
  }
  // SystemTalent::OnclickBtnAll indexes pages by tree number, so the page has to go in its own
  // tree's slot.
  s->systemAll[static_cast<size_t>(tree)] = page;
}

void BuildBoard(SystemTalent* s, GameObject* root) {
  GameObject* i = UiKit::Board(root, "Info", {0, 0}, {560, 440});
  s->imgTalent = UiKit::Picture(i, "ImgTalent", "IconTalent/IconTalent0_0", {-170, 120}, {140, 140});
  s->textNameTalent = UiKit::Label(i, "TextName", "", {90, 150}, {340, 50}, 30);
  s->textDesTalent = UiKit::Label(i, "TextDes", "", {0, -10}, {500, 140}, 22, gk::TextAnchor::UpperLeft);
  GameObject* req = UiKit::Node(i, "RequiredUpgrade", {-120, -150}, {220, 50});
  UiKit::Picture(req, "IconPoint", "IconMaterial/pointTalent", {-70, 0}, {44, 44});
  s->textPointRequired = UiKit::Label(req, "TextPointRequired", "", {30, 0}, {140, 44}, 26, gk::TextAnchor::MiddleLeft);
  s->requiredUpgrade = req;
  s->btnUpgrade = UiKit::TextButton(i, "BtnUpgrade", "Talent/UI_Upgrade", {110, -150}, {190, 58},
                                    gk::Bind(s, &SystemTalent::OnclickUpgrade))
                      ->gameObject();
  UiKit::TextButton(i, "BtnCloseInfo", "UIText/UI_Close", {230, 190}, {100, 44}, gk::Bind(s, &SystemTalent::OnclickCloseInfo));
  // ShowInfo and OnclickCloseInfo switch this object on and off, and OnclickUpgrade takes its
  // active state as proof that the board is open.
  s->info = UiKit::Hidden(i);
}

void BuildSystemTalent(GameObject& r) {
  r.layer = 5;
  r.name = "systemTalent";
  gk::EnsureRect(&r)->Stretch();
  UiKit::Stretch(&r, "Shade")->AddComponent<gk::Image>()->color = UiKit::kShadeColor;
  auto* s = r.AddComponent<SystemTalent>();
  // The panel is placed far to the left, and SystemTalent::Start slides it in through s->board.
  gk::Image* panel = UiKit::Panel(&r, "Board", {-1500, -30}, {1240, 620}, UiKit::kPanelColor);
  s->board = panel->rectTransform();
  GameObject* b = panel->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_Talent", {0, 270}, {400, 50}, 34);
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Back", {540, 270}, {130, 50}, gk::Bind(s, &SystemTalent::OnclickClose));
  UiKit::Picture(b, "IconPoint", "IconMaterial/pointTalent", {380, 200}, {44, 44});
  s->textPointTalent = UiKit::Label(b, "TextPointTalent", "0", {470, 200}, {140, 44}, 28, gk::TextAnchor::MiddleLeft);
  for (int t = 0; t < SystemTalent::kTrees; ++t) {
    const std::string term = "Talent/Tree_" + std::to_string(t);
    // Tabs run down the right side in steps of 70: tree 0 is at y 120 and tree 4 at y -160.
    const Vector2 pos{480, 120.0f - 70.0f * static_cast<float>(t)};
    // The lit and the dim button share one place, and OnclickBtnAll shows just one of them. The
    // lit one gets no handler, since its page is already open.
    gk::Button* on = UiKit::TextButton(b, "BtnOn" + std::to_string(t), term, pos, {200, 60}, {});
    on->gameObject()->GetComponent<gk::Image>()->color = gk::Color::white();
    gk::Button* off = UiKit::TextButton(b, "BtnOff" + std::to_string(t), term, pos, {200, 60}, gk::Bind(s, &SystemTalent::OnclickBtnAll, t));
    off->gameObject()->GetComponent<gk::Image>()->color = {0.6f, 0.6f, 0.6f, 1};
    s->btnOn[static_cast<size_t>(t)] = on->gameObject();
    s->btnOFF[static_cast<size_t>(t)] = off->gameObject();
    BuildPage(s, b, t);
  }
  // The info board hangs under the root, not the sliding panel, and is built last so that it draws
  // over the panel.
  BuildBoard(s, &r);
}

}  // namespace

void TalentTemplates::Register() {
  gk::Templates::RegisterAll({{TalentPaths::kSystemTalent, BuildSystemTalent}});
}
