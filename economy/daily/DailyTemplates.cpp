// Layouts of the calendar (both cycles), the gift dialog and the continue offer.
#include "economy/daily/DailyReward.h"
#include "economy/daily/SystemGift.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;

const Color kBox{0.2f, 0.24f, 0.36f, 1};
const Color kGreen{0.5f, 0.9f, 0.5f, 1};

// The picture and amount a box shows (its plain grant).
const char* Icon(const DailyReward::Box& b) {
  using G = DailyReward::Grant;
  // Grants not listed here take the hero picture, so a new kind of grant shows that picture until
  // it gets a case of its own.
  switch (b.grant) {
    case G::Gems: return "IconMaterial/gem";
    case G::Coins: return "IconMaterial/coin";
    case G::LevelUp: return "IconMaterial/materialLevelUp";
    case G::ItemUpgrade: return "IconMaterial/materialUpgradeItem";
    case G::Books: return "IconMaterial/bookSkill";
    case G::Talent: return "IconMaterial/pointTalent";
    default: return "IconSoldier/ImageHero";
  }
}

}  // namespace

// One builder serves both cycles. The loop flag picks the root's name, the reward table and the
// collect handler, while the geometry is shared, so a change of layout reaches both calendars.
// What the component needs later is handed over through d's fields: the day labels, for example,
// are created empty here.
void DailyReward::BuildTemplate(GameObject& root, bool loop) {
  GameObject* frame = PopupTemplates::Root(root, false);
  gk::EnsureRect(&root)->Stretch();
  root.name = loop ? "dailyRewardLoop" : "dailyReward";
  auto* d = root.AddComponent<DailyReward>();
  // The board is built at the slide's outer x instead of the centre, as the starting point for
  // sliding in. Its children are placed relative to it and travel along.
  gk::Image* boardImage = UiKit::Panel(frame, "Board", {ScreenSlide::kOutX, -20}, {1240, 640}, UiKit::kPanelColor);
  d->board = boardImage->rectTransform();
  GameObject* board = boardImage->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_DailyReward", {0, 280}, {600, 56}, 38, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {520, 280}, {160, 56}, gk::Bind(d, &DailyReward::OnclickClose));
  const auto& table = loop ? kLaterCycle : kFirstCycle;
  for (int i = 0; i < kBoxes; ++i) {
    // Five boxes make a row, counted from the top left. Index 7 gives column 2 and row 1, so its
    // box sits at x = -480 + 480 = 0 and y = 175 - 130 = 45. Steps of 240 by 130 leave gaps of 20
    // and 12 between boxes of 220 by 118.
    const auto col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
    // The click handler captures d, i and loop by value, because it runs long after this loop's
    // variables are gone.
    gk::Button* b = UiKit::ImageButton(board, "Box" + std::to_string(i), "", {-480.0f + 240.0f * col, 175.0f - 130.0f * row},
                                       {220, 118}, [d, i, loop] { loop ? d->OnclickCollectLoop(i) : d->OnclickCollect(i); });
    GameObject* go = b->gameObject();
    auto* img = go->GetComponent<gk::Image>();
    img->color = gk::Color::white();
    // The face is 8 units smaller than the box each way, so a rim of 4 units of the box image
    // stays visible, and a colour set through boxBonus shows as a border. It takes no raycasts,
    // which leaves the box image as the tap target.
    UiKit::Panel(go, "Face", {0, 0}, {212, 110}, kBox)->raycastTarget = false;
    d->textDay[static_cast<size_t>(i)] = UiKit::Label(go, "TextDay", "", {0, 38}, {200, 30}, 22);
    const Box& box = table[static_cast<size_t>(i)];
    UiKit::Picture(go, "Icon", Icon(box), {-40, -14}, {56, 56})->raycastTarget = false;
    // An amount of 0 leaves the label empty, so such a box shows its icon without a number.
    UiKit::Label(go, "Amount", box.amount > 0 ? std::to_string(box.amount) : "", {40, -14}, {110, 40}, 26,
                 gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    gk::Text* tick = UiKit::Label(go, "Ticked", "\u2714", {0, 0}, {212, 110}, 64, gk::TextAnchor::MiddleCenter, kGreen);
    // The tick covers the whole face, so it must not take the taps meant for the box.
    tick->raycastTarget = false;
    d->ticked[static_cast<size_t>(i)] = tick->gameObject();
    d->boxBonus[static_cast<size_t>(i)] = img;
    d->boxButton[static_cast<size_t>(i)] = b;
  }
  // There is one mark for the whole calendar, a child of the board and not of a box, so it can be
  // moved to whichever box is current. It reaches 4 units past a box on each side and is mostly
  // transparent. Since it lies across a box, it takes no raycasts.
  gk::Image* mark = UiKit::Panel(board, "Selected", {0, 0}, {228, 126}, Color(1, 0.86f, 0.35f, 0.35f));
  mark->raycastTarget = false;
  d->selected = mark->gameObject();

  // The question hangs on the frame beside the board, so it stays centred whatever the board's
  // slide position. It starts hidden, and questionCollect is the handle for showing it.
  GameObject* question = UiKit::Board(frame, "QuestionCollect", {0, 0}, {620, 320});
  UiKit::TermLabel(question, "Text", "UIText/UI_DailyQuestion", {0, 70}, {560, 110}, 30);
  UiKit::TextButton(question, "BtnNormal", "UIText/UI_CollectNormal", {-150, -80}, {260, 76}, gk::Bind(d, &DailyReward::OnclickCollectNormal));
  UiKit::TextButton(question, "BtnDouble", "UIText/UI_CollectDouble", {150, -80}, {260, 76}, gk::Bind(d, &DailyReward::OnclickCollectDouble));
  question->SetActive(false);
  d->questionCollect = question;
}

// The hub layout fills textNumberGift and giftCollect but leaves textOffer empty, and the battle
// layout does the reverse. SystemGift checks these references before use, which is what lets one
// component serve both.
void SystemGift::BuildTemplate(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "systemGift";
  auto* s = root.AddComponent<SystemGift>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {1100, 620}, UiKit::kPanelColor)->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_Gift", {0, 265}, {600, 56}, 38, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::TextButton(board, "BtnCancel", "UIText/UI_Close", {440, 265}, {160, 56}, gk::Bind(s, &SystemGift::OnclickCancel));

  GameObject* gems = UiKit::Panel(board, "FreeGems", {0, 140}, {1040, 150}, UiKit::kInnerColor)->gameObject();
  UiKit::Picture(gems, "Icon", "IconMaterial/gem", {-430, 0}, {90, 90});
  // The 30 is fixed text and is not read from the code that pays the gems, so the two have to
  // change together.
  UiKit::Label(gems, "Amount", "30", {-340, 0}, {80, 60}, 34, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  gk::Text* gemsText = UiKit::TermLabel(gems, "Text", "UIText/UI_FreeGemsVideo", {-40, 25}, {480, 50}, 28);
  // Translations differ in length, so the text may shrink from size 28 down to 16 to fit its 480
  // by 50 area.
  gemsText->resizeTextForBestFit = true;
  gemsText->resizeTextMaxSize = 28;
  gemsText->resizeTextMinSize = 16;
  // This text is a placeholder until SetParam writes the number of videos left.
  s->textNumberGift = UiKit::Label(gems, "TextNumberGift", "(10/10)", {-40, -30}, {300, 44}, 28);
  UiKit::TextButton(gems, "BtnWatch", "UIText/UI_WatchVideo", {370, 0}, {240, 76}, gk::Bind(s, &SystemGift::OnclickWatch));

  GameObject* chain = UiKit::Panel(board, "GiftCollect", {0, -130}, {1040, 340}, UiKit::kInnerColor)->gameObject();
  auto* gc = chain->AddComponent<GiftCollect>();
  // The two components point at each other: the chain needs the dialog for the parent of its
  // popups and to close it after a payment.
  gc->systemGift = s;
  s->giftCollect = gc;
  UiKit::TermLabel(chain, "Title", "UIText/UI_DailyGifts", {0, 140}, {800, 44}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  for (int i = 0; i < GiftCollect::kGifts; ++i) {
    const auto& g = GiftCollect::kGiftTable[static_cast<size_t>(i)];
    // Five cells at steps of 206 run from -412 to 412, centred in the panel, with 16 units between
    // cells of width 190.
    GameObject* cell = UiKit::Panel(chain, "Gift" + std::to_string(i), {-412.0f + 206.0f * static_cast<float>(i), -20}, {190, 250},
                                    Color(0.2f, 0.24f, 0.36f, 1))
                           ->gameObject();
    UiKit::Picture(cell, "Coin", "IconMaterial/coin", {-50, 90}, {40, 40});
    UiKit::Label(cell, "Coins", std::to_string(g.coins), {20, 90}, {110, 40}, 24);
    UiKit::Picture(cell, "Material", "IconMaterial/materialClass", {-50, 45}, {40, 40});
    UiKit::Label(cell, "MaterialCount", "x" + std::to_string(g.classMaterial), {20, 45}, {110, 40}, 24);
    float y = 0;
    // Adds one optional line and moves y down by 40 for the next, so an absent reward leaves no
    // hole. Gift 3, with 20 gems and 1 ticket, gets gems at y = 0 and the ticket at -40; gift 0
    // has no extras and gets no line.
    auto extra = [&](const char* icon, int n, const char* name) {
      if (n <= 0) return;
      UiKit::Picture(cell, std::string(name) + "Icon", icon, {-50, y}, {40, 40});
      UiKit::Label(cell, name, std::to_string(n), {20, y}, {110, 40}, 24);
      y -= 40;
    };
    extra("IconMaterial/gem", g.gems, "Gems");
    extra("IconMaterial/ticketRaid", g.raidTickets, "Tickets");
    extra("IconMaterial/pointTalent", g.talent, "Talent");
    // The button and the Collected label share one place, and GiftCollect::SetButtons decides
    // which of them is visible.
    gc->buttonCollect[static_cast<size_t>(i)] =
        UiKit::TextButton(cell, "BtnWatch", "UIText/UI_WatchVideo", {0, -95}, {170, 56}, [gc, i] { gc->OnclickWathchAds(i); })
            ->gameObject();
    gc->collected[static_cast<size_t>(i)] =
        UiKit::TermLabel(cell, "Collected", "UIText/UI_Collected", {0, -95}, {170, 56}, 26, gk::TextAnchor::MiddleCenter, kGreen)
            ->gameObject();
  }
}

void SystemGift::BuildTemplateLose(GameObject& root) {
  // The shade is created before the board so that it lies behind it and dims the battle.
  UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = Color(0, 0, 0, 0.6f);
  gk::EnsureRect(&root)->Stretch();
  root.name = "systemGiftLose";
  auto* s = root.AddComponent<SystemGift>();
  GameObject* board = UiKit::Panel(&root, "Board", {0, 0}, {640, 400}, UiKit::kPanelColor)->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_ReviveTitle", {0, 140}, {580, 60}, 38, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  // The TermText component is kept, not the plain text, because SetParamGamePlay swaps the term
  // for VIP players.
  s->textOffer = UiKit::TermLabel(board, "Text", "UIText/UI_ReviveText", {0, 45}, {580, 100}, 28)->gameObject()->GetComponent<TermText>();
  UiKit::TextButton(board, "BtnAccept", "UIText/UI_ReviveAccept", {-140, -120}, {240, 76}, gk::Bind(s, &SystemGift::OnclickWatchGamePlay));
  UiKit::TextButton(board, "BtnRefuse", "UIText/UI_ReviveRefuse", {140, -120}, {240, 76}, gk::Bind(s, &SystemGift::OnclickCancelGamePlay));
}
