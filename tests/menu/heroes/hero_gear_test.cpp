// The hero detail's skills and equipment: the skill upgrade rule and its caps, the item board's
// order, equipping and unequipping, and the stat lines of every item row.
#include <gtest/gtest.h>

#include "menu/items/ItemStatLines.h"
#include "tests/menu/heroes/hero_support.h"

using namespace herotest;

namespace {

// Exercises the hero detail's skill and equipment panels by calling their tap handlers and reading
// back the hero, the bag, the purse and the widgets. A test normally puts items in the shared
// DataController::ItemBags, opens the list and then the detail from it, and opens an item board by
// type. Equipping writes the wearer's class and kind into the item, while the item itself stays in
// the bag. Boards can be rebuilt after a change, so cards are collected again before the next tap.
// The stat line test needs no screen and checks the text rules straight from the item table.
class HeroGear : public HeroScreenTest {
 protected:
  // The list opens first because the detail is opened from it. It is kept in list_ so that a test
  // can destroy the detail and open another from the same list.
  InfoHero* Open(int c, int k, int t) {
    list_ = OpenList();
    CountMissions();
    return OpenDetail(list_.Get(), c, k, t);
  }
  // Adds items in call order, so the first one made is ItemBags[0]. A wearer of -1, -1 means
  // nobody wears it. When the table has no row for the type, class and level, a default picture
  // name is used instead of reading through null.
  static std::shared_ptr<ItemController> Item(int id, int type, int classInType, int levelID, int colour,
                                              int wearerClass = -1, int wearerKind = -1) {
    auto info = DataController::GetInfoItemByType(type, classInType, levelID);
    auto item = ItemController::Create(id, type, classInType, levelID, colour, wearerClass, wearerKind, 0,
                                       info != nullptr ? info->nameImage : "itemPic10000", 0, 1, 2, 0);
    DataController::ItemBags.push_back(item);
    return item;
  }
  // Returns the cards in child order, which is the order shown. Cards already marked for
  // destruction are skipped, because they can still be children until a frame passes and would
  // otherwise be counted beside their replacements.
  static std::vector<ItemEquipHero*> Board(InfoHero* info) {
    std::vector<ItemEquipHero*> cards;
    gk::Transform& t = info->contentItem->transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (auto* c = t.GetChild(i)->gameObject()->GetComponent<ItemEquipHero>(); c != nullptr && !c->gameObject()->IsDestroying())
        cards.push_back(c);
    return cards;
  }
  gk::Ref<SystemHeroController> list_;
};

TEST_F(HeroGear, SkillUpgradesFollowTheHeroLevelTheirPriceAndACap) {
  auto hero = Hero(0, 0, 2);
  InfoHero* info = Open(0, 0, 2);
  GameManager::totalCoin = 100000;
  GameManager::totalBookSkills = 100;
  // The rows form one running story: before holds the three skill levels that the earlier rows
  // must have left, so the rows cannot be reordered or run alone.
  struct Step {
    int heroLevel, skill;
    std::vector<int> before;
    bool done;
    int coins;                 // spent when done
    const char* toast;         // expected toast when refused
    int reached;               // level named by the ReachedLevel toast
  };
  // Each skill is tried one hero level too low and then at the exact level: 2 for skill 0's second
  // level, 5 to learn skill 1, 6 to learn skill 2. The three successes cost 1000 + 1000 + 2000
  // coins and one book each.
  const Step steps[] = {
      {1, 0, {1, 0, 0}, false, 0, "Notification/Notifice_ReachedLevel", 2},
      {2, 0, {1, 0, 0}, true, 1000, nullptr, 0},
      {4, 1, {2, 0, 0}, false, 0, "Notification/Notifice_ReachedLevel", 5},
      {5, 1, {2, 0, 0}, true, 1000, nullptr, 0},
      {5, 2, {2, 1, 0}, false, 0, "Notification/Notifice_ReachedLevel", 6},
      {6, 2, {2, 1, 0}, true, 2000, nullptr, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("hero level " + std::to_string(s.heroLevel) + " skill " + std::to_string(s.skill));
    hero->level = s.heroLevel;
    ASSERT_EQ(hero->levelSkill, s.before);
    const int coins = GameManager::totalCoin, books = GameManager::totalBookSkills;
    // Clears the previous toast, so the text read below can only come from this tap.
    GameManager::Noti.Reset();
    info->OnclickUpgradeSkill(s.skill);
    EXPECT_EQ(hero->levelSkill[s.skill], s.before[s.skill] + (s.done ? 1 : 0));
    EXPECT_EQ(GameManager::totalCoin, coins - s.coins);
    EXPECT_EQ(GameManager::totalBookSkills, books - (s.done ? 1 : 0));
    if (s.toast != nullptr)
      EXPECT_EQ(ToastText(), gk::Localization::Format(s.toast, {std::to_string(s.reached)}));
  }
  // Only the three upgrades that went through count for the mission; the three refused taps do
  // not.
  EXPECT_EQ(Mission("MissionSystem", 14), 3);
  EXPECT_EQ(Text(info->textBookSkill), "97");

  // No book: refused with the material toast, nothing spent.
  hero->level = 14;
  // Level 14 and plenty of coins leave the missing book as the only reason to refuse. The purse
  // must stay at 100000 - 4000 = 96000.
  GameManager::totalBookSkills = 0;
  info->OnclickUpgradeSkill(0);
  EXPECT_EQ(hero->levelSkill[0], 2);
  EXPECT_EQ(GameManager::totalCoin, 96000);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));

