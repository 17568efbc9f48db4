// The piece bag: the piece table, soul and piece cells, the piece detail and the combine into a
// colour-4 item, with its refusals.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

#include "tests/menu/bag/bag_support.h"

namespace bagtest {
namespace {

// A row's place in the table is the piece's index, shared by the four parallel arrays and by
// PieceItem. Row 9, for example, is type 1, class 3 and takes 20 pieces for one item, which is the
// need the full-bag test below counts with.
TEST_F(BagTest, ThePieceTableGivesEachKindItsItemNeedAndImage) {
  struct Row {
    int type, cls, need;
    const char* image;
  };
  const Row rows[SystemPiece::kPieceKinds] = {
      {0, 9, 35, "itemPic6"},     {0, 10, 35, "itemPic7"},    {0, 12, 30, "itemPic508"},   {0, 14, 35, "itemPic1006"},
      {0, 15, 30, "itemPic1007"}, {0, 16, 32, "itemPic2006"}, {0, 18, 36, "itemPic2506"},  {0, 19, 30, "itemPic2507"},
      {0, 22, 35, "itemPic3506"}, {1, 3, 20, "itemPic4506"},  {1, 4, 30, "itemPic4507"},   {1, 6, 35, "itemPic5006"},
      {1, 7, 32, "itemPic5007"},  {1, 8, 45, "itemPic5506"},  {1, 9, 40, "itemPic5507"},   {2, 11, 30, "itemPic6004"},
      {2, 12, 25, "itemPic7507"}, {2, 13, 25, "itemPic7508"}, {2, 15, 36, "itemPic8004"},  {2, 17, 30, "itemPic19001"},
      {2, 18, 25, "itemPic19002"}, {2, 19, 30, "itemPic19003"}, {2, 20, 35, "itemPic19004"}, {2, 21, 32, "itemPic19005"},
  };
  for (int i = 0; i < SystemPiece::kPieceKinds; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(GameManager::typePieceEquipment[i], rows[i].type);
    EXPECT_EQ(GameManager::classInTypePieceEquipment[i], rows[i].cls);
    EXPECT_EQ(GameManager::maxPieceEquipment[i], rows[i].need);
    EXPECT_EQ(GameManager::NameGodItemFollowId[i], rows[i].image);
    EXPECT_NE(SystemPiece::PieceItem(i), nullptr);
  }
}

TEST_F(BagTest, SoulCellsSkipTierOneAndSoullessHeroesAndPieceCellsSkipZero) {
  // All souls are zeroed first, so the two heroes set next are the only ones that could give a
  // soul cell.
  for (auto& h : DataController::ListHeroInfo) h->soul = 0;
  Hero(0, 0, 2)->soul = 4;
  Hero(0, 0, 1)->soul = 9;  // tier 1: never listed
  GameManager::pieceEquipment[3] = 2;
  GameManager::pieceEquipment[20] = 1;
  SystemPiece* s = OpenPieces();
  ASSERT_NE(s, nullptr);
  // Comparing the whole list also proves what is absent: the hero at tier index 1 has 9 souls and
  // still gets no cell. The last number in a cell's name is that tier index.
  EXPECT_EQ(Cells(s->content), std::vector<std::string>{"Soul0_0_2"});
  // Cells come in index order, and the 22 kinds left at zero give none.
  EXPECT_EQ(Cells(s->contentItems), (std::vector<std::string>{"Piece3", "Piece20"}));
  EXPECT_EQ(CellNamed<PieceHeroes>(s->content, "Soul0_0_2")->textSoulHero->text, "4");
  EXPECT_EQ(CellNamed<PieceItems>(s->contentItems, "Piece20")->imgItem->sprite->path, "IconItem/itemPic19002");

  CellNamed<PieceHeroes>(s->content, "Soul0_0_2")->OnclickMySelf();
  const std::string name = Term("Heroes/Name_Hero0_0_2");
  EXPECT_TRUE(s->detailPiece->activeSelf());
  // The title puts the hero's name before the resource term, while the description puts its term
  // before the name.
  EXPECT_EQ(s->textNameHero->text, name + " " + Term("Items/Name_Res_2"));
  EXPECT_EQ(s->textDesHero->text, Term("Items/Des_Res_2") + " " + name);
  EXPECT_EQ(s->imgHero->sprite->path, HeroRules::IconPath(0, 0, 2));
}

// 70 pieces are exactly two needs of 35, so the count goes 70, 35, 0 and the third tap finds
// nothing to spend.
TEST_F(BagTest, SeventyPiecesCombineTwiceThenTheThirdIsRefusedAndTheCellStaysAtZero) {
  GameManager::pieceEquipment[0] = 70;
  GameManager::countListItem = 40;
  // A fixed seed makes the sub-stat draws the same on each run.
  gk::Random::InitState(7);
  SystemPiece* s = OpenPieces();
  ASSERT_NE(s, nullptr);
  // This pointer is read again after the count reaches 0, so spending the last piece must leave
  // the open screen's cell in place.
  auto* cell = CellNamed<PieceItems>(s->contentItems, "Piece0");
  ASSERT_NE(cell, nullptr);
  cell->OnclickMySelf();
  DetailPieceItemController* d = s->detailItemPiece.Get();
  EXPECT_EQ(d->textPiece->text, "70/35");
  // The fill is the plain ratio 70 / 35 = 2, not capped at a full bar.
  EXPECT_FLOAT_EQ(d->clipPiece->fillAmount, 2.0f);
  s->OnclickCraftItems();
  EXPECT_EQ(d->textPiece->text, "35/35");
  s->OnclickCraftItems();
  EXPECT_EQ(GameManager::pieceEquipment[0], 0);
  EXPECT_EQ(cell->textNumberPiece->text, "0");
  EXPECT_EQ(d->textPiece->text, "0/35");
  s->OnclickCraftItems();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
  ASSERT_EQ(DataController::ItemBags.size(), 2u);
  EXPECT_EQ(GameManager::countListItem, 42);

  auto info = SystemPiece::PieceItem(0);
  for (size_t i = 0; i < 2; ++i) {
    const ItemController& it = *DataController::ItemBags[i];
    // An item takes the counter's value before it is raised: 40, then 41, leaving 42. The bag
    // started empty, so posList runs from 0.
    EXPECT_EQ(it.id, 40 + static_cast<int>(i));
    EXPECT_EQ(it.posList, static_cast<int>(i));
    EXPECT_EQ(it.type, info->type);
    EXPECT_EQ(it.classInType, info->classInType);
    EXPECT_EQ(it.levelID, 0);
    EXPECT_EQ(it.colour, 4);
    // A wearer of -1 in both fields means that no hero wears the item.
    EXPECT_EQ(it.typeClassHero, -1);
    EXPECT_EQ(it.typeInClassHero, -1);
    EXPECT_EQ(it.levelAwake, 0);
    EXPECT_EQ(it.nameImage, info->nameImage);
    // The set drops duplicates, so a size of 3 proves three different sub-stats.
    EXPECT_EQ(std::set<int>({it.idSubStat, it.idSubStat2, it.idSubStat3}).size(), 3u);
    for (int k : {it.idSubStat, it.idSubStat2, it.idSubStat3}) EXPECT_TRUE(k >= 0 && k <= 6) << k;
  }
  // Reopened, the spent kind has no cell.
  s->OnclickBack();
  // The frame lets the closing finish before the screen is opened again.
  gk::Engine::StepFrames(1);
  s = OpenPieces();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Cells(s->contentItems).empty());
}

TEST_F(BagTest, AFullBagRefusesTheCombineAndOneSlotLeftIsEnough) {
  Give(1, 0);
  Give(2, 0);
  Give(3, 0, 0, 0, 0, 0);  // worn: takes no slot
  GameManager::pieceEquipment[9] = 50;
  SystemPiece* s = OpenPieces();
  ASSERT_NE(s, nullptr);
  GameManager::totalSlotBag = 3;  // after the hub set it from the VIP level
  CellNamed<PieceItems>(s->contentItems, "Piece9")->OnclickMySelf();
  EXPECT_EQ(s->detailItemPiece->textPiece->text, "50/20");
  // The ratio is 50 / 20 = 2.5. With the cap applied here, the check asks only for a bar that is
  // at least full.
  EXPECT_FLOAT_EQ(std::min(s->detailItemPiece->clipPiece->fillAmount, 1.0f), 1.0f);
  s->OnclickCraftItems();  // two used of three
  EXPECT_EQ(DataController::GetSlotInItem(), 3);
  EXPECT_EQ(GameManager::pieceEquipment[9], 30);
  s->OnclickCraftItems();  // full
  // The 30 pieces left would still cover a need of 20, so only the full bag can cause this
  // refusal, and it must take no pieces.
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_BagFull"));
  EXPECT_EQ(GameManager::pieceEquipment[9], 30);
  EXPECT_EQ(DataController::GetSlotInItem(), 3);
}

TEST_F(BagTest, ThePieceDetailShowsTheItemItMakes) {
  GameManager::pieceEquipment[15] = 50;
  SystemPiece* s = OpenPieces();
  ASSERT_NE(s, nullptr);
  CellNamed<PieceItems>(s->contentItems, "Piece15")->OnclickMySelf();
  DetailPieceItemController* d = s->detailItemPiece.Get();
  auto info = SystemPiece::PieceItem(15);  // type 2, class 11: agility, attack, attack speed
  EXPECT_EQ(d->nameItem->text, Term("Items/Name_" + info->nameImage));
  // The expected text comes from the shared line formatter, so the check is about which stat a
  // line shows, not its wording. The number passed selects the stat and is not the line's
  // position: the third line asks for 10.
  EXPECT_EQ(d->textCs1->text, ItemStatLines::MainLine(*info, 1, true));
  EXPECT_EQ(d->textCs3->text, ItemStatLines::MainLine(*info, 10, true));
  EXPECT_EQ(d->imageItem->sprite->path, "IconItem/" + info->nameImage);
  EXPECT_EQ(d->textPiece->text, "50/30");
}

}  // namespace
}  // namespace bagtest
