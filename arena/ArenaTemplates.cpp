/*
 * Builds the arena's lobby, ranking, history and season reward screens in code and registers them
 * with the result boards and two scenes. Each lobby or pop-up builder adds the screen's component
 * to the root it receives, creates the widgets under a board and stores in the component the ones
 * it has to reach later. Buttons are bound to the component's handlers, so the component must
 * exist before they are made. Texts created empty or as "0" are placeholders. Register() hands the
 * builders over by path or scene name.
 */
#include "arena/ArenaTemplates.h"

#include <string>

#include "arena/bots/AddBotArenaToServer.h"
#include "arena/lobby/ArenaPaths.h"
#include "arena/lobby/BonusArena.h"
#include "arena/lobby/SystemArena.h"
#include "arena/lobby/SystemHistory.h"
#include "arena/lobby/SystemTopRank.h"
#include "arena/scene/ArenaLayout.h"
#include "arena/scene/UIArena.h"
#include "arena/team/TeamTemplate.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kBoard{0.09f, 0.11f, 0.18f, 0.97f};
const Color kRow{0.14f, 0.17f, 0.26f, 1.0f};
// Shared by the ranking and the history, whose rows are placed by RowY; a change here has to be
// checked against the space above their Close buttons.
constexpr int kBoardRows = 10;

// A caption and the number beside it.
gk::Text* Stat(GameObject* parent, const std::string& name, const char* term, Vector2 pos) {
  // Returns the number's label and not the panel, so the caller can keep it directly as the field
  // to update. In the 280 wide panel the caption covers -135..15 and the number 15..135, so the
  // two meet without overlapping.
  GameObject* bg = UiKit::Panel(parent, name, pos, {280, 48}, kRow)->gameObject();
  UiKit::TermLabel(bg, "Caption", term, {-60, 0}, {150, 44}, 24, gk::TextAnchor::MiddleLeft);
  return UiKit::Label(bg, "Text", "0", {75, 0}, {120, 44}, 26, gk::TextAnchor::MiddleRight, UiKit::kGoldColor);
}

// [SECTION] The lobby

void BuildSystemArena(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, false);
  gk::EnsureRect(&root)->Stretch();
  root.name = "systemArena";
  auto* s = root.AddComponent<SystemArena>();
  // The board starts at kOutX, and its transform is kept so the component can move it. Everything
  // below is placed relative to the board and moves along with it, so new lobby widgets belong
  // under it and not under the frame.
  gk::Image* boardImage = UiKit::Panel(frame, "Board", {SystemArena::kOutX, 0}, {1240, 640}, kBoard);
  s->board = boardImage->rectTransform();
  GameObject* board = boardImage->gameObject();

  UiKit::TermLabel(board, "Title", "UIText/UI_Arena", {-480, 275}, {250, 56}, 38, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  s->imgAvatar = UiKit::Picture(board, "ImgAvatar", "ImageAvatar/head_icon0", {-340, 275}, {64, 64});
  s->textName = UiKit::Label(board, "TextName", "", {-170, 275}, {250, 50}, 28, gk::TextAnchor::MiddleLeft);
  s->textTimeSession = UiKit::Label(board, "TextTimeSession", "", {230, 275}, {480, 44}, 24);
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {545, 275}, {120, 54}, gk::Bind(s, &SystemArena::OnclickClose));
  s->textEnergy = Stat(board, "BgEnergy", "UIText/AUI_Energy", {-420, 200});
  s->textPoints = Stat(board, "BgPoints", "UIText/AUI_Points", {-120, 200});
  s->textRank = Stat(board, "BgRank", "UIText/AUI_Rank", {180, 200});

  // The battle view: the teams and the buttons.
  GameObject* battle = UiKit::Node(board, "SystemBattle", {0, 0}, {1240, 640});
  // The battle and team views are nodes of the same size and place on the board, so just one of
  // them should be active at a time. Both are kept in the component for switching.
  s->systemBattle = battle;
  // Lets one loop fill the three separate icon lists: t selects the row, its name label and its
  // list alike.
  std::vector<gk::Ref<gk::Image>>* icons[] = {&s->imgHeroesTeam1, &s->imgHeroesTeam2, &s->imgHeroesTeam3};
  for (size_t t = 0; t < 3; ++t) {
    // Rows lie at 95, -25 and -145; being 110 high on a step of 120, they leave a gap of 10.
    const float y = 95.0f - 120.0f * static_cast<float>(t);
    GameObject* row = UiKit::Panel(battle, "Team" + std::to_string(t + 1), {-130, y}, {860, 110}, kRow)->gameObject();
    s->textTeam[t] = UiKit::Label(row, "TextTeam", "", {-330, 0}, {180, 50}, 28);
    for (int k = 0; k < 5; ++k) {
      // The five icons run from x -160 to 280 in steps of 110. They are appended in that order, so
      // index k in the list is the k-th icon from the left. The picture given here is only a
      // starting image.
      gk::Image* icon = UiKit::Picture(row, "Hero" + std::to_string(k), "IconSoldier/Image0_0_2",
                                       {-160 + 110.0f * static_cast<float>(k), 0}, {96, 96});
      // The icons are display only and must not take pointer hits.
      icon->raycastTarget = false;
      icon->preserveAspect = true;
      icons[t]->push_back(icon);
    }
  }
  UiKit::TextButton(battle, "BtnBattle", "UIText/AUI_Battle", {460, 95}, {240, 90}, gk::Bind(s, &SystemArena::OnclickBattle));
  gk::Button* ad = UiKit::TextButton(battle, "BtnWatchBattle", "UIText/AUI_WatchBattle", {460, -5}, {240, 70},
                                     gk::Bind(s, &SystemArena::OnclickWatchAds));
  ad->GetComponent<gk::Image>()->color = Color(0.3f, 0.8f, 0.45f, 1);
  // Keeps the whole object and not the Button component, so that caption and background can be
  // shown or hidden together.
  s->btnWatchBattle = ad->gameObject();
  UiKit::TextButton(battle, "BtnMyTeam", "UIText/AUI_MyTeam", {460, -110}, {240, 64}, gk::Bind(s, &SystemArena::OnclickMyTeam));
  UiKit::TextButton(battle, "BtnTopRank", "UIText/AUI_Ranking", {-420, -260}, {240, 64}, gk::Bind(s, &SystemArena::OnclickTopRank));
  UiKit::TextButton(battle, "BtnHistory", "UIText/AUI_History", {-130, -260}, {240, 64}, gk::Bind(s, &SystemArena::OnclickHistory));
  UiKit::TextButton(battle, "BtnBonus", "UIText/AUI_SeasonReward", {160, -260}, {240, 64}, gk::Bind(s, &SystemArena::OnclickBonus));

  // The team view, where the team editor stands.
  GameObject* team = UiKit::Node(board, "SystemMyTeam", {0, 0}, {1240, 640});
  s->systemMyTeam = team;
  BuildSelectMyTeam(team, s);
  UiKit::TextButton(team, "BtnConfirmMyTeam", "UIText/UI_Confirm", {260, -255}, {240, 60},
                    gk::Bind(s, &SystemArena::OnclickConfirmMyTeam));
  // Hidden only after its content is complete, so the lobby starts on the battle view.
  team->SetActive(false);
}