  // The caps: skill 0 at 10, skill 1 at 6, skill 2 at 5; the last price is shown, never paid.
  GameManager::totalBookSkills = 100;
  struct Cap {
    int skill, from, price, cap, shownPrice;
  };
  // Each skill starts one level below its cap. Skill 0 goes from 9 to 10 for 5000 and then
  // displays 6000, a price that is not charged, since two taps cost only one price.
  const Cap caps[] = {{0, 9, 5000, 10, 6000}, {1, 5, 6000, 6, 7000}, {2, 4, 12000, 5, 12000}};
  for (const Cap& c : caps) {
    SCOPED_TRACE("skill " + std::to_string(c.skill));
    hero->levelSkill[c.skill] = c.from;
    // The level was written straight into the hero, so the panel has to be redrawn before its
    // upgrade button is checked.
    info->SetSkill();
    EXPECT_TRUE(On(info->upgradeSkill[c.skill]));
    const int coins = GameManager::totalCoin;
    info->OnclickUpgradeSkill(c.skill);
    info->OnclickUpgradeSkill(c.skill);  // a queued tap past the cap does nothing
    EXPECT_EQ(hero->levelSkill[c.skill], c.cap);
    EXPECT_EQ(GameManager::totalCoin, coins - c.price);
    EXPECT_FALSE(On(info->upgradeSkill[c.skill]));
    EXPECT_EQ(Text(info->textPriceSkill[c.skill]), std::to_string(c.shownPrice));
  }
}

TEST_F(HeroGear, ASkillNotLearnedShowsLevelOneGreyAndItsFirstValue) {
  InfoHero* info = Open(0, 0, 2);
  // Skill 1 is still at level 0 in the hero's data, yet the panel labels it level 1 and describes
  // it with the row's first value. The grey icon and the learn button are what set it apart from
  // an owned skill.
  auto row = DataController::GetSkillHeroByType(0, 0, 1);
  EXPECT_EQ(Text(info->textNameSkill[1]),
            Term("Skill/Name_Skill0_0_2_1") + " " + Term("UIText/Attribute_Level") + "1");
  EXPECT_EQ(Text(info->textDesSkill[1]),
            gk::Localization::Format("Skill/Des_Skill0_0_2_1", {HeroRules::Number(row->statlevel0)}));
  EXPECT_TRUE(info->imgSkill[1]->IsGrey());
  EXPECT_EQ(info->btnUpgradeSkill[1]->sprite->path, "UI/btnSkillLearn");
  EXPECT_FALSE(info->imgSkill[0]->IsGrey());
  EXPECT_EQ(info->btnUpgradeSkill[0]->sprite->path, "UI/btnSkillUpgrade");
  EXPECT_EQ(info->imgSkill[2]->sprite->path, "IconSkill/IconSkill0_0_2");
}

