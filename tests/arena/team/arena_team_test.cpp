// The arena team editor in the real lobby, dragged by injected touches at the widgets' places: place,
// move, swap and remove, the five-hero limit, the cross-team exclusion, the tabs, the star rows and
// the pictures, and the road from empty teams to the upload that carries them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "arena/service/ArenaSnapshot.h"
#include "arena/team/ButtonHeroesArena.h"
#include "arena/team/CardHeroesBattle.h"
#include "arena/team/SelectMyTeam.h"
#include "platform/input/Input.h"
#include "platform/ui/UI.h"
#include "tests/arena/arena_support.h"

namespace {

using namespace arenatest;
using V = std::vector<int>;

constexpr int kOff = -1;  // a drop away from the grid

std::string T(const char* term) { return gk::Localization::Get(term); }

class ArenaTeam : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // Every tier-2 hero unlocked, with 1 star.
    for (auto& h : DataController::ListHeroInfo)
      if (h->tier == 2) {
        h->isUnlock = 1;
        h->star = 1;
      }
  }

  // The lobby opened with empty teams: the editor shows at once, the board slid in.
  SelectMyTeam* OpenEditor() {
    for (int t = 0; t < 3; ++t) SelectMyTeam::Team(t) = V(9, -1);
    lobby = Open();
    if (lobby == nullptr) return nullptr;
    gk::Engine::StepSeconds(0.6f);
    gk::GameObject* go = lobby->systemMyTeam->transform().Find("SelectMyTeam")->gameObject();
    return go->GetComponent<SelectMyTeam>();
  }

  static gk::Vector2 At(gk::Component* c) {
    gk::UI::UpdateLayout();
    gk::Rect r = c->GetComponent<gk::RectTransform>()->worldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  gk::Vector2 Cell(int slot) const {
    return At(editor->transform().Find("Grid/Cell" + std::to_string(slot))->gameObject()->GetComponent<gk::RectTransform>());
  }
  // Off the grid, over the board's empty space left of it.
  gk::Vector2 Off() const {
    gk::Vector2 c = Cell(3);
    return {c.x - 130, c.y};
  }

  // A finger pressed on `from`, moved in two steps and released on `to`, with frames between.
  static void Drag(gk::Vector2 from, gk::Vector2 to) {
    gk::Input::PointerDown(from);
    Frames(1);
    gk::Input::PointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    Frames(1);
    gk::Input::PointerMove(to);
    Frames(1);
    gk::Input::PointerUp(to);
    Frames(1);
  }
  void DragButton(int id, int slot) {
    editor->OnclickBtnAllClass(id < 25 ? id / 5 : 5);
    Frames(1);
    Drag(At(editor->buttonHeroArena[id].Get()), slot == kOff ? Off() : Cell(slot));
  }
  void DragCard(int from, int slot) { Drag(At(editor->cardHeroesBattle[from].Get()), slot == kOff ? Off() : Cell(slot)); }
  bool Offered(int id) const { return editor->buttonHeroArena[id]->gameObject()->activeSelf(); }
  static void ClearToast() {
    if (gk::GameObject* t = GameManager::Noti.Get()) gk::Destroy(t);
    Frames(1);
  }

  SystemArena* lobby = nullptr;
  SelectMyTeam* editor = nullptr;
};