// [SECTION] The ranking and the history

GameObject* PopupBoard(GameObject& root, const std::string& name, const char* title, Vector2 size) {
  // Common start of the three pop-ups: it names the root and returns the board, under which the
  // caller places its own widgets. The title follows the size: on a board 660 high it sits at y
  // 290, on one 600 high at 260, with 20 free at either side.
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = name;
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, size, kBoard)->gameObject();
  UiKit::TermLabel(board, "Title", title, {0, size.y / 2 - 40}, {size.x - 40, 56}, 34, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  return board;
}

// Centre of row i, counted from the top. Row 0 is at 225 and row 9 at -207; with a height of 44
// the last one ends at -229, clear of the Close button, whose top is at -262. An eleventh row, at
// -255, would run into it.
float RowY(int i) { return 225.0f - 48.0f * static_cast<float>(i); }

void BuildSystemTopRank(GameObject& root) {
  auto* s = root.AddComponent<SystemTopRank>();
  GameObject* board = PopupBoard(root, "systemTopRank", "UIText/AUI_Ranking", {720, 660});
  for (int i = 0; i < kBoardRows; ++i) {
    GameObject* row = UiKit::Panel(board, "Row" + std::to_string(i), {0, RowY(i)}, {660, 44}, kRow)->gameObject();
    auto* r = row->AddComponent<BoardRanking>();
    r->avatar = UiKit::Picture(row, "Avatar", "ImageAvatar/head_icon0", {-300, 0}, {40, 40});
    r->textName = UiKit::Label(row, "TextName", "", {-60, 0}, {420, 40}, 24, gk::TextAnchor::MiddleLeft);
    r->textPoints = UiKit::Label(row, "TextPoints", "", {250, 0}, {140, 40}, 24, gk::TextAnchor::MiddleRight, UiKit::kGoldColor);
    // The rows are appended from top to bottom, so index i in the list is the i-th line of the
    // board. Each row's own component holds its three widgets, which spares the screen from
    // looking them up by name.
    s->boardRanking.push_back(r);
  }
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -290}, {200, 56}, gk::Bind(s, &SystemTopRank::OnclickClose));
}

