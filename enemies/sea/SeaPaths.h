#pragma once
// Resource paths of the sea side: the sailors' boxed and freed forms, the ship fight's pieces, the
// map's water tiles and axe points, and the effects the sea kinds create.
namespace SeaPaths {

// Sailors and their boxes (the box forms carry the sailor's class with the bucket's id).
inline constexpr const char* kBlackSailor = "Enemies/Monster_BlackSailor";
inline constexpr const char* kBlackSailorNoGold = "Enemies/Monster_BlackSailorNoGold";
inline constexpr const char* kBlackSailorBox = "Enemies/Monster_BlackSailorBox";
inline constexpr const char* kBlackSailorBoxNoGold = "Enemies/Monster_BlackSailorBoxNoGold";
inline constexpr const char* kBlueSailor = "Enemies/Monster_BlueSailor";
inline constexpr const char* kBlueSailorBox = "Enemies/Monster_BlueSailorBox";
inline constexpr const char* kRedSailor = "Enemies/Monster_RedSailor";
inline constexpr const char* kRedSailorBox = "Enemies/Monster_RedSailorBox";
inline constexpr const char* kBarman = "Enemies/Monster_Barman";
inline constexpr const char* kBarmanBox = "Enemies/Monster_BarmanBox";
inline constexpr const char* kBarmanRed = "Enemies/Monster_BarmanRed";
inline constexpr const char* kBarmanRedBox = "Enemies/Monster_BarmanRedBox";
inline constexpr const char* kBossSailor = "Enemies/Monster_BossSailor";
inline constexpr const char* kBossSailorBox = "Enemies/Monster_BossSailorBox";

// The sailor boss's rope.
inline constexpr const char* kRopeBossSailor = "Enemies/BossSailorMagic";

// The ship fight.
inline constexpr const char* kOcopus = "Enemies/Monster_Ocopus";
inline constexpr const char* kTrapOcopus = "Enemies/TrapOcopus";
inline constexpr const char* kHandOcopus = "Enemies/HandOcopus";
inline constexpr const char* kShipBreak = "Enemies/ShipBreak";
inline constexpr const char* kInkOcopus = "BulletEnemies/Ink";

// Map objects: water squares (layer "Sea") and the naga prince's axe points (tag "PointAxe").
inline constexpr const char* kSeaTile = "GridGamePlay/Sea";
inline constexpr const char* kPointAxe = "GridGamePlay/PointAxe";

}  // namespace SeaPaths
