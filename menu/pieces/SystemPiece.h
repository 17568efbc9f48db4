#pragma once
// The piece bag ("Main/systemPiece"): hero souls (shown only) and equipment pieces, which combine
// into a colour-4 item once enough are held. No slide: the close destroys it at once.
#include <array>
#include <memory>
#include <string>

#include "menu/bag/BagPaths.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/ItemInfo.h"

class SystemPiece;
class SetDataItems;

class PieceHeroes : public gk::Component {
 public:
  gk::Ref<gk::Image> imgHero;
  gk::Ref<gk::Text> textSoulHero;
  std::shared_ptr<HeroInfo> heroInfo;
  gk::Ref<SystemPiece> systemPiece;

  void SetInfo(std::shared_ptr<HeroInfo> hero, SystemPiece* screen);
  void OnclickMySelf();
};

class PieceItems : public gk::Component {
 public:
  int id = 0, number = 0;
  gk::Ref<gk::Image> imgItem;
  gk::Ref<gk::Text> textNumberPiece;
  gk::Ref<SystemPiece> systemPiece;

  void SetInfo(int pieceId, int count, SystemPiece* screen);
  void OnclickMySelf();
};

class DetailPieceItemController : public gk::Component {
 public:
  int id = 0, number = 0;
  gk::Ref<gk::Text> textLevelRequiedInfo;
  gk::Ref<gk::Text> textCs1, textCs2, textCs3;
  gk::Ref<gk::Text> nameItem;
  gk::Ref<gk::Text> textPiece;
  gk::Ref<gk::Image> imageItem;
  gk::Ref<gk::Image> clipPiece;
  std::shared_ptr<ItemInfo> itemInfo;

  void SetInfomationItem(int pieceId, int count);
  void SetImage();
  void SetTextOther();
  void SetStat();
  void MainStat();
  void SetMainStat(int statId, gk::Text* line);
  void SetClipPiece();
};

class SystemPiece : public gk::Component, public HubScreen {
 public:
  static constexpr int kTabs = 2;  // 0 hero souls, 1 pieces
  static constexpr int kPieceKinds = 24;
  static constexpr int kColour = 4;  // of every combined item

  // Hero icon of a soul cell and its detail; name term of the hero.
  static std::string HeroIcon(const HeroInfo& hero);
  static std::string HeroTerm(const HeroInfo& hero);
  // The definition a piece kind combines into (level id 0), or nullptr.
  static std::shared_ptr<ItemInfo> PieceItem(int pieceId);
  // A new item of kColour made from a piece kind, rolled by `roll` and appended to the bag (the bag's
  // size is not consulted), GameManager::countListItem advanced; nullptr (logged) for a piece that
  // combines into no known item. The piece bag's combine and the arena-coin shop both make it so.
  static std::shared_ptr<ItemController> MakeItem(int pieceId, SetDataItems& roll);

  // [SECTION] Fields (the template sets the widgets)
  std::string pieceHero = BagPaths::kPieceHero;
  std::string pieceItems = BagPaths::kPieceItems;
  gk::Ref<gk::GameObject> detailPiece;
  gk::Ref<DetailPieceItemController> detailItemPiece;
  std::array<gk::Ref<gk::GameObject>, kTabs> systemAll;
  gk::Ref<SetDataItems> setDataItems;
  gk::Ref<gk::Image> imgHero;
  std::array<gk::Ref<gk::Image>, kTabs> imgBtnAll;
  gk::Ref<gk::Text> textNameHero, textDesHero;
  gk::Ref<gk::GameObject> content, contentItems;
  std::shared_ptr<HeroInfo> heroInfo;
  int id = -1;
  int number = 0;
  gk::Ref<PieceItems> pieceI;

  void Start() override;
  void InstancePieceHero();
  void InstancePieceItems();
  void ShowInfoHero(std::shared_ptr<HeroInfo> hero);
  void ShowInfoPieceItem(int pieceId, int count, PieceItems* cell);
  void OnclickCraftItems();
  void AddEquipment();
  void OnclickBtnAll(int tab);
  void OnclickBack();
};
