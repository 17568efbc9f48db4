/*
 * Builds the hero screens, effects and item cards in code, one builder function for each template
 * path. A builder receives an empty root, adds the component that runs the screen, then creates
 * child nodes and stores them in that component's fields, so the component finds its parts already
 * wired. Taps travel back through Call, which binds a button to a method of the component. Texts
 * and pictures set here are mostly placeholders, and parts that depend on state start hidden.
 * Register ties the paths to the builders and has to run before a path is instantiated.
 */
#include "menu/heroes/HeroTemplates.h"

#include <functional>
#include <string>

#include "menu/heroes/CheckNewHero.h"
#include "menu/heroes/HeroEffects.h"
#include "menu/heroes/HeroPaths.h"
#include "menu/heroes/HeroRules.h"
#include "menu/heroes/InfoHero.h"
#include "menu/heroes/SystemHeroController.h"
#include "menu/items/ItemEquipHero.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/scenes/StateScenes.h"
#include "state/stats/SetDataHeroes.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kShade{0, 0, 0, 0.6f};
const Color kBoard{0.09f, 0.11f, 0.18f, 0.97f};
const Color kInner{0.16f, 0.19f, 0.28f, 1.0f};

// Wraps a method call as a button callback. The target is held through a Ref and looked up at each
// tap, so a tap does nothing once the Ref yields null. Arguments are copied when the callback is
// made, which lets loops pass their index. Both parameter lists deduce A, so argument types must
// match the method's exactly: a short for an int parameter does not compile.
template <class T, class... A>
std::function<void()> Call(T* c, void (T::*m)(A...), A... args) {
  gk::Ref<T> self(c);
  return [self, m, args...] {
    if (T* t = self.Get()) (t->*m)(args...);
  };
}

// Shared base of the full-screen templates: the root is stretched and gets a 60 percent black
// shade behind its boards. Call it before adding content, as each screen builder here does.
GameObject* Root(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->Stretch();
  UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = kShade;
  return &root;
}

// Makes an empty text, left-aligned unless told otherwise; the owning component fills it in later.
gk::Text* Line(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font = 24,
               gk::TextAnchor align = gk::TextAnchor::MiddleLeft) {
  return UiKit::Label(parent, name, "", pos, size, font, align);
}

// The five stat values the detail shows, by name (values come from InfoHero::SetStat in this order).
constexpr const char* kStatTerms[5] = {"Items/Stat_Attack", "Items/Stat_Hp", "Items/Stat_Armor", "Items/Stat_Range",
                                       "Items/Stat_AttackSpeed"};

// A stat line: its name on the left of `width`, the value on the right half; the value's text.
gk::Text* StatLine(GameObject* parent, int i, Vector2 pos, float width, int font) {
  // With a width of 440 and pos.x 0, half is 220: the name sits at x -110 with width 220, and the
  // value at x 118 with width 212, which leaves a small gap between them.
  const float half = width / 2;
  gk::Text* label = UiKit::TermLabel(parent, "LabelStat" + std::to_string(i), kStatTerms[i], {pos.x - half / 2, pos.y},
                                     {half, 36}, font, gk::TextAnchor::MiddleLeft, {0.75f, 0.8f, 0.9f, 1});
  // Translated stat names differ in length, so the name may shrink from the given font size down
  // to 12 to stay inside its half. The value text keeps a fixed size.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = font;
  label->resizeTextMinSize = 12;
  return Line(parent, "TextStat" + std::to_string(i), {pos.x + half / 2 + 8, pos.y}, {half - 8, 36}, font);
}

GameObject* RedPoint(GameObject* parent, Vector2 pos) {
  GameObject* dot = UiKit::Picture(parent, "PointRed", "UI/pointRed", pos, {26, 26})->gameObject();
  // Starts hidden, so the dot shows only after the owning component turns it on.
  dot->SetActive(false);
  return dot;
}

gk::Image* Bar(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
  gk::Image* img = UiKit::Panel(parent, name, pos, size, color);
  // A filled image shows the fraction in fillAmount, from the empty 0 set here up to 1. The
  // component changes that number and leaves the rectangle's size alone.
  img->type = gk::ImageType::Filled;
  img->fillMethod = gk::FillMethod::Horizontal;
  img->fillAmount = 0;
  return img;
}

// [SECTION] Hero list

