/*
 * Builds the widget tree of the dragon cave screen in code and registers it under its path.
 * BuildSystemDragonCave creates the controller first, then passes it to four helpers, which store
 * the widgets in its fields and bind the buttons to its methods. The dragon list and info area sit
 * on the sliding board, while the skill and feeding boards hang on the root. The feeding board
 * carries a controller of its own, linked with the cave's in both directions. Texts created empty
 * here are left for the controllers to fill.
 */
#include "menu/dragons/DragonTemplates.h"

#include <string>

#include "menu/dragons/SystemDragonCave.h"
#include "menu/items/ItemWidgets.h"
#include "menu/smith/SmithPaths.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/stats/SetDataDragon.h"
#include "state/ui/UiKit.h"

namespace {

using gk::GameObject;
using gk::Vector2;

// The argument is worked out as an int before the conversion, so F(j / 2) drops the remainder and
// gives 0, 0, 1, 1 for j from 0 to 3.
float F(int v) { return static_cast<float>(v); }

// A bar that grows sideways through fillAmount, from 0 for empty to 1 for full. It starts empty
// and lets clicks pass, as it is display only.
gk::Image* Bar(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, gk::Color color) {
  gk::Image* img = UiKit::Panel(parent, name, pos, size, color);
  img->type = gk::ImageType::Filled;
  img->fillMethod = gk::FillMethod::Horizontal;
  img->fillAmount = 0;
  img->raycastTarget = false;
  return img;
}

void BuildList(SystemDragonCave* s, GameObject* b) {
  for (int t = 0; t < SystemDragonCave::kTypes; ++t) {
    // The buttons form one column, 105 apart: type 0 at y 190, type 1 at 85, type 2 at -20. Each
    // binds its own type number, which is also its index in posDragon.
    gk::Button* btn = UiKit::ImageButton(b, "BtnDragon" + std::to_string(t), "Dragon/iconDragon" + std::to_string(t),
                                         {-530, 190.0f - 105.0f * F(t)}, {130, 96},
                                         gk::Bind(s, &SystemDragonCave::ShowInfoDragons, t));
    // The label lies over the button, so it must not catch the clicks meant for it.
    UiKit::ShrinkToFit(UiKit::TermLabel(btn->gameObject(), "TextName", "Dragon/Name_Dragon_" + std::to_string(t), {0, -36},
                                        {130, 26}, 18), 12)
        ->raycastTarget = false;
    s->posDragon[static_cast<size_t>(t)] = btn->gameObject();
  }
  // Needs the loop above to have run, since the marker starts as a child of the first dragon's
  // button. It is larger than the button (140 by 104 against 130 by 96), so with raycasts on it
  // would cover the whole click area.
  gk::Image* marker = UiKit::Picture(s->posDragon[0].Get(), "SelectDragon", "UI/markBattleDragon", {0, -4}, {140, 104});
  marker->raycastTarget = false;
  s->selectDragon = marker->gameObject();
}

void BuildInfo(SystemDragonCave* s, GameObject* b) {
  GameObject* i = UiKit::Node(b, "Info", {90, -20}, {1000, 560});
  s->info = UiKit::Hidden(i);
  s->textNameDragon = UiKit::Label(i, "TextName", "", {-250, 240}, {400, 70}, 26);
  GameObject* figure = UiKit::Node(i, "Skeleton", {-250, 40}, {320, 280});
  s->skeletonGraphic = figure->AddComponent<gk::SkeletonGraphic>();
  s->skeletonGraphic->startingAnimation = "idle";
  s->skeletonGraphic->startingLoop = true;
  s->skeletonGraphic->raycastTarget = false;
  // Stars run to the right in steps of 40: x is -330, -290, -250 and so on.
  for (int j = 0; j < SystemDragonCave::kStarImages; ++j)
    s->imgStars[static_cast<size_t>(j)] =
        UiKit::Picture(i, "Star" + std::to_string(j), "UI/starEmpty", {-330.0f + 40.0f * F(j), 195}, {34, 34});
  // The icon 0_0 is only a starting picture. The index j is the skill's slot here and in the
  // arrays of the skill board, so the two must keep the same order.
  for (int j = 0; j < SystemDragonCave::kMaxSkills; ++j)
    s->imgSkill[static_cast<size_t>(j)] = UiKit::Picture(i, "ImgSkill" + std::to_string(j), DragonPaths::kSkillIconPrefix + std::string("0_0"),
                                                         {-400.0f + 60.0f * F(j), -135}, {52, 52});
  UiKit::TextButton(i, "BtnSkills", "Dragon/UI_Skills", {-250, -200}, {180, 50}, gk::Bind(s, &SystemDragonCave::OnclickSkillDragon));
  // Background, bar and text share one position and size; change all three together.
  UiKit::Panel(i, "BgExp", {-250, -255}, {340, 26}, {0.05f, 0.05f, 0.08f, 1})->raycastTarget = false;
  s->clipExpLevel = Bar(i, "ClipExp", {-250, -255}, {340, 26}, {0.3f, 0.75f, 0.95f, 1});
  s->textExpLevel = UiKit::Label(i, "TextExp", "", {-250, -255}, {340, 26}, 20);

  // The order here fixes the meaning of textStat: index 0 is attack, 1 health, 2 range and 3
  // attack speed. The rows stand 44 apart, at y 220, 176, 132 and 88.
  const char* stats[4] = {"Dragon/Stat_Attack", "Dragon/Stat_Health", "Dragon/Stat_Range", "Dragon/Stat_AttackSpeed"};
  for (int k = 0; k < 4; ++k) {
    const float y = 220.0f - 44.0f * F(k);
    UiKit::TermLabel(i, "LabelStat" + std::to_string(k), stats[k], {120, y}, {220, 36}, 22, gk::TextAnchor::MiddleLeft);
    s->textStat[static_cast<size_t>(k)] = UiKit::Label(i, "TextStat" + std::to_string(k), "", {330, y}, {180, 36}, 22,
                                                       gk::TextAnchor::MiddleLeft);
  }
  // The order sets the price slots: egg, craft stone, skill book, coin. It has to agree with the
  // code that fills textPriceMaterial and materialAwake. If kPrices grows without a new entry
  // here, the added slot gets an empty icon path.
  const std::string icons[SystemDragonCave::kPrices] = {DragonPaths::kEggIconPrefix + std::string("0"), SmithPaths::kStoneCraft,
                                                        "IconMaterial/bookSkill", "IconMaterial/coin"};
  for (int k = 0; k < SystemDragonCave::kPrices; ++k) {
    const auto n = static_cast<size_t>(k);
    GameObject* slot = UiKit::Node(i, "Price" + std::to_string(k), {80.0f + 110.0f * F(k), -10}, {100, 110});
    gk::Image* icon = UiKit::Picture(slot, "Icon", icons[n], {0, 15}, {70, 70});
    // Only the egg icon is handed to the controller; the other three slots pass on just their
    // price text and the slot itself.
    if (k == 0) s->imgEgg = icon;
    s->textPriceMaterial[n] = UiKit::Label(slot, "TextPrice", "", {0, -42}, {110, 28}, 20);
    s->materialAwake[n] = slot;
  }
  // The button gets no caption of its own; its wording goes into the separate label textAwake,
  // which the controller can change.
  gk::Button* awake = UiKit::TextButton(i, "BtnAwake", "", {140, -140}, {180, 60}, gk::Bind(s, &SystemDragonCave::OnclickAwake));
  s->textAwake = UiKit::Label(awake->gameObject(), "TextAwake", "", {0, 0}, {176, 56}, 22);
  UiKit::TextButton(i, "BtnEat", "Dragon/UI_Feed", {340, -140}, {180, 60}, gk::Bind(s, &SystemDragonCave::OnclickEatMaterial));
  s->btnSelect = UiKit::TextButton(i, "BtnSelect", "Dragon/UI_Select", {240, -225}, {220, 60},
                                   gk::Bind(s, &SystemDragonCave::OnclickSelect))
                     ->gameObject();
}

void BuildSkillBoard(SystemDragonCave* s, GameObject* root) {
  GameObject* q = UiKit::Board(root, "BoardSkills", {0, 0}, {900, 560});
  UiKit::TermLabel(q, "Title", "Dragon/UI_Skills", {0, 245}, {400, 46}, 30);
  UiKit::TextButton(q, "BtnClose", "UIText/UI_Close", {390, 245}, {100, 46}, gk::Bind(s, &SystemDragonCave::OnclickCloseSkillDragon));
  for (int j = 0; j < SystemDragonCave::kMaxSkills; ++j) {
    const auto k = static_cast<size_t>(j);
    // Two columns, filled row by row: j % 2 picks the column and j / 2 the row. Skill 3 lands at x
    // -220 + 440 = 220 and y 140 - 150 = -10.
    GameObject* e = UiKit::Node(q, "Skill" + std::to_string(j), {-220.0f + 440.0f * F(j % 2), 140.0f - 150.0f * F(j / 2)}, {420, 140});
    s->imgSkillBig[k] = UiKit::Picture(e, "Icon", DragonPaths::kSkillIconPrefix + std::string("0_0"), {-160, 0}, {90, 90});
    s->textNameSkill[k] = UiKit::Label(e, "TextName", "", {60, 45}, {300, 34}, 22, gk::TextAnchor::MiddleLeft);
    s->textDesSkill[k] = UiKit::Label(e, "TextDes", "", {60, -15}, {300, 90}, 17, gk::TextAnchor::UpperLeft);
    // The lock has the icon's exact place and size, so it covers the icon while shown; move both
    // together.
    s->lockSkills[k] = UiKit::Picture(e, "Lock", "UI/markLock", {-160, 0}, {90, 90})->gameObject();
    s->allSkills[k] = e;
  }
  s->boardSkills = UiKit::Hidden(q);
}

void BuildFeeding(SystemDragonCave* s, GameObject* root) {
  GameObject* q = UiKit::Board(root, "EatMaterial", {0, -20}, {1000, 560});
  // The component sits on the feeding board itself, and the buttons below bind to it rather than
  // to the cave controller.
  auto* eat = q->AddComponent<EatMaterialDragon>();
  eat->systemDragonCave = s;
  UiKit::TermLabel(q, "Title", "Dragon/UI_Feed", {-200, 245}, {400, 46}, 30);
  UiKit::TextButton(q, "BtnBack", "UIText/UI_Back", {420, 245}, {120, 46}, gk::Bind(eat, &EatMaterialDragon::OnclickBack));
  eat->contentMaterial = ItemWidgets::GridPage(q, "Page", {-220, -30}, {520, 440}, 5);
  eat->detailMaterial = ItemWidgets::MaterialPanel(q, "DetailMaterial", {290, 60}, {380, 320});
  UiKit::TextButton(q, "BtnMinus", "Dragon/UI_Minus", {190, -150}, {60, 50}, gk::Bind(eat, &EatMaterialDragon::OnclickMinusNumber));
  eat->textCountMaterial = UiKit::Label(q, "TextCount", "0", {290, -150}, {120, 44}, 24);
  UiKit::TextButton(q, "BtnAdd", "Dragon/UI_Plus", {390, -150}, {60, 50}, gk::Bind(eat, &EatMaterialDragon::OnclickAddNumber));
  UiKit::TermLabel(q, "LabelExp", "Dragon/UI_Exp", {220, -200}, {120, 36}, 20);
  eat->textPointExp = UiKit::Label(q, "TextExp", "0", {340, -200}, {140, 36}, 22);
  UiKit::TextButton(q, "BtnLevelUp", "Dragon/UI_LevelUp", {290, -250}, {220, 50}, gk::Bind(eat, &EatMaterialDragon::OnclickLevelUp));
  s->eatMaterialDragon = eat;
  // Switched off last, once all widgets and links are in place, so the screen opens without the
  // feeding board.
  q->SetActive(false);
}

void BuildSystemDragonCave(GameObject& r) {
  r.layer = 5;
  r.name = "systemDragonCave";
  gk::EnsureRect(&r)->Stretch();
  UiKit::Stretch(&r, "Shade")->AddComponent<gk::Image>()->color = UiKit::kShadeColor;
  // Must exist before the helpers run, as they write to its fields and bind buttons to it.
  auto* s = r.AddComponent<SystemDragonCave>();
  s->setDataDragon = r.AddComponent<SetDataDragon>();
  // The board starts far to the left at x -1500, and its rect is kept in s->board for moving it.
  // The list and info area are its children and travel with it.
  gk::Image* board = UiKit::Panel(&r, "Board", {-1500, -20}, {1240, 640}, UiKit::kPanelColor);
  s->board = board->rectTransform();
  GameObject* b = board->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_DragonCave", {0, 285}, {400, 50}, 34);
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Back", {540, 285}, {130, 50}, gk::Bind(s, &SystemDragonCave::OnclickClose));
  BuildList(s, b);
  BuildInfo(s, b);
  // Built on the root, not on the board, so these two keep their own positions when the board
  // moves.
  BuildSkillBoard(s, &r);
  BuildFeeding(s, &r);
}

}  // namespace

// Pairs the path with the builder function. This has to run before the cave is created by path,
// and a further template needs its own pair in the list.
void DragonTemplates::Register() {
  gk::Templates::RegisterAll({{DragonPaths::kSystemDragonCave, BuildSystemDragonCave}});
}
