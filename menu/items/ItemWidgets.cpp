/*
 * Builds the scrolling grid page and the two detail panels the item screens share. Each builder
 * creates its nodes through UiKit, adds the component that runs them and stores the widgets in
 * that component's fields, so the caller gets a wired object back. Panel rows are placed downward
 * from half the panel's height, and both panels are left inactive until a screen shows them.
 */
#include "menu/items/ItemWidgets.h"

#include "menu/items/BagCells.h"
#include "menu/items/DetailItemController.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

namespace {
gk::Text* Line(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size, int font = 22) {
  return UiKit::Label(parent, name, "", pos, size, font, gk::TextAnchor::MiddleLeft);
}
}  // namespace

// The nesting is page, View, Content: View clips and scrolls, Content holds the cells. Callers add
// cells to the returned Content and must go up two parents to hide or show the whole page.
gk::GameObject* ItemWidgets::GridPage(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                                      int columns) {
  gk::GameObject* page = UiKit::Node(parent, name, pos, size);
  gk::GameObject* view = UiKit::Node(page, "View", {0, 0}, size);
  view->AddComponent<gk::RectMask2D>();
  auto* scroll = view->AddComponent<gk::ScrollRect>();
  scroll->horizontal = false;
  gk::GameObject* content = UiKit::Node(view, "Content", {0, 0}, size);
  auto* rt = gk::EnsureRect(content);
  // Anchors and pivot sit on the top edge, so when CellGrid changes the content's height it grows
  // downward and the first row stays at the top.
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({0, 0});
  auto* grid = content->AddComponent<CellGrid>();
  grid->columns = columns;
  // Cells are square and share the full width: a page 550 wide with 5 columns gets cells of 110.
  // The column count divides the width, so it must be above zero.
  grid->cell = {size.x / static_cast<float>(columns), size.x / static_cast<float>(columns)};
  scroll->content = rt;
  return content;
}

DetailItemController* ItemWidgets::DetailPanel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos,
                                               gk::Vector2 size) {
  gk::GameObject* p = UiKit::Panel(parent, name, pos, size, UiKit::kInnerColor)->gameObject();
  auto* d = p->AddComponent<DetailItemController>();
  d->board = p;
  const float top = size.y / 2;
  d->imageFrameItem = UiKit::Picture(p, "Frame", "UI/frameItem0", {-120, top - 80}, {104, 104});
  d->imageItem = UiKit::Picture(p, "Icon", "IconItem/itemPic10000", {-120, top - 80}, {96, 96});
  d->imgAwake = UiKit::Picture(p, "ImgAwake", "UI/markAwake", {-80, top - 40}, {28, 28})->gameObject();
  d->imgAwake->SetActive(false);
  d->nameItem = Line(p, "TextName", {60, top - 55}, {250, 40}, 26);
  d->textLevelRequiedInfo = Line(p, "TextRequired", {60, top - 100}, {250, 30}, 20);
  const char* main[3] = {"TextCs1", "TextCs2", "TextCs3"};
  gk::Ref<gk::Text>* mains[3] = {&d->textCs1, &d->textCs2, &d->textCs3};
  // Rows are 34 apart, at 160, 194 and 228 below the top; the sub-stat rows start at 270, so a
  // fourth main line at 262 would run into them.
  for (int k = 0; k < 3; ++k) *mains[k] = Line(p, main[k], {0, top - 160 - 34.0f * static_cast<float>(k)}, {360, 30});
  const char* sub[3] = {"TextSubStat", "TextSubStat2", "TextSubStat3"};
  gk::Ref<gk::Text>* subs[3] = {&d->textSubStat, &d->textSubStat2, &d->textSubStat3};
  for (int k = 0; k < 3; ++k) {
    *subs[k] = Line(p, sub[k], {0, top - 270 - 34.0f * static_cast<float>(k)}, {360, 30}, 20);
    (*subs[k])->color = {0.55f, 0.85f, 1, 1};
  }
  // The second and third sub-stat lines start hidden, while the first stays active within the
  // hidden panel.
  d->textSubStat2->gameObject()->SetActive(false);
  d->textSubStat3->gameObject()->SetActive(false);
  p->SetActive(false);
  return d;
}

DetailMaterialController* ItemWidgets::MaterialPanel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos,
                                                     gk::Vector2 size) {
  gk::GameObject* p = UiKit::Panel(parent, name, pos, size, UiKit::kInnerColor)->gameObject();
  auto* d = p->AddComponent<DetailMaterialController>();
  const float top = size.y / 2;
  d->imgMaterial = UiKit::Picture(p, "Icon", "IconMaterial/materialClass0", {0, top - 110}, {120, 120});
  d->imgLa = UiKit::Picture(p, "ImgLa", "UI/markLa", {50, top - 60}, {30, 30})->gameObject();
  d->imgLa->SetActive(false);
  // Name and description are 40 narrower than the panel, which leaves a margin of 20 on either
  // side.
  d->textName = UiKit::Label(p, "TextName", "", {0, top - 210}, {size.x - 40, 40}, 26);
  d->textDes = UiKit::Label(p, "TextDes", "", {0, top - 330}, {size.x - 40, 180}, 20, gk::TextAnchor::UpperLeft);
  p->SetActive(false);
  return d;
}