void BuildCard(SystemHeroController* list, GameObject* panel, const HeroInfo& hero, Vector2 pos) {
  const std::string id = HeroRules::Identity(hero);
  // The callback is left empty because the card component it would call does not exist yet. The
  // component goes onto the button's own object, and the listener is added once the fields are
  // set.
  gk::Button* button = UiKit::ImageButton(panel, "Card" + id, "UI/cardHero", pos, {170, 200}, {});
  GameObject* go = button->gameObject();
  auto* card = go->AddComponent<ButtonHeroController>();
  // The card copies the three numbers that identify the hero and keeps no pointer to the record,
  // so it does not depend on the record's lifetime.
  card->typeClass = hero.typeClass;
  card->typeInClass = hero.typeInClass;
  card->tier = hero.tier;
  card->systemHero = list;
  card->connect = UiKit::Panel(go, "Connect", {0, -96}, {150, 6}, {1, 0.85f, 0.3f, 1})->gameObject();
  card->iconSoldier = UiKit::Picture(go, "Icon", HeroRules::IconPath(hero.typeClass, hero.typeInClass, hero.tier),
                                     {0, 20}, {120, 120});
  card->textName = UiKit::ShrinkToFit(UiKit::Label(go, "TextName", "", {0, -62}, {166, 30}, 20), 12);
  card->contentStar = UiKit::Node(go, "Stars", {0, 92}, {150, 28});
  gk::EnsureRect(card->contentStar.Get());
  card->pointRed = RedPoint(go, {72, 88});
  button->onClick.AddListener(Call(card, &ButtonHeroController::OnclickMySeft));
  // The list keeps a direct link to the card of class 0, kind 0, tier 2. If no record matches,
  // buttonWarrior is left unassigned here, so a reader of it has to allow for that.
  if (hero.typeClass == 0 && hero.typeInClass == 0 && hero.tier == 2) list->buttonWarrior = card;
}

// The cards are made from DataController::ListHeroInfo while the screen is being built, so that
// list must be filled beforehand; a record added afterwards gets no card from this function. The
// controller is added first because the button callbacks need it.
void BuildSystemHero(GameObject& root) {
  Root(root);
  root.name = "systemHero";
  auto* list = root.AddComponent<SystemHeroController>();
  // Below the hub's counter bar, which stays over the mid screens.
  gk::Image* board = UiKit::Panel(&root, "Board", {-1500, -30}, {1240, 600}, kBoard);
  list->board = board->rectTransform();
  GameObject* b = board->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_Hero", {0, 255}, {400, 50}, 34);
  list->btnBack = UiKit::TextButton(b, "BtnBack", "UIText/UI_Back", {540, 255}, {130, 50},
                                    Call(list, &SystemHeroController::OnclickBack))
                      ->gameObject();
  // Each tab gets a button, an on strip and an off strip in the same spot, a red point and a card
  // panel. The arrays share the index t, which is also the hero class. Tab 2, for example, sits at
  // x -100 and opens the panel holding the cards of class 2.
  for (int t = 0; t < SystemHeroController::kTabs; ++t) {
    gk::Button* tab = UiKit::TextButton(b, "BtnTab" + std::to_string(t), "Heroes/Class_" + std::to_string(t),
                                        {-500.0f + 200.0f * t, 195}, {190, 56}, Call(list, &SystemHeroController::OnclickBtnAll, t));
    GameObject* tg = tab->gameObject();
    GameObject* on = UiKit::Panel(tg, "On", {0, -30}, {190, 6}, {1, 0.85f, 0.3f, 1})->gameObject();
    GameObject* off = UiKit::Panel(tg, "Off", {0, -30}, {190, 6}, {0.4f, 0.4f, 0.45f, 1})->gameObject();
    // The strips lie on the tab button; taking no raycasts, they leave the tap to the button.
    on->GetComponent<gk::Image>()->raycastTarget = false;
    off->GetComponent<gk::Image>()->raycastTarget = false;
    list->btnOn[t] = on;
    list->btnOFF[t] = off;
    list->pointRed[t] = RedPoint(tg, {85, 20});
    // The panels all occupy the same place, so the controller has to show one at a time.
    list->systemAll[t] = UiKit::Node(b, "Panel" + std::to_string(t), {0, -80}, {1200, 440});
  }
  // The selection frame sits over the card tapped last.
  gk::Image* sel = UiKit::Panel(b, "Selected", {0, 0}, {178, 208}, {1, 1, 1, 0.18f});
  // The frame is slightly larger than a card, 178 by 208 against 170 by 200, and would otherwise
  // catch the taps meant for the card under it.
  sel->raycastTarget = false;
  list->selected = sel->gameObject();
  sel->gameObject()->SetActive(false);
  // One card per hero form of each class, in list order, six to a row.
  std::array<int, SystemHeroController::kTabs> count{};
  for (const auto& h : DataController::ListHeroInfo) {
    // typeClass indexes both count and systemAll below, so a null record or a class without a tab
    // has to be dropped before either is touched.
    if (h == nullptr || h->typeClass < 0 || h->typeClass >= SystemHeroController::kTabs) continue;
    // The position counts within the class, not within the whole list. The eighth hero of a class
    // has n = 7, so column 1 and row 1, at x -300 and y -115.
    const int n = count[h->typeClass]++;
    const Vector2 pos{-500.0f + 200.0f * (n % 6), 110.0f - 225.0f * (n / 6)};
    BuildCard(list, list->systemAll[h->typeClass].Get(), *h, pos);
  }
}