TEST_F(ArenaTeam, DragsPlaceMoveSwapAndRemoveWithinTheFiveHeroLimit) {
  editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  const V four{0, 1, 2, 3, -1, -1, -1, -1, -1};
  const V five{0, 1, 2, 3, 4, -1, -1, -1, -1};
  struct Case {
    const char* name;
    V before;
    bool card;   // drag the card of slot `from`, else the button of hero `from`
    int from;
    int to;      // a slot, or kOff
    V after;
    bool toast;  // the full-team toast
    std::vector<int> offered, withdrawn;
  };
  const Case cases[] = {
      {"a fifth hero is placed", four, false, 4, 5, {0, 1, 2, 3, -1, 4, -1, -1, -1}, false, {5}, {4}},
      {"a sixth is refused on an empty slot", five, false, 5, 6, five, true, {5}, {0, 4}},
      {"a sixth is refused on an occupied slot too", five, false, 5, 0, five, true, {5}, {0}},
      {"under five, a drop on a hero replaces it and offers it again", four, false, 6, 1, {0, 6, 2, 3, -1, -1, -1, -1, -1},
       false, {1}, {6}},
      {"a button dropped off the grid changes nothing", four, false, 7, kOff, four, false, {7}, {0}},
      {"a card on its own cell changes nothing", four, true, 2, 2, four, false, {}, {2}},
      {"a card on an empty cell moves there", four, true, 2, 8, {0, 1, -1, 3, -1, -1, -1, -1, 2}, false, {}, {2}},
      {"a card on a filled cell swaps", four, true, 0, 3, {3, 1, 2, 0, -1, -1, -1, -1, -1}, false, {}, {0, 3}},
      {"a card off the grid takes its hero out", five, true, 1, kOff, {0, -1, 2, 3, 4, -1, -1, -1, -1}, false, {1}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to `before`: every hero offered, then the team shown.
    for (int id = 0; id < 32; ++id) editor->buttonHeroArena[id]->gameObject()->SetActive(true);
    GameManager::idHeroesBattleArena1 = c.before;
    editor->OnclickBtnAllTeam(0);
    ClearToast();
    if (c.card)
      DragCard(c.from, c.to);
    else
      DragButton(c.from, c.to);
    EXPECT_EQ(GameManager::idHeroesBattleArena1, c.after);
    EXPECT_EQ(ToastText(), c.toast ? T(ArenaTerms::kFullTeam) : std::string());
    for (int id : c.offered) EXPECT_TRUE(Offered(id)) << "hero " << id << " offered";
    for (int id : c.withdrawn) EXPECT_FALSE(Offered(id)) << "hero " << id << " withdrawn";
    for (int s = 0; s < 9; ++s) {
      const bool shown = editor->cardHeroesBattle[s]->gameObject()->activeSelf();
      EXPECT_EQ(shown, c.after[s] != -1) << "card " << s;
      if (shown) EXPECT_EQ(editor->cardHeroesBattle[s]->id, c.after[s]) << "card " << s;
    }
    EXPECT_FALSE(editor->imgIcon->gameObject()->activeSelf());  // the release hides the drag icon
  }
}

TEST_F(ArenaTeam, AHeroInOneTeamIsOfferedInNoOtherUntilRemoved) {
  editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  editor->OnclickBtnAllTeam(1);
  DragButton(12, 4);
  EXPECT_EQ(GameManager::idHeroesBattleArena2[4], 12);
  for (int team : {0, 2}) {
    editor->OnclickBtnAllTeam(team);
    EXPECT_FALSE(Offered(12)) << "team " << team + 1;
    EXPECT_FALSE(editor->cardHeroesBattle[4]->gameObject()->activeSelf());
  }
  editor->OnclickBtnAllTeam(1);
  DragCard(4, kOff);
  EXPECT_EQ(GameManager::idHeroesBattleArena2, V(9, -1));
  editor->OnclickBtnAllTeam(2);
  EXPECT_TRUE(Offered(12));
  DragButton(12, 0);
  EXPECT_EQ(GameManager::idHeroesBattleArena3[0], 12);
  // Tabs: the selected one is wide and shows its selected look.
  for (int t = 0; t < 3; ++t) {
    EXPECT_FLOAT_EQ(editor->sizeRectTeam[t]->size().x, t == 2 ? 136 : 107) << t;
    EXPECT_EQ(editor->btnOnTeam[t]->activeSelf(), t == 2) << t;
    EXPECT_EQ(editor->btnOFFTeam[t]->activeSelf(), t != 2) << t;
    EXPECT_EQ(Text(editor->textTeamOn[t]), T(ArenaTerms::kTeam) + " " + std::to_string(t + 1));
  }
}

TEST_F(ArenaTeam, StarRowsAndPicturesFollowTheHero) {
  editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  CardHeroesBattle* card = editor->cardHeroesBattle[0].Get();
  card->gameObject()->SetActive(true);
  struct Case {
    int id, star, icons;
    const char* starSprite;
    const char* picture;
  };
  const Case cases[] = {
      {24, 3, 3, "UI/starYellow", "IconSoldier/Image4_4_2"},
      {25, 0, 0, "", "IconSoldier/ImageHero0"},
      {31, 7, 2, "UI/starBlue", "IconSoldier/ImageHero6"},
      {2, 5, 5, "UI/starYellow", "IconSoldier/Image0_2_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    int family = 0, kind = 0;
    ASSERT_TRUE(ArenaSnapshot::FamilyKind(c.id, &family, &kind));
    DataController::GetInfoHeroByType(family, kind, 2)->star = c.star;
    card->SetInfoFollowId(c.id);
    EXPECT_EQ(card->StarIcons(), c.icons);
    EXPECT_EQ(SpritePath(card->imgIcon.Get()), c.picture);
    if (c.icons > 0) {
      gk::Transform* row = &card->contentStar->transform();
      EXPECT_EQ(SpritePath(row->GetChild(row->childCount() - 1)->gameObject()->GetComponent<gk::Image>()), c.starSprite);
    }
    // The hero button builds the same row.
    ButtonHeroesArena* b = editor->buttonHeroArena[c.id].Get();
    b->infoHero = card->infoHero;
    b->SetStar();
    EXPECT_EQ(b->StarIcons(), c.icons);
  }
  // A card set to a locked hero hides; a locked hero's button is never offered.
  DataController::GetInfoHeroByType(1, 1, 2)->isUnlock = 0;
  card->SetInfoFollowId(6);
  EXPECT_FALSE(card->gameObject()->activeSelf());
  editor->buttonHeroArena[6]->SetInfoHero();
  EXPECT_FALSE(editor->buttonHeroArena[6]->Offered());
}

// The road: empty teams, three teams filled by dragging, Confirm pressed by a touch, and the upload
// carries the teams as they were built.
TEST_F(ArenaTeam, ThreeTeamsDraggedAndConfirmedGoOutInTheUpload) {
  editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(fake->requests().empty());
  const V want[3] = {{0, -1, -1, 5, -1, -1, -1, -1, 10},
                     {-1, 25, -1, -1, 31, -1, -1, -1, -1},
                     {15, 20, 24, -1, -1, -1, -1, -1, -1}};
  gk::Transform* tabs = editor->transform().Find("TeamTabs");
  for (int t = 0; t < 3; ++t) {
    gk::Input::Tap(At(tabs->Find("Tab" + std::to_string(t) + (t == 0 ? "/BtnOn" : "/BtnOff"))->gameObject()->GetComponent<gk::RectTransform>()));
    Frames(1);
    ASSERT_EQ(editor->teamBattleID, t);
    for (int s = 0; s < 9; ++s) {
      const int id = want[t][s];
      if (id == -1) continue;
      const int cls = id < 25 ? id / 5 : 5;
      gk::Input::Tap(At(editor->imgButtonClass[cls].Get()));
      Frames(1);
      Drag(At(editor->buttonHeroArena[id].Get()), Cell(s));
    }
  }
  for (int t = 0; t < 3; ++t) EXPECT_EQ(SelectMyTeam::Team(t), want[t]) << t;
  fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(5, 1000, 40)));
  gk::Input::Tap(At(lobby->systemMyTeam->transform().Find("BtnConfirmMyTeam")->gameObject()->GetComponent<gk::RectTransform>()));
  Frames(3);
  ASSERT_EQ(Sent(ArenaService::kUpload), 1);
  EXPECT_TRUE(Active(lobby->systemBattle));
  std::string userData;
  for (const auto& r : fake->requests())
    if (r.url.find(ArenaService::kUpload) != std::string::npos)
      for (const auto& f : r.form)
        if (f.name == "userData") userData = f.value;
  const auto json = nlohmann::json::parse(userData);
  EXPECT_EQ(json["idHeroesBattleArena1"].get<V>(), want[0]);
  EXPECT_EQ(json["idHeroesBattleArena2"].get<V>(), want[1]);
  EXPECT_EQ(json["idHeroesBattleArena3"].get<V>(), want[2]);
}

}  // namespace
