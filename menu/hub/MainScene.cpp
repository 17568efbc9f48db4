/*
 * Builds the hub's object tree in one pass and hands its controller the parts it later works with.
 * The controller is created right after the canvas, because every button captures a reference to
 * it and many of the objects made here are stored in its fields. A tap then runs from the button's
 * closure through that reference to a controller method. The full-screen layers are created from
 * back to front, so moving one changes what covers what. Nothing here decides what is open, lit or
 * affordable: dots and lock covers start off and counters start at 0.
 */
#include "menu/hub/MainScene.h"

#include <functional>
#include <string>

#include "menu/hub/MainController.h"
#include "menu/hub/ScreenFit.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PointRedController.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

using Handler = void (MainController::*)();

// What each helper needs to wire a button. It is passed by const reference, and only the closures
// made by Call outlive Build.
struct Wiring {
  GameObject* canvas;
  gk::Ref<MainController> hub;

  // Turns a controller method without arguments into a click callback. The handler must not be
  // null, which is why Counter tests its own before coming here.
  std::function<void()> Call(Handler h) const {
    // The closure copies the reference and the handler, not this Wiring, which is a local of
    // Build. A tap that comes after the controller is gone finds null and does nothing.
    return [ref = hub, h] {
      if (MainController* m = ref.Get()) (m->*h)();
    };
  }
  GameObject* Button(GameObject* parent, const std::string& name, const std::string& term, Vector2 pos, Vector2 size,
                     Handler h) const {
    return UiKit::TextButton(parent, name, term, pos, size, Call(h))->gameObject();
  }
};

// A blinking dot at the button's top-right corner, off until its rule lights it.
GameObject* RedDot(GameObject* button) {
  // The dot is placed from the button's own size, so the button must already be sized. BtnSummon
  // at 220 x 120 gives the offset (102, 52) from its centre.
  auto* rect = gk::EnsureRect(button);
  Vector2 corner{rect->sizeDelta.x / 2 - 8, rect->sizeDelta.y / 2 - 8};
  gk::Image* dot = UiKit::Picture(button, "PointRed", "UI/pointRed", corner, {26, 26});
  dot->gameObject()->AddComponent<PointRedController>();
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

// A counter: an icon, the number, and an add button where the counter can be bought.
gk::Text* Counter(const Wiring& w, GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
                  Handler add, GameObject** holder = nullptr) {
  // The panel is 200 wide, from -100 to 100. The icon covers -100 to -60 and the number -55 to 65,
  // which leaves the right end for the add button centred at 82.
  gk::Image* bg = UiKit::Panel(parent, name, pos, {200, 48}, Color(0.05f, 0.07f, 0.12f, 0.8f));
  UiKit::Picture(bg->gameObject(), "Icon", icon, {-80, 0}, {40, 40});
  gk::Text* text = UiKit::Label(bg->gameObject(), "Text", "0", {5, 0}, {120, 44}, 26, gk::TextAnchor::MiddleCenter);
  if (add != nullptr) UiKit::TextButton(bg->gameObject(), "BtnAdd", "UIText/UI_Plus", {82, 0}, {40, 40}, w.Call(add));
  // Hands back the whole panel for a caller that has to show or hide the counter, not just rewrite
  // its number.
  if (holder != nullptr) *holder = bg->gameObject();
  return text;
}

// A gated feature button: its name plate once the feature opens; until then a dimmed face with the
// same name and the lock the battle's locked buttons wear, so a player sees what the stage brings.
GameObject* Feature(const Wiring& w, GameObject* parent, const std::string& name, const std::string& term, Vector2 pos,
                    Handler h, gk::Ref<GameObject>& plate, gk::Ref<GameObject>& lock) {
  // The name serves twice, as the object's name and as the sprite path: BtnPub loads
  // "Main/BtnPub". Renaming a feature button therefore also changes the picture it asks for.
  GameObject* button = UiKit::ImageButton(parent, name, "Main/" + name, pos, {150, 96}, w.Call(h))->gameObject();
  gk::Image* bg = UiKit::Panel(button, "NamePlate", {0, -40}, {150, 34}, Color(0.1f, 0.1f, 0.15f, 0.85f));
  // Plate and cover both lie on the button's face; with raycasts off they let a tap through to the
  // button, even while the lock is showing.
  bg->raycastTarget = false;
  UiKit::TermLabel(bg->gameObject(), "Text", term, {0, 0}, {146, 32}, 22);
  // Plate and cover go out through reference parameters, so the controller can swap one for the
  // other.
  plate = bg->gameObject();
  // Same size as the button, so the whole face is dimmed. The name is repeated on the cover.
  gk::Image* cover = UiKit::Panel(button, "Locked", {0, 0}, {150, 96}, Color(0.05f, 0.06f, 0.09f, 0.7f));
  cover->raycastTarget = false;
  UiKit::Picture(cover->gameObject(), "Lock", "UIGamePlay/locked", {0, 12}, {44, 44})->raycastTarget = false;
  UiKit::TermLabel(cover->gameObject(), "Text", term, {0, -32}, {146, 30}, 20, gk::TextAnchor::MiddleCenter,
                   Color(0.8f, 0.8f, 0.85f, 1));
  cover->gameObject()->SetActive(false);
  lock = cover->gameObject();
  return button;
}

}  // namespace