// Serves both star templates, yellow and blue, which differ only in the sprite passed in.
void BuildStar(GameObject& root, const char* sprite) {
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  rt->sizeDelta = {26, 26};
  root.AddComponent<gk::Image>()->SetSprite(sprite);
}

// [SECTION] Hero detail

void BuildSideBoards(InfoHero* info, GameObject* root) {
  // The three side boards start hidden at the same centre position as the main board. Each one's
  // rect is stored in InfoHero, which has to place and show it.
  auto side = [&](const std::string& name, const std::string& title) {
    gk::Image* p = UiKit::Panel(root, name, {0, 0}, {480, 620}, kInner);
    UiKit::TermLabel(p->gameObject(), "Title", title, {0, 280}, {440, 44}, 28);
    p->gameObject()->SetActive(false);
    return p;
  };
  gk::Image* detail = side("BoardDetailHero", "UIText/Attribute_Detail");
  info->boardDetailHero = detail->rectTransform();
  // Rows 0 to 4 have a translated name beside the value, in the order of kStatTerms. Rows 5 to 7
  // are single texts across the full width, so whoever fills them must write the name as well as
  // the value. Rows step down by 44, from y 220 to -88.
  for (int i = 0; i < 8; ++i) {
    const Vector2 at{0, 220.0f - 44.0f * static_cast<float>(i)};
    info->textStatDetail[i] = i < 5 ? StatLine(detail->gameObject(), i, at, 440, 20)
                                    : Line(detail->gameObject(), "TextStat" + std::to_string(i), at, {440, 40}, 20);
  }
  info->textDesHero2 = Line(detail->gameObject(), "TextDes", {0, -200}, {440, 120}, 20);

  gk::Image* skills = side("BoardSkills", "UIText/Attribute_Skill");
  info->boardSkills = skills->rectTransform();
  GameObject* s = skills->gameObject();
  info->textBookSkill = Line(s, "TextBook", {150, 280}, {120, 40}, 22, gk::TextAnchor::MiddleRight);
  for (int k = 0; k < 3; ++k) {
    GameObject* row = UiKit::Node(s, "Skill" + std::to_string(k), {0, 170.0f - 180.0f * k}, {460, 170});
    info->imgSkillBig[k] = UiKit::Picture(row, "Icon", "IconSkill/IconSkill", {-180, 20}, {90, 90});
    info->textNameSkill[k] = Line(row, "TextName", {20, 60}, {270, 36}, 22);
    info->textDesSkill[k] = Line(row, "TextDes", {20, 10}, {270, 60}, 18);
    GameObject* up = UiKit::Node(row, "Upgrade", {50, -55}, {330, 56});
    // The button and its price share this parent, so hiding the group removes both and leaves the
    // skill's icon and description in place.
    info->upgradeSkill[k] = up;
    gk::Button* btn = UiKit::TextButton(up, "BtnUpgrade", "UIText/Main_Button_Upgrade", {20, 0}, {150, 52},
                                        Call(info, &InfoHero::OnclickUpgradeSkill, k));
    info->btnUpgradeSkill[k] = btn->gameObject()->GetComponent<gk::Image>();
    info->textPriceSkill[k] = Line(up, "TextPrice", {-130, 0}, {110, 40}, 22);
    // The first skill's button is also kept as an object of its own, beside the Image stored for
    // each skill.
    if (k == 0) info->btnUpgradeSkill1 = btn->gameObject();
  }

  gk::Image* items = side("BoardItems", "UIText/Attribute_Item");
  info->boardItems = items->rectTransform();
  // A scrolling column of item cards, the first at the top.
  GameObject* view = UiKit::Node(items->gameObject(), "View", {-20, -25}, {420, 550});
  // Cards belong under the returned content node, not under the view, or they would not scroll
  // with the column.
  GameObject* content = UiKit::ScrollColumn(view, {420, 550}, 8);
  info->contentItem = content;
}

