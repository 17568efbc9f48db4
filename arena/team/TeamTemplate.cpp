/*
 * Creates the editor's object tree in code and stores each piece in the matching reference of
 * SelectMyTeam, which later works through those references alone. BuildSelectMyTeam() adds the
 * panel component first, since the helpers bind its click handlers and fill its arrays. Siblings
 * are drawn in the order they are created, so the cards come after the grid cells and the drag
 * icon comes last. Cards, captions and team tabs start blank or neutral; SelectMyTeam::Start()
 * gives them their content.
 */
#include "arena/team/TeamTemplate.h"

#include <string>

#include "arena/lobby/SystemArena.h"
#include "arena/service/ArenaSnapshot.h"
#include "arena/team/ButtonHeroesArena.h"
#include "arena/team/CardHeroesBattle.h"
#include "arena/team/IndexController.h"
#include "arena/team/SelectMyTeam.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kCell{0.06f, 0.07f, 0.12f, 1};
const Color kCard{0.24f, 0.28f, 0.40f, 1};
const Color kButton{0.20f, 0.24f, 0.34f, 1};
const Color kTabOn{0.93f, 0.72f, 0.25f, 1};
const Color kTabOff{0.30f, 0.33f, 0.42f, 1};
constexpr float kCellSize = 110;
// A step of 120 with cells of 110 leaves a gap of 10 between neighbours.
constexpr float kCellStep = 120;
constexpr Vector2 kGrid{-330, -100};
// The largest class has seven heroes (ids 25 to 31), so two rows are enough. A full row needs 10 +
// 5 * 104 + 4 * 16 = 594 of its 600 units.
constexpr int kButtonsPerRow = 5;
// The first arena hero id of each class tab, and one past its last.
constexpr int kClassFirst[SelectMyTeam::kClasses + 1] = {0, 5, 10, 15, 20, 25, 32};

// A hero picture and a star row on a draggable face; only the face takes touches.
void Face(GameObject* face, DragHero* drag, SelectMyTeam* panel, gk::Image** picture) {
  drag->selectMyTeam = panel;
  // A card still has id -1 here and borrows the picture of hero 0, which keeps the icon lookup in
  // range. A hero button must have its id set before this call or it would get that picture too.
  gk::Image* img = UiKit::Picture(face, "Icon", ArenaSnapshot::HeroIcon(drag->id >= 0 ? drag->id : 0), {0, 6}, {88, 88});
  img->raycastTarget = false;
  img->preserveAspect = true;
  GameObject* stars = UiKit::Node(face, "ContentStar", {0, -40}, {110, 22});
  auto* row = stars->AddComponent<gk::HorizontalLayoutGroup>();
  row->childAlignment = gk::TextAnchor::MiddleCenter;
  row->spacing = 1;
  drag->contentStar = stars;
  // Only cards ask for the picture, to keep it as their imgIcon; the buttons pass nullptr.
  if (picture != nullptr) *picture = img;
}

void TeamTabs(GameObject* parent, SelectMyTeam* s) {
  GameObject* tabs = UiKit::Node(parent, "TeamTabs", {-330, 130}, {420, 56});
  auto* row = tabs->AddComponent<gk::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = gk::TextAnchor::MiddleCenter;
  s->horizontalLayoutGroup = row;
  for (int i = 0; i < SelectMyTeam::kTeams; ++i) {
    // All three tabs start at the narrow width; selecting one widens it.
    GameObject* tab = UiKit::Node(tabs, "Tab" + std::to_string(i), {0, 0}, {SelectMyTeam::kTabOffWidth, 56});
    s->sizeRectTeam[i] = UiKit::Rect(tab);
    // Each tab holds two faces on top of each other with the same click handler. Selecting a team
    // shows one and hides the other.
    for (int look = 0; look < 2; ++look) {
      gk::Image* face = UiKit::Panel(tab, look == 0 ? "BtnOn" : "BtnOff", {0, 0}, {100, 56}, look == 0 ? kTabOn : kTabOff);
      // The face takes its size from the tab, so it follows when the tab changes between 107 and
      // 136.
      face->rectTransform()->Stretch();
      face->gameObject()->AddComponent<gk::Button>()->onClick.AddListener(gk::Bind(s, &SelectMyTeam::OnclickBtnAllTeam, i));
      gk::Text* caption = UiKit::Label(face->gameObject(), "Text", "", {0, 0}, {100, 50}, 22);
      caption->rectTransform()->Stretch();
      (look == 0 ? s->textTeamOn[i] : s->textTeamOFF[i]) = caption;
      (look == 0 ? s->btnOnTeam[i] : s->btnOFFTeam[i]) = face->gameObject();
    }
  }
}

