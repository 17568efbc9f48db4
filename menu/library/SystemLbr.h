#pragma once
// The monster library ("Main/systemLbr"): a book of 10 pages of 9 enemies. An enemy shows its
// portrait once key_stage reaches its stageUnlock threshold, else a question mark that takes no
// taps; a tap on a portrait opens the information panel, and a tap on the panel closes it.
#include <array>
#include <string>

#include "menu/bag/BagPaths.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class SystemLbr;

class IconEnemiesLbr : public gk::Component {
 public:
  int idEnemies = -1;
  int cnt = 0;
  gk::Ref<SystemLbr> systemLibrary;
  gk::Ref<gk::Image> imgIconEnmies;
  std::string spriteQuestion = BagPaths::kQuestion;

  void SetIconEnemies(int id);
  void OnclickMySeft();
  bool Revealed() const;  // shows a portrait and takes taps
};

class SystemLbr : public gk::Component, public HubScreen {
 public:
  static constexpr int kPages = 10;
  static constexpr int kSlots = 9;
  static constexpr int kBook = 99;
  // Enemy ids in book order; -1 is an empty slot. Page p shows entries 9p .. 9p + 8.
  static const std::array<int, kBook> kBookOrder;
  // Shown once key_stage reaches the enemy's threshold; -1 and unknown ids never are.
  static bool Revealed(int id);
  static std::string Portrait(int id);  // "IconEnemiesLibrary/" + name

  // [SECTION] Fields (the template sets the widgets)
  std::vector<int> idEnemies;  // not used by the screen
  int countPage = 0;
  int cnt = 0;  // not used by the screen
  gk::Ref<gk::Text> textPage, textDesEnemies, textNameEnemies;
  gk::Ref<gk::Image> imgIconEnmies;
  std::array<gk::Ref<IconEnemiesLbr>, kSlots> iconEnemies;
  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> Info;
  std::array<int, kBook> idAllEnemies = kBookOrder;

  void Start() override;
  void ShowPage();
  void OnclickNextPage();
  void OnclickBackPage();
  void ShowInfoEnemies(int id);
  void OnclickCloseInfo();  // the tap on the information panel
  void OnclickBack();

 private:
  ScreenSlide slide_;
};