// Second step of a level-up: the button on the main board calls OnclickShowLevelUp, and the
// confirm button here calls OnclickLevelUp. The material pictures and empty amounts are
// placeholders that must be set for the current hero before the panel is shown.
void BuildLevelUpPanel(InfoHero* info, GameObject* root) {
  gk::Image* panel = UiKit::Panel(root, "SystemLevelUp", {0, 0}, {620, 420}, kBoard);
  GameObject* p = panel->gameObject();
  info->systemLevelUp = p;
  UiKit::TermLabel(p, "Title", "UIText/Main_Button_LevelUp", {0, 170}, {500, 50}, 32);
  info->imgMaterialClassBig = UiKit::Picture(p, "ImgMaterialClass", "IconMaterial/materialClass0", {-180, 50}, {96, 96});
  info->imgMaterialLevelBig = UiKit::Picture(p, "ImgMaterialLevel", "IconMaterial/materialLevelUp0", {0, 50}, {96, 96});
  UiKit::Picture(p, "ImgCoin", "IconMaterial/coin", {180, 50}, {96, 96});
  info->textMaterialClass = UiKit::Label(p, "TextMaterialClass", "", {-180, -25}, {170, 40}, 24);
  info->textMaterialLevelUp = UiKit::Label(p, "TextMaterialLevelUp", "", {0, -25}, {170, 40}, 24);
  info->textPriceCoin = UiKit::Label(p, "TextPriceCoin", "", {180, -25}, {170, 40}, 24);
  info->btnUpgradeLevelUp2 = UiKit::TextButton(p, "BtnConfirm", "UIText/Main_Button_LevelUp", {0, -130}, {220, 70},
                                               Call(info, &InfoHero::OnclickLevelUp))
                                 ->gameObject();
  UiKit::TextButton(p, "BtnClose", "UIText/UI_Close", {250, 170}, {90, 50}, Call(info, &InfoHero::OnclickCloseLevelUp));
  p->SetActive(false);
}