void Grid(GameObject* parent, SelectMyTeam* s) {
  GameObject* grid = UiKit::Node(parent, "Grid", kGrid, {3 * kCellStep, 3 * kCellStep});
  // The cards have a parent of their own, so every card is drawn over every cell, and a cell
  // remains as a drop target while its card is hidden.
  GameObject* cards = UiKit::Node(parent, "Cards", kGrid, {3 * kCellStep, 3 * kCellStep});
  for (int slot = 0; slot < SelectMyTeam::kSlots; ++slot) {
    // The remainder gives the column and the quotient the row, both centred on the grid. Slot 0
    // lies at (-120, 120), slot 5 at (120, 0) and slot 8 at (120, -120).
    const Vector2 at{kCellStep * static_cast<float>(slot % 3 - 1), kCellStep * static_cast<float>(1 - slot / 3)};
    gk::Image* cell = UiKit::Panel(grid, "Cell" + std::to_string(slot), at, {kCellSize, kCellSize}, kCell);
    cell->gameObject()->tag = IndexController::kTag;
    cell->gameObject()->AddComponent<IndexController>()->index = slot;

    gk::Image* face = UiKit::Panel(cards, "Card" + std::to_string(slot), at, {kCellSize - 6, kCellSize - 6}, kCard);
    auto* card = face->gameObject()->AddComponent<CardHeroesBattle>();
    card->index = slot;
    gk::Image* picture = nullptr;
    Face(face->gameObject(), card, s, &picture);
    card->imgIcon = picture;
    s->cardHeroesBattle[slot] = card;
    // Hidden until SetPosBattleArena() finds a hero for the slot.
    face->gameObject()->SetActive(false);
  }
}

void Classes(GameObject* parent, SelectMyTeam* s) {
  GameObject* tabs = UiKit::Node(parent, "ClassTabs", {260, 130}, {620, 64});
  for (int c = 0; c < SelectMyTeam::kClasses; ++c) {
    gk::Button* tab = UiKit::ImageButton(tabs, "BtnClass" + std::to_string(c), ArenaSnapshot::HeroIcon(kClassFirst[c]),
                                         {-260 + 104.0f * static_cast<float>(c), 0}, {92, 64},
                                         gk::Bind(s, &SelectMyTeam::OnclickBtnAllClass, c));
    gk::Image* img = tab->GetComponent<gk::Image>();
    img->preserveAspect = true;
    img->color = c == 0 ? Color(1, 1, 1, 1) : Color(0.7f, 0.7f, 0.7f, 1);
    // The opening selects a team but no class, so the first class tab has to be built as already
    // selected: full colour, no touches, and its panel shown below.
    img->raycastTarget = c != 0;
    s->imgButtonClass[c] = img;

    GameObject* panel = UiKit::Panel(parent, "Class" + std::to_string(c), {260, -60}, {620, 270}, UiKit::kInnerColor)->gameObject();
    s->systemAllClass[c] = panel;
    // Rows pack their shown buttons to the left: a hero in a team leaves no gap.
    GameObject* rows[2] = {};
    for (int r = 0; r < 2; ++r) {
      rows[r] = UiKit::Node(panel, "Row" + std::to_string(r), {0, 60 - 125.0f * static_cast<float>(r)}, {600, 112});
      auto* row = rows[r]->AddComponent<gk::HorizontalLayoutGroup>();
      row->spacing = 16;
      row->padding.left = 10;
      row->childAlignment = gk::TextAnchor::MiddleLeft;
    }
    for (int id = kClassFirst[c]; id < kClassFirst[c + 1]; ++id) {
      // The position within the class picks the row: id 28 has k = 3 and goes to row 0, id 30 has
      // k = 5 and starts row 1.
      const int k = id - kClassFirst[c];
      gk::Image* face = UiKit::Panel(rows[k / kButtonsPerRow], "Hero" + std::to_string(id), {0, 0}, {104, 112}, kButton);
      auto* button = face->gameObject()->AddComponent<ButtonHeroesArena>();
      button->id = id;
      Face(face->gameObject(), button, s, nullptr);
      s->buttonHeroArena[id] = button;
    }
    panel->SetActive(c == 0);
  }
}

}  // namespace

SelectMyTeam* BuildSelectMyTeam(GameObject* view, SystemArena* lobby) {
  GameObject* root = UiKit::Stretch(view, "SelectMyTeam");
  auto* s = root->AddComponent<SelectMyTeam>();
  s->systemArena = lobby;
  TeamTabs(root, s);
  Grid(root, s);
  Classes(root, s);
  gk::Image* icon = UiKit::Picture(root, "ImgIcon", ArenaSnapshot::HeroIcon(0), {0, 0}, {96, 96});
  // The icon lies under the finger during a drag, so it must not catch touches meant for what is
  // beneath it.
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  icon->gameObject()->SetActive(false);
  s->imgIcon = icon;
  return s;
}