void MainScene::Build(gk::Scene&) {
  GameObject* canvas = UiKit::Canvas("Canvas");
  // ScreenFit supplies the widening factor for screens opened in this scene, so it goes on ahead
  // of the controller.
  canvas->AddComponent<ScreenFit>();
  UiKit::Stretch(canvas, "Background")->AddComponent<gk::Image>()->SetSprite("BGMain/bg_main");
  auto* main = canvas->AddComponent<MainController>();
  // Every button below copies its reference from here, so the controller has to exist first.
  Wiring w{canvas, main};
  using M = MainController;

  // [SECTION] Home parents of the tutorial targets, then the world of buttons
  GameObject* pointBg = UiKit::Stretch(canvas, "PointBg");
  main->pointBg = pointBg;
  main->btnSummon = w.Button(pointBg, "BtnSummon", "UIText/UI_Summon", {0, 20}, {220, 120}, &M::OnclickSummon);
  main->pointRedSummon = RedDot(main->btnSummon);

  GameObject* buttons = UiKit::Stretch(canvas, "Buttons");
  // Only the dot is kept for this button; the controller gets no handle to the button itself.
  main->pointRedQuest = RedDot(w.Button(buttons, "BtnMission", "UIText/UI_Quest", {-540, 120}, {170, 64}, &M::OnclickMission));
  main->btnNewbieQuest = w.Button(buttons, "BtnNewbieQuest", "UIText/UI_NewbieQuest", {-540, 40}, {170, 64}, &M::OnclickNewbieQuest);
  main->pointRedNewbieQuest = RedDot(main->btnNewbieQuest);
  w.Button(buttons, "BtnLibrary", "UIText/UI_Library", {-540, -40}, {170, 64}, &M::OnclickLibrary);
  w.Button(buttons, "BtnDragonCave", "UIText/UI_DragonCave", {-540, -120}, {170, 64}, &M::OnclickDragonCave);
  // RedDot runs after Feature has finished, which makes the dot a later child than the lock cover,
  // so it is drawn on top of it.
  main->pointRedPub = RedDot(Feature(w, buttons, "BtnPub", "UIText/UI_Pub", {330, 90}, &M::OnclickPub, main->bgName[0], main->lockName[0]));
  Feature(w, buttons, "BtnShop", "UIText/UI_Shop", {500, 90}, &M::OnclickShop, main->bgName[1], main->lockName[1]);
  Feature(w, buttons, "BtnEndless", "UIText/UI_Endless", {330, -40}, &M::OnclickEndless, main->bgName[2], main->lockName[2]);
  // The index ties a button to its slot in bgName and lockName, and it does not follow the order
  // of creation: Arena takes 4 here, while BlackSmith takes 3 further down. A plate and its lock
  // must share one index.
  Feature(w, buttons, "BtnArena", "UIText/UI_Arena", {500, -40}, &M::OnclickArena, main->bgName[4], main->lockName[4]);
  main->btnFight = w.Button(buttons, "BtnFight", "UIText/UI_Fight", {500, -260}, {230, 120}, &M::OnclickFight);

  // A layer of its own, stored in the controller so that the lower-left buttons can be handled as
  // a group.
  GameObject* lowerLeft = UiKit::Stretch(canvas, "PointBtnLowerLeft");
  main->pointBtnLowerLeft = lowerLeft;
  main->btnHero = w.Button(lowerLeft, "BtnHero", "UIText/UI_Hero", {-540, -280}, {130, 90}, &M::OnclickHero);
  main->pointRedHero = RedDot(main->btnHero);
  w.Button(lowerLeft, "BtnBag", "UIText/UI_Bag", {-400, -280}, {130, 90}, &M::OnclickBag);
  w.Button(lowerLeft, "BtnSoulHeroBag", "UIText/UI_Piece", {-260, -280}, {130, 90}, &M::OnclickSoulHeroBag);
  main->btnTalent = w.Button(lowerLeft, "BtnTalent", "UIText/UI_Talent", {-120, -280}, {130, 90}, &M::OnclickTalent);
  Feature(w, lowerLeft, "BtnBlackSmith", "UIText/UI_BlackSmith", {30, -270}, &M::OnclickBlackSmith, main->bgName[3], main->lockName[3]);

  // [SECTION] The top button bar: offers, gifts and events (hidden during the tutorial)
  GameObject* allTop = UiKit::Stretch(canvas, "AllTop");
  main->btnAllTop = allTop;
  const Vector2 size{124, 56};
  // Grid slot to position: columns are 130 apart and rows 66, against buttons of 124 x 56, leaving
  // gaps of 6 and 10. at(1, 3) is (-300 + 390, 240 - 66) = (90, 174).
  auto at = [](int row, int col) { return Vector2{-300.0f + 130.0f * col, 240.0f - 66.0f * row}; };
  main->btnGift = w.Button(allTop, "BtnGift", "UIText/UI_Gift", at(0, 0), size, &M::OnclickGift);
  main->btnFirstPurchase = w.Button(allTop, "BtnFirstPurchase", "UIText/UI_FirstPurchase", at(0, 1), size, &M::OnclickFirstPurchase);
  main->btnStarterPack = w.Button(allTop, "BtnStarterPack", "UIText/UI_StarterPack", at(0, 2), size, &M::OnclickStarterPack);
  main->btnWeaponPack = w.Button(allTop, "BtnWeaponPack", "UIText/UI_WeaponPack", at(0, 3), size, &M::OnclickWeaponPack);
  main->btnBeginnerPack = w.Button(allTop, "BtnBeginnerPack", "UIText/UI_BeginnerPack", at(0, 4), size, &M::OnclickBeginnerPack);
  // One feature under two names: the object and field say MonthlyPackage, the term and handler
  // GemPackage. Search for both before changing it.
  main->btnMonthlyPackage = w.Button(allTop, "BtnMonthlyPackage", "UIText/UI_GemPackage", at(0, 5), size, &M::OnclickGemPackage);
  // No field holds this button, so it shows and hides together with the whole bar.
  w.Button(allTop, "BtnPack", "UIText/UI_Pack", at(0, 6), size, &M::OnclickPack);
  main->btnDailyGift = w.Button(allTop, "BtnDailyReward", "UIText/UI_DailyReward", at(1, 0), size, &M::OnclickDailyReward);
  main->pointRedDailyReward = RedDot(main->btnDailyGift);
  main->btnValueGift = w.Button(allTop, "BtnValueGift", "UIText/UI_ValueGift", at(1, 1), size, &M::OnclickValueGift);
  main->pointRedValueGift = RedDot(main->btnValueGift);
  main->btnLuckyWheel = w.Button(allTop, "BtnLuckyWheel", "UIText/UI_LuckyWheel", at(1, 2), size, &M::OnclickLuckyWheel);
  main->pointRedLuckyWheel = RedDot(main->btnLuckyWheel);
  main->pointRedEvent = RedDot(w.Button(allTop, "BtnEvent", "UIText/UI_Event", at(1, 3), size, &M::OnclickEvent));
  main->pointRedBattlePass = RedDot(w.Button(allTop, "BtnBattlePass", "UIText/UI_BattlePass", at(1, 4), size, &M::OnclickBattlePass));
  w.Button(allTop, "BtnCommunity", "UIText/UI_Community", at(1, 5), size, &M::OnclickCommunity);
  w.Button(allTop, "BtnRate", "UIText/UI_Rate", at(1, 6), size, &M::OnclickRate);

  // [SECTION] Mid screens sit over the buttons and the top button bar, under the counters
  main->pointMid = UiKit::Stretch(canvas, "PointMid");

  GameObject* top = UiKit::Stretch(canvas, "TopBar");
  // OnclickSetting takes an int and so does not fit Handler. This closure repeats what Call does,
  // with the argument 0 added.
  gk::Button* avatar = UiKit::ImageButton(top, "BtnAvatar", "ImageAvatar/head_icon0", {-580, 300}, {96, 96},
                                          [ref = w.hub] {
                                            if (MainController* m = ref.Get()) m->OnclickSetting(0);
                                          });
  // The button's own Image is kept, so the avatar picture can be replaced without rebuilding the
  // button.
  main->imgAvatar = avatar->gameObject()->GetComponent<gk::Image>();
  // Between the avatar and the first counter, clear of both; UiKit::PlayerName fits the name to it.
  main->textNickName = UiKit::Label(top, "TextNickName", "", {-430, 320}, {180, 36}, 26, gk::TextAnchor::MiddleLeft);
  // The visible text is the child label stored in textVIP, which reads "VIP 0" until it is
  // rewritten.
  gk::Button* vip = UiKit::TextButton(top, "BtnVIP", "", {-460, 280}, {120, 36}, w.Call(&M::OnclickVIP));
  main->textVIP = UiKit::Label(vip->gameObject(), "TextVIP", "VIP 0", {0, 0}, {116, 34}, 24);
  GameObject* soulStone = nullptr;
  // A null handler means no add button. This is the one counter whose panel is kept as well as its
  // text.
  main->textSoulStone = Counter(w, top, "BgSoulStone", "IconMaterial/soulstone", {-230, 320}, nullptr, &soulStone);
  main->bgSoulStone = soulStone;
  // Counter centres are 220 apart and the panels 200 wide, which leaves 20 between neighbours.
  main->textCoin = Counter(w, top, "BgCoin", "IconMaterial/coin", {-10, 320}, &M::OnclickAddCoin);
  main->textGem = Counter(w, top, "BgGem", "IconMaterial/gem", {210, 320}, &M::OnclickAddGem);
  main->textKeySummon = Counter(w, top, "BgKey", "IconMaterial/key", {430, 320}, &M::OnclickAddKey);
  // Opens the same screen as the avatar, with the same argument.
  gk::Button* setting = UiKit::ImageButton(top, "BtnSetting", "UI/btn_setting", {590, 320}, {64, 64}, [ref = w.hub] {
    if (MainController* m = ref.Get()) m->OnclickSetting(0);
  });
  // The gear is a text glyph laid over the button, so the font in use has to contain U+2699.
  UiKit::Label(setting->gameObject(), "Icon", "\u2699", {0, 0}, {64, 64}, 40);

  // [SECTION] High screens, toasts, pop-ups and the tutorial pointer over everything
  main->pointHigh = UiKit::Stretch(canvas, "PointHigh");
}