// Builds the detail screen around one InfoHero. The component is created first because the helper
// builders write straight into its fields and their buttons call its methods. The array indexes
// used here for stats, skills, item slots and tabs are the ones InfoHero gets back, so reordering
// a loop or an array changes what a button acts on.
void BuildInfoHero(GameObject& root) {
  Root(root);
  root.name = "infoHero";
  auto* info = root.AddComponent<InfoHero>();
  info->setDataHero = root.AddComponent<SetDataHeroes>();
  info->itemEquipHero = HeroPaths::kItemEquipHero;
  info->itemEquipedHero = HeroPaths::kItemEquippedHero;
  // The order is the index: 0 empty, 1 yellow, 2 blue.
  info->spriteStar = {"UI/starEmpty", "UI/starYellow", "UI/starBlue"};
  info->spriteBtnUpgradeSkill = {"UI/btnSkillLearn", "UI/btnSkillUpgrade"};
  // Appends the paths ending in 0 to 4, so the index equals the class material number. This relies
  // on the vector being empty beforehand.
  for (int c = 0; c < 5; ++c) info->spriteMaterialClass.push_back(HeroPaths::kMaterialClassPrefix + std::to_string(c));

  BuildSideBoards(info, &root);
  gk::Image* board = UiKit::Panel(&root, "BoardInfoHero", {0, 0}, {640, 660}, kBoard);
  info->boardInfoHero = board->rectTransform();
  GameObject* b = board->gameObject();
  info->btnBack = UiKit::TextButton(b, "BtnClose", "UIText/UI_Back", {-250, 295}, {120, 56}, Call(info, &InfoHero::OnClickClose))
                      ->gameObject();
  UiKit::TextButton(b, "BtnDetail", "UIText/Attribute_Detail", {250, 295}, {120, 56}, Call(info, &InfoHero::OnclickDetailHero));

  GameObject* figure = UiKit::Node(b, "Skeleton", {-150, 110}, {220, 260});
  info->skeletonGraphic = figure->AddComponent<gk::SkeletonGraphic>();
  // This builder sets no skeleton data. It only names the clip to start with, looping, for the
  // skeleton that is loaded later.
  info->skeletonGraphic->startingAnimation = "idle";
  info->skeletonGraphic->startingLoop = true;

  GameObject* allStars = UiKit::Node(b, "Stars", {-150, 260}, {200, 36});
  info->allStars = allStars;
  // Five places 40 apart, from x -80 to 80, each showing the empty star until the hero's stars are
  // known.
  for (int i = 0; i < 5; ++i) info->stars[i] = UiKit::Picture(allStars, "Star" + std::to_string(i), "UI/starEmpty", {-80.0f + 40.0f * i, 0}, {34, 34});
  info->textLevel = Line(b, "TextLevel", {-150, -35}, {220, 36}, 24, gk::TextAnchor::MiddleCenter);

  GameObject* stats = UiKit::Node(b, "Stats", {150, 150}, {300, 220});
  for (int i = 0; i < 5; ++i) info->textStat[i] = StatLine(stats, i, {0, 80.0f - 40.0f * static_cast<float>(i)}, 280, 22);
  info->textDesHero = Line(b, "TextDes", {150, -10}, {300, 80}, 18);

  // Control groups: 0 level-up, 1 skills, 2 equipment, 3 souls and awakening, 4 the tier-1 note.
  GameObject* tab0 = UiKit::Node(b, "TabLevelUp", {-150, -95}, {300, 70});
  info->allTabs[0] = tab0;
  // The group is stored a second time as the place of the level-up button, so its role as a tab
  // and its role as a parent both depend on this one node.
  info->pointBtnUpgradeLevelUp = tab0;
  info->imgMaterialClass = UiKit::Picture(tab0, "ImgMaterialClass", "IconMaterial/materialClass0", {-120, 0}, {48, 48});
  info->imgMaterialLevel = UiKit::Picture(tab0, "ImgMaterialLevel", "IconMaterial/materialLevelUp0", {-65, 0}, {48, 48});
  gk::Button* levelUp = UiKit::TextButton(tab0, "BtnLevelUp", "UIText/Main_Button_LevelUp", {60, 0}, {170, 60},
                                          Call(info, &InfoHero::OnclickShowLevelUp));
  info->btnUpgradeLevelUp = levelUp->gameObject();
  info->pointRedLevelUp = RedPoint(levelUp->gameObject(), {75, 22});

  GameObject* tab1 = UiKit::Node(b, "TabSkills", {150, -95}, {300, 110});
  info->allTabs[1] = tab1;
  for (int k = 0; k < 3; ++k) info->imgSkill[k] = UiKit::Picture(tab1, "Skill" + std::to_string(k), "IconSkill/IconSkill", {-120.0f + 66.0f * k, 0}, {58, 58});
  info->btnShowSkill = UiKit::TextButton(tab1, "BtnSkill", "UIText/Attribute_Skill", {95, 0}, {100, 56},
                                         Call(info, &InfoHero::OnclickSkillHero))
                           ->gameObject();
  info->pointBgUpgradeSkill = tab1;  // where the skill button returns after its tutorial pointer

  GameObject* tab2 = UiKit::Node(b, "TabEquipment", {0, -180}, {600, 90});
  info->allTabs[2] = tab2;
  info->pointEquipment = tab2;
  // Slot t passes its own index to OnclickItems, so the three buttons share one handler. They sit
  // at x -200, 0 and 200.
  for (int t = 0; t < 3; ++t) {
    gk::Button* slot = UiKit::ImageButton(tab2, "BtnItem" + std::to_string(t), "UI/slotItem", {-200.0f + 200.0f * t, 0},
                                          {86, 86}, Call(info, &InfoHero::OnclickItems, t));
    // An empty holder inside the button, 86 by 86 like the root of the equipped-item icon, so such
    // an icon fills it exactly.
    info->bgItemEquipped[t] = UiKit::Node(slot->gameObject(), "Slot", {0, 0}, {86, 86});
    if (t == 0) info->btnEquipment = slot->gameObject();
  }

  GameObject* tab3 = UiKit::Node(b, "TabAwake", {0, -265}, {600, 70});
  info->allTabs[3] = tab3;
  UiKit::Panel(tab3, "BgSoul", {-120, 0}, {300, 26}, {0.2f, 0.2f, 0.25f, 1});
  // The soul stone bar and the soul bar cover the same rectangle as the background, and both start
  // empty. Because they overlap, the order in which these children are made matters; keep it when
  // adding parts.
  info->clipSoulStone = Bar(tab3, "ClipSoulStone", {-120, 0}, {300, 26}, {0.68f, 0.48f, 0.77f, 1});
  info->clipSoul = Bar(tab3, "ClipSoul", {-120, 0}, {300, 26}, {0.95f, 0.77f, 0.06f, 1});
  info->textSoul = UiKit::Label(tab3, "TextSoul", "", {-120, 0}, {300, 26}, 20);
  // The button is given no term of its own. Its caption is the separate label below, whose text
  // InfoHero can change.
  gk::Button* awake = UiKit::TextButton(tab3, "BtnAwake", "", {110, 0}, {150, 60}, Call(info, &InfoHero::OnclickAwake));
  info->textAwake = UiKit::Label(awake->gameObject(), "TextAwake", "", {0, 0}, {146, 56}, 22);
  info->pointRedAwake = RedPoint(awake->gameObject(), {68, 22});
  gk::Button* unlock = UiKit::TextButton(tab3, "BtnUnlock", "UIText/Main_Button_UnlockGem", {240, 0}, {110, 60},
                                         Call(info, &InfoHero::OnclickUnlockHero));
  info->btnUnlock = unlock->gameObject();

  // The note has the same centre as the equipment group, and its 120 height covers that group's
  // 90, so showing both at once would overlap them.
  GameObject* tab4 = UiKit::Node(b, "TabNote", {0, -180}, {600, 120});
  info->allTabs[4] = tab4;
  UiKit::TermLabel(tab4, "TextNote", "Heroes/Note_Tier1", {0, 0}, {580, 110}, 22);

  // An otherwise empty node near the figure that carries the success effects. Its default paths
  // are the label and effect keys bound in Register.
  GameObject* fx = UiKit::Node(b, "UpgradeSuccess", {-150, 120}, {200, 200});
  info->upgradeSuccess = fx->AddComponent<UpgradeSuccess>();
  BuildLevelUpPanel(info, &root);
}