TEST_F(HeroGear, TheBoardListsThisHerosTypeNewestFirstAndEquipFreesTheOldOne) {
  auto hero = Hero(0, 0, 2);
  hero->level = 14;
  Item(1, 0, 0, 3, 1);
  Item(2, 0, 0, 5, 0);
  Item(3, 0, 0, 5, 2);
  Item(4, 0, 1, 0, 0, 1, 0);  // worn by another hero: never listed
  Item(5, 1, 0, 0, 0);        // another type
  InfoHero* info = Open(0, 0, 2);
  info->OnclickItems(0);
  std::vector<ItemEquipHero*> cards = Board(info);
  // Items 1, 2 and 3 qualify. Higher level comes first and higher colour breaks a tie, so level 5
  // colour 2 leads, then level 5 colour 0, then level 3 colour 1.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->levelID, 5);
  EXPECT_EQ(cards[0]->colorItem, 2);
  EXPECT_EQ(cards[1]->levelID, 5);
  EXPECT_EQ(cards[1]->colorItem, 0);
  EXPECT_EQ(cards[2]->levelID, 3);
  EXPECT_EQ(cards[2]->colorItem, 1);
  // Item 1 is first in the bag but last on the board, so the tutorial's card follows the order of
  // creation, not the order of display.
  EXPECT_EQ(info->itemTutorial->ItemID, 1);  // the first card this screen made
  // The column shows them top down in that order.
  EXPECT_GT(cards[0]->transform().position().y, cards[1]->transform().position().y);
  EXPECT_GT(cards[1]->transform().position().y, cards[2]->transform().position().y);

  // The lowest card is item 1, which sits at index 0 of the bag.
  cards[2]->OnclickEquip();
  auto first = DataController::ItemBags[0];
  EXPECT_EQ(first->typeClassHero, 0);
  EXPECT_EQ(first->typeInClassHero, 0);
  EXPECT_EQ(info->bgItemEquipped[0]->transform().childCount(), 1);
  // A second item of the same type frees the first; both stay in the bag.
  Board(info)[0]->OnclickEquip();
  auto third = DataController::ItemBags[2];
  EXPECT_EQ(third->typeClassHero, 0);
  EXPECT_EQ(first->typeClassHero, -1);
  EXPECT_EQ(first->typeInClassHero, -1);
  EXPECT_EQ(DataController::ItemBags.size(), 5u);
  // Exactly one card may offer to unequip, which shows that the first item's card went back to its
  // free state as well.
  int worn = 0;
  for (auto* c : Board(info)) worn += c->btnUnequip->activeSelf() ? 1 : 0;
  EXPECT_EQ(worn, 1);
  // The worn item's card unequips it; a queued tap changes nothing more.
  for (auto* c : Board(info))
    if (c->btnUnequip->activeSelf()) {
      // Both taps come before a frame passes, so the card still exists for the second one. The
      // loop then stops, since the collected cards may no longer be the current ones.
      c->OnclickUnequip();
      c->OnclickUnequip();
      break;
    }
  EXPECT_EQ(third->typeClassHero, -1);
  EXPECT_EQ(info->bgItemEquipped[0]->transform().childCount(), 0);
}