void BuildSystemHistory(GameObject& root) {
  auto* s = root.AddComponent<SystemHistory>();
  GameObject* board = PopupBoard(root, "systemHistory", "UIText/AUI_History", {720, 660});
  for (int i = 0; i < kBoardRows; ++i) {
    // Light rows: the point change is written in the dark win and loss colours.
    GameObject* row = UiKit::Panel(board, "Row" + std::to_string(i), {0, RowY(i)}, {660, 44}, Color(0.85f, 0.82f, 0.72f, 1))
                          ->gameObject();
    auto* r = row->AddComponent<BoardHistory>();
    r->avatar = UiKit::Picture(row, "Avatar", "ImageAvatar/head_icon0", {-300, 0}, {40, 40});
    r->textName = UiKit::Label(row, "TextName", "", {-90, 0}, {360, 40}, 24, gk::TextAnchor::MiddleLeft, Color(0.1f, 0.1f, 0.1f, 1));
    r->textPoints = UiKit::Label(row, "TextPoints", "", {170, 0}, {120, 40}, 26, gk::TextAnchor::MiddleRight);
    // The win and lose badges share the same place and are both created active, so filling a row
    // has to leave just one of them visible.
    gk::Image* win = UiKit::Panel(row, "Win", {285, 0}, {70, 34}, BoardHistory::kWinColor);
    UiKit::TermLabel(win->gameObject(), "Text", "UIText/AUI_Win", {0, 0}, {68, 32}, 20);
    gk::Image* lose = UiKit::Panel(row, "Lose", {285, 0}, {70, 34}, BoardHistory::kLoseColor);
    UiKit::TermLabel(lose->gameObject(), "Text", "UIText/AUI_Lose", {0, 0}, {68, 32}, 20);
    r->win = win->gameObject();
    r->lose = lose->gameObject();
    s->boardHistory.push_back(r);
  }
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -290}, {200, 56}, gk::Bind(s, &SystemHistory::OnclickClose));
}

// [SECTION] The season reward

void BuildBonusArena(GameObject& root) {
  auto* b = root.AddComponent<BonusArena>();
  GameObject* board = PopupBoard(root, "bonusArena", "UIText/AUI_SeasonReward", {640, 600});
  UiKit::TermLabel(board, "Caption", "UIText/AUI_LastRank", {-80, 200}, {300, 48}, 26, gk::TextAnchor::MiddleLeft);
  b->textRankReward = UiKit::Label(board, "TextRankReward", "--", {150, 200}, {140, 48}, 30, gk::TextAnchor::MiddleCenter,
                                   UiKit::kGoldColor);
  struct Line {
    const char* ranks;
    int rank;
  };
  // `rank` is the first rank of the range in the label and stands for the whole range: "11 - 50"
  // asks RewardFor(11). The labels are written by hand, so if the ranges in RewardFor change, this
  // table must change with them.
  const Line lines[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4 - 10", 4}, {"11 - 50", 11}, {"51+", 51}};
  float y = 130;
  for (const Line& l : lines) {
    // The amounts come from RewardFor and are not repeated here, so a change of the sums shows up
    // without touching this screen. They are read once, when the pop-up is built.
    const BonusArena::SeasonReward r = BonusArena::RewardFor(l.rank);
    GameObject* row = UiKit::Panel(board, std::string("Reward") + std::to_string(l.rank), {0, y}, {560, 42}, kRow)->gameObject();
    UiKit::Label(row, "Ranks", l.ranks, {-190, 0}, {160, 40}, 24);
    UiKit::Picture(row, "Gem", "IconMaterial/gem", {-40, 0}, {32, 32})->raycastTarget = false;
    UiKit::Label(row, "Gems", std::to_string(r.gems), {30, 0}, {90, 40}, 24, gk::TextAnchor::MiddleLeft);
    UiKit::Picture(row, "CoinPVP", "IconMaterial/coinPVP", {120, 0}, {32, 32})->raycastTarget = false;
    UiKit::Label(row, "Coins", std::to_string(r.coins), {190, 0}, {90, 40}, 24, gk::TextAnchor::MiddleLeft);
    // Six lines from 130 down in steps of 48 put the last one at -110, which leaves room above the
    // buttons, whose top is at -220.
    y -= 48;
  }
  b->buttonCollect =
      UiKit::TextButton(board, "BtnCollect", "UIText/AUI_Collect", {-120, -250}, {200, 60}, gk::Bind(b, &BonusArena::OnclickCollect))
          ->gameObject();
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {120, -250}, {200, 60}, gk::Bind(b, &BonusArena::OnclickClose));
}

}  // namespace

void ArenaTemplates::Register() {
  // The two result boards share one builder, told apart by its last argument: 1 for the win and 0
  // for the loss.
  gk::Templates::RegisterAll({
      {ArenaPaths::kSystemArena, BuildSystemArena},
      {ArenaPaths::kSystemTopRank, BuildSystemTopRank},
      {ArenaPaths::kSystemHistory, BuildSystemHistory},
      {ArenaPaths::kBonusArena, BuildBonusArena},
      {ArenaPaths::kSystemWinArena, [](GameObject& root) { ArenaLayout::BuildResult(root, 1); }},
      {ArenaPaths::kSystemLoseArena, [](GameObject& root) { ArenaLayout::BuildResult(root, 0); }},
  });
  gk::SceneManager::RegisterScene(ArenaPaths::kArenaScene, UIArena::Build);
  gk::SceneManager::RegisterScene(AddBotArenaToServer::kScene, AddBotArenaToServer::BuildScene);  // developer only
}
