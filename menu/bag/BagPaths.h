#pragma once
// Resource paths of the equipment bag, the piece bag and the monster library.
#include "menu/hub/HubPaths.h"

struct BagPaths {
  static constexpr const char* kSystemBag = HubPaths::kBag;
  static constexpr const char* kItemNotEquip = "Main/itemNotEquip";
  static constexpr const char* kMaterialBag = "Main/materialBag";
  static constexpr const char* kSystemPiece = HubPaths::kPiece;
  static constexpr const char* kPieceHero = "Main/pieceHero";
  static constexpr const char* kPieceItems = "Main/pieceItems";
  static constexpr const char* kSystemLbr = HubPaths::kLibrary;
  static constexpr const char* kQuestion = "UI/iconQuestion";  // the library's hidden enemy
};