TEST_F(HeroGear, EquipNeedsTheRequiredLevelAndALockedHeroOpensNoBoard) {
  auto hero = Hero(0, 0, 2);
  auto item = Item(1, 0, 0, 1, 0);
  const int required = DataController::GetInfoItemByType(0, 0, 1)->required;
  // Makes sure that required - 1 below is still a real hero level, so the refusal is tested one
  // short of the limit and the success exactly on it.
  ASSERT_GT(required, 1);
  hero->level = required - 1;
  InfoHero* info = Open(0, 0, 2);
  info->OnclickItems(0);
  Board(info)[0]->OnclickEquip();
  EXPECT_EQ(item->typeClassHero, -1);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_NotEnoughLevel"));
  hero->level = required;  // exactly the required level
  Board(info)[0]->OnclickEquip();
  EXPECT_EQ(item->typeClassHero, 0);

  // A locked hero's slots still show what its class and kind wear (every tier shares them).
  gk::Destroy(info->gameObject());
  // Lets the old detail finish being destroyed before another is opened from the same list.
  gk::Engine::StepFrames(1);
  Hero(0, 0, 0)->isUnlock = 0;
  info = OpenDetail(list_.Get(), 0, 0, 0);
  // The item stores its wearer's class and kind but no tier, so the locked tier 0 form shows what
  // was equipped through tier 2.
  EXPECT_EQ(info->bgItemEquipped[0]->transform().childCount(), 1);
  info->OnclickItems(0);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveHeroes"));
  EXPECT_FALSE(info->boardItems->gameObject()->activeSelf());
}

