#pragma once
// Resource paths of the equipment bag, the piece bag and the monster library.
struct BagPaths {
  static constexpr const char* kSystemBag = "Main/systemBag";
  static constexpr const char* kItemNotEquip = "Main/itemNotEquip";
  static constexpr const char* kMaterialBag = "Main/materialBag";
  static constexpr const char* kSystemPiece = "Main/systemPiece";
  static constexpr const char* kPieceHero = "Main/pieceHero";
  static constexpr const char* kPieceItems = "Main/pieceItems";
  static constexpr const char* kSystemLbr = "Main/systemLbr";
  static constexpr const char* kQuestion = "UI/iconQuestion";  // the library's hidden enemy
};