// [SECTION] Effects

void BuildItemSuccess(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {180, 50};
  auto* label = root.AddComponent<ItemSuccess>();
  // The index is the type given to SetItemSuccess, so the order must remain attack, then HP. The
  // icon below begins as attack only as a default.
  label->spriteSuccess = {"UI/iconAttack", "UI/iconHp"};
  label->IconType = UiKit::Picture(&root, "Icon", "UI/iconAttack", {-50, 0}, {40, 40});
  label->textIncrease = UiKit::Label(&root, "TextIncrease", "", {30, 0}, {110, 44}, 28, gk::TextAnchor::MiddleLeft,
                                     {0.44f, 1, 0, 1});
}

// An effect that removes itself after its one play.
void BuildSelfRemoving(GameObject& root, const char* sprite, float seconds) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {160, 160};
  gk::Image* img = root.AddComponent<gk::Image>();
  img->SetSprite(sprite);
  // The effect covers 160 by 160, and without raycasts it does not block the buttons under it
  // while it plays.
  img->raycastTarget = false;
  // The removal is scheduled during the build, so the time counts from creation and no component
  // is needed to end the effect. Both users pass 1 second.
  gk::Destroy(&root, seconds);
}

// Only lays out the overlay; nothing plays until SetAnimationAwake or SetAnimationAwakeDragon is
// called with a record. The figure has a starting clip but no skeleton data yet.
void BuildSystemAwakeHero(GameObject& root) {
  Root(root);
  root.name = "systemAwakeHero";
  auto* overlay = root.AddComponent<SystemAwakeHero>();
  GameObject* figure = UiKit::Node(&root, "Skeleton", {0, 40}, {300, 340});
  overlay->skeleton = figure->AddComponent<gk::SkeletonGraphic>();
  overlay->skeleton->startingAnimation = "idle";
  overlay->skeleton->startingLoop = true;
  // The name serves as both node name and sprite file, so "EffectLightUp" loads
  // "EffectGamePlay/EffectLightUp"; renaming one means renaming the other. Each effect starts
  // hidden and lets taps through.
  auto effect = [&](const char* name, Vector2 pos) {
    gk::Image* img = UiKit::Picture(&root, name, std::string("EffectGamePlay/") + name, pos, {360, 360});
    img->raycastTarget = false;
    img->gameObject()->SetActive(false);
    return img->gameObject();
  };
  overlay->EffectLightDown = effect("EffectLightDown", {0, 40});
  overlay->EffectLightUp = effect("EffectLightUp", {0, 40});
  overlay->EffectShadowUp = effect("EffectShadowUp", {0, 40});
  // Five places 60 apart, from x -120 to 120. Each gets its component, skeleton and star data
  // before being hidden, so a place is complete by the time the overlay activates it.
  for (int i = 0; i < 5; ++i) {
    GameObject* place = UiKit::Node(&root, "Star" + std::to_string(i), {-120.0f + 60.0f * i, -200}, {56, 56});
    auto* star = place->AddComponent<EffectStarAwakeHero>();
    star->skeletonAnim = place->AddComponent<gk::SkeletonGraphic>();
    star->skeletonAnim->SetSkeletonData("SkeletonStar/StarAwake");
    overlay->_allStarEffect[i] = star;
    place->SetActive(false);
  }
}