TEST_F(HeroGear, SideBoardsShareOnePlaceAndSlideOut) {
  InfoHero* info = Open(0, 0, 2);
  info->OnclickSkillHero();
  // Long enough for the slide to finish, so the positions below are end positions: the side board
  // at -245 and the hero's info at 245.
  gk::Engine::StepSeconds(0.3f);
  EXPECT_TRUE(info->boardSkills->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(info->boardSkills->anchoredPosition.x, -245);
  EXPECT_FLOAT_EQ(info->boardInfoHero->anchoredPosition.x, 245);
  info->OnclickDetailHero();
  gk::Engine::StepSeconds(0.3f);
  // The board that gives way must be switched off and back at x 0, while the new one takes the
  // same -245 place.
  EXPECT_FALSE(info->boardSkills->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(info->boardSkills->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(info->boardDetailHero->anchoredPosition.x, -245);
}

// Every (type, class in type) of the item table: its lines name the stats of the main-stat table in
// order, with their values; attack speed carries "%" on the panels only.
TEST_F(HeroGear, StatLinesOfEveryItemRowFollowTheMainStatTable) {
  // The index is the stat id, so the order matters: 4 is attack, 9 is range, 10 is attack speed.
  const char* terms[] = {"Items/Stat_Strength", "Items/Stat_Agile", "Items/Stat_Intelligent", "Items/Stat_Hp",
                         "Items/Stat_Attack",   "Items/Stat_Armor", "Items/Stat_Crit",        "Items/Stat_CritDamage",
                         "Items/Stat_Dodge",    "Items/Stat_Range", "Items/Stat_AttackSpeed"};
  int rows = 0;
  for (const auto& info : DataController::ListItemInfo) {
    const auto ids = ItemStatLines::MainStats(info->type, info->classInType);
    for (int id : ids) {
      const std::string line = ItemStatLines::MainLine(*info, id, true);
      // On panels, ids 6, 7, 8 and 10 carry a percent sign. Range, id 9, lies between them but is
      // a plain number.
      const std::string suffix = id >= 6 && id != 9 ? "% " : " ";
      EXPECT_EQ(line, "+ " + HeroRules::Number(ItemStatLines::MainValue(*info, id)) + suffix + Term(terms[id]));
    }
    ++rows;
  }
  // Guards against an empty item table, with which the loop above would pass without checking
  // anything.
  EXPECT_GT(rows, 0);
  EXPECT_EQ(ItemStatLines::MainStats(0, 17), (std::vector<int>{1, 4, 10}));
  EXPECT_TRUE(ItemStatLines::MainStats(1, 11).empty());
  EXPECT_TRUE(ItemStatLines::MainStats(0, 23).empty());
  // Types 7 and 2 share the same main stats for this class.
  EXPECT_EQ(ItemStatLines::MainStats(7, 5), ItemStatLines::MainStats(2, 5));
  ItemInfo speed;
  speed.attackspeed = 2.5f;
  EXPECT_EQ(ItemStatLines::MainLine(speed, 10, true), "+ 2.5% " + Term("Items/Stat_AttackSpeed"));
  EXPECT_EQ(ItemStatLines::MainLine(speed, 10, false), "+ 2.5 " + Term("Items/Stat_AttackSpeed"));
  speed.critSub = 12;
  EXPECT_EQ(ItemStatLines::SubLine(speed, 6), "+ 12% " + Term("Items/Stat_Crit"));
  EXPECT_EQ(ItemStatLines::SubLine(speed, 7), "");
}

TEST_F(HeroGear, TheEquipCardShowsSubStatsByColourAndAwakening) {
  Hero(0, 0, 2)->level = 14;
  struct Case {
    int colour, awake;
    bool sub1, sub2, sub3, mark;
  };
  // Colour 1 leaves the second and third lines and the mark as the template has them (hidden).
  const Case cases[] = {{0, 0, false, false, false, false}, {1, 0, true, false, false, false},
                        {2, 0, true, false, false, false},  {3, 0, true, true, false, false},
                        {5, 1, true, true, true, true}};
  InfoHero* info = Open(0, 0, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE("colour " + std::to_string(c.colour));
    // Emptying the bag leaves the new item as the only candidate, so the first card on the board
    // is certainly this case's item.
    DataController::ItemBags.clear();
    auto item = Item(1, 0, 17, 0, c.colour);
    // Set before the board is opened, because the card is built from the item at that point.
    item->levelAwake = c.awake;
    info->OnclickItems(0);
    ItemEquipHero* card = Board(info).at(0);
    EXPECT_EQ(card->textSubStat->gameObject()->activeSelf(), c.sub1);
    EXPECT_EQ(card->textSubStat2->gameObject()->activeSelf(), c.sub2);
    EXPECT_EQ(card->textSubStat3->gameObject()->activeSelf(), c.sub3);
    EXPECT_EQ(card->imgAwake->activeSelf(), c.mark);
    EXPECT_TRUE(card->textCs3->gameObject()->activeSelf());  // type 0, class 17: three main stats
    EXPECT_EQ(Text(card->textCs3), ItemStatLines::MainLine(*card->itemInfo, 10, false));
    EXPECT_EQ(card->imageFrameItem->sprite->path, "UI/frameItem" + std::to_string(c.colour));
  }
}

// The actions the tutorial's pointers call: the warrior card, the equip step, the list's last step.
TEST_F(HeroGear, TutorialActionsOpenTheWarriorEquipTheFirstCardOrEndTheTutorial) {
  Hero(0, 0, 2)->level = 14;
  auto item = Item(1, 0, 0, 0, 0);
  list_ = OpenList();
  list_->OnclickWarrior();
  gk::Engine::StepFrames(1);
  InfoHero* info = Detail();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->infoHero, Hero(0, 0, 2));
  info->OnclickItems(0);
  // Equips the first card the screen made without being handed one, which is why the board has to
  // be opened first.
  info->OnclickEquipItemTutorial();
  EXPECT_EQ(item->typeClassHero, 0);

  // Any value other than 20 would do here; it makes the jump to 20 visible.
  GameManager::tutorial = 5;
  gk::Destroy(info->gameObject());
  gk::Engine::StepFrames(1);
  // The board is not opened on this new detail, so it has made no card, which is the case the next
  // call needs.
  info = OpenDetail(list_.Get(), 0, 0, 2);
  info->OnclickEquipItemTutorial();  // no card made on this screen: the tutorial ends
  EXPECT_EQ(GameManager::tutorial, 20);

  list_->OnclickBackTutorial();
  EXPECT_TRUE(list_->gameObject()->IsDestroying());
}

}  // namespace