// Lays out two mirrored columns, old values on the left and new on the right, with the stat names
// between them. SetParam replaces the placeholder icons, stars and texts.
void BuildInfoAwakeHero(GameObject& root) {
  Root(root);
  root.name = "infoAwakeHero";
  auto* panel = root.AddComponent<InfoAwakeHero>();
  panel->starBlue = "UI/starBlue";
  panel->starYellow = "UI/starYellow";
  gk::Image* board = UiKit::Panel(&root, "Board", {0, 0}, {700, 460}, kBoard);
  GameObject* b = board->gameObject();
  // Row i names textBefore[i] and textAfter[i], so this order has to match the order of the three
  // values handed to SetParam.
  const char* terms[3] = {"Items/Stat_Attack", "Items/Stat_Hp", "Items/Stat_Armor"};
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -170.0f : 170.0f;
    // The push order gives the vector its meaning: entry 0 is the icon before, entry 1 the icon
    // after.
    panel->ImageIcon.push_back(UiKit::Picture(b, side == 0 ? "IconBefore" : "IconAfter", "IconSoldier/Image0_0_0", {x, 120}, {120, 120}));
    for (int i = 0; i < 5; ++i) {
      gk::Image* star = UiKit::Picture(b, (side == 0 ? "StarBefore" : "StarAfter") + std::to_string(i), "UI/starYellow",
                                       {x - 80 + 40.0f * i, 40}, {34, 34});
      (side == 0 ? panel->starBefore : panel->starAfter)[i] = star;
    }
    for (int i = 0; i < 3; ++i) {
      // The names stand in the middle at x 0 and serve both columns, so they are made on the first
      // pass only.
      if (side == 0) UiKit::TermLabel(b, std::string("Name") + std::to_string(i), terms[i], {0, -20.0f - 50.0f * i}, {140, 40}, 22);
      gk::Text* t = UiKit::Label(b, (side == 0 ? "TextBefore" : "TextAfter") + std::to_string(i), "", {x, -20.0f - 50.0f * i}, {160, 40}, 24);
      (side == 0 ? panel->textBefore : panel->textAfter)[i] = t;
    }
  }
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {0, -190}, {180, 60}, Call(panel, &InfoAwakeHero::OnclickClose));
}

// [SECTION] Item cards

void BuildItemEquipHero(GameObject& root) {
  // Lays out one row of the item list in the detail screen. The icon and frame are defaults, and
  // the texts stay empty until ItemEquipHero is given an item.
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {400, 130};
  UiKit::Stretch(&root, "Bg")->AddComponent<gk::Image>()->color = {0.1f, 0.12f, 0.2f, 1};
  auto* card = root.AddComponent<ItemEquipHero>();
  card->imageFrameItem = UiKit::Picture(&root, "Frame", "UI/frameItem0", {-140, 0}, {104, 104});
  card->imageItem = UiKit::Picture(&root, "Icon", "IconItem/itemPic10000", {-140, 0}, {90, 90});
  card->imgAwake = UiKit::Picture(&root, "ImgAwake", "UI/markAwake", {-105, 35}, {28, 28})->gameObject();
  // The field nameItem points to the node called TextRequired; search by the field, not the node
  // name.
  card->nameItem = Line(&root, "TextRequired", {-5, 48}, {200, 28}, 18);
  card->textCs1 = Line(&root, "TextCs1", {-5, 22}, {200, 24}, 18);
  card->textCs2 = Line(&root, "TextCs2", {-5, 0}, {200, 24}, 18);
  card->textCs3 = Line(&root, "TextCs3", {-5, -22}, {200, 24}, 18);
  card->textSubStat = Line(&root, "TextSubStat", {-5, -44}, {200, 22}, 16);
  card->textSubStat2 = Line(&root, "TextSubStat2", {-5, -62}, {200, 22}, 16);
  card->textSubStat3 = Line(&root, "TextSubStat3", {95, -62}, {120, 22}, 16);
  // Equip and unequip occupy the same spot and both are active after the build, so the card has to
  // hide one of them according to the item's state.
  card->btnEquip = UiKit::TextButton(&root, "BtnEquip", "UIText/Main_Button_Equip", {125, 0}, {100, 52},
                                     Call(card, &ItemEquipHero::OnclickEquip))
                       ->gameObject();
  card->btnUnequip = UiKit::TextButton(&root, "BtnUnequip", "UIText/Main_Button_Unequip", {125, 0}, {100, 52},
                                       Call(card, &ItemEquipHero::OnclickUnequip))
                         ->gameObject();
  // Until an item says otherwise: no second or third sub-stat and no awakened mark.
  card->textSubStat2->gameObject()->SetActive(false);
  card->textSubStat3->gameObject()->SetActive(false);
  card->imgAwake->SetActive(false);
}

// The small icon shown inside an equipment slot. It has no button of its own.
void BuildItemEquippedHero(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {86, 86};
  auto* icon = root.AddComponent<ItemEquippedHero>();
  icon->frameItem = UiKit::Picture(&root, "Frame", "UI/frameItem0", {0, 0}, {86, 86});
  icon->imgItem = UiKit::Picture(&root, "Icon", "IconItem/itemPic10000", {0, 0}, {76, 76});
  icon->imgAwake = UiKit::Picture(&root, "ImgAwake", "UI/markAwake", {28, 28}, {24, 24})->gameObject();
  icon->imgAwake->SetActive(false);
  // The frame and icon cover the whole slot, so they give up raycasts to let a tap reach the slot
  // button and open the item board.
  for (gk::Image* img : {icon->frameItem.Get(), icon->imgItem.Get()}) img->raycastTarget = false;
}

}  // namespace

// Binds each path to its builder. Builders that take only the root are passed directly, while
// BuildStar and BuildSelfRemoving need further arguments and are wrapped in lambdas that supply
// them.
void HeroTemplates::Register() {
  gk::Templates::RegisterAll({
      {HeroPaths::kSystemHero, BuildSystemHero},
      {SystemHeroController::kStar, [](GameObject& r) { BuildStar(r, "UI/starYellow"); }},
      {SystemHeroController::kStarBlue, [](GameObject& r) { BuildStar(r, "UI/starBlue"); }},
      {HeroPaths::kInfoHero, BuildInfoHero},
      {UpgradeSuccess::kLabel, BuildItemSuccess},
      {UpgradeSuccess::kEffect, [](GameObject& r) { BuildSelfRemoving(r, "EffectGamePlay/effUpgradeHero", 1.0f); }},
      {HeroPaths::kEffUpgradeSkill, [](GameObject& r) { BuildSelfRemoving(r, "EffectGamePlay/effUpgradeSkill", 1.0f); }},
      {HeroPaths::kSystemAwakeHero, BuildSystemAwakeHero},
      {HeroPaths::kInfoAwakeHero, BuildInfoAwakeHero},
      {HeroPaths::kItemEquipHero, BuildItemEquipHero},
      {HeroPaths::kItemEquippedHero, BuildItemEquippedHero},
  });
  // The hook is appended, not replaced, so a second call to Register would add the listener twice.
  StateScenes::TitleServiceHooks().push_back(CheckNewHero::Listen);
}
