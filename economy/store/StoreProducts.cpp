/*
 * Holds the product catalogue as one constant table and finds rows in it by offer and pack or by
 * store id. Both lookups scan from the top and return a pointer into the table, which stays valid
 * until the program exits, so callers neither free nor copy it.
 */
#include "economy/store/StoreProducts.h"

// The table is built on the first call and returned by reference. The first matching row wins in
// both lookups, so each offer and pack pair, and each id, has to appear once; a later duplicate
// would be unreachable.
const std::vector<StoreProduct>& StoreProducts::All() {
  using O = StoreOffer;
  static const std::vector<StoreProduct> table = {
      {O::kGemPack, 0, "gridkeep.gems.0", "$0.99"},
      {O::kGemPack, 1, "gridkeep.gems.1", "$1.99"},
      {O::kGemPack, 2, "gridkeep.gems.2", "$4.99"},
      {O::kGemPack, 3, "gridkeep.gems.3", "$9.99"},
      {O::kGemPack, 4, "gridkeep.gems.4", "$19.99"},
      {O::kGemPack, 5, "gridkeep.gems.5", "$39.99"},
      {O::kGemPack, 6, "gridkeep.gems.6", "$49.99"},
      {O::kMonthlyGems, 0, "gridkeep.monthly", "$4.99"},
      {O::kStarter, 0, "gridkeep.starter", "$2.99"},
      {O::kWeapon, 0, "gridkeep.weapon", "$2.99"},
      {O::kBeginner, 0, "gridkeep.beginner", "$1.99"},
      {O::kFirstPurchase, 0, "gridkeep.firstpurchase", "$0.99"},
      {O::kSoldierPack, 0, "gridkeep.pack.hero.0", "$0.99"},
      {O::kSoldierPack, 1, "gridkeep.pack.hero.1", "$0.99"},
      {O::kSoldierPack, 2, "gridkeep.pack.hero.2", "$0.99"},
      {O::kSoldierPack, 3, "gridkeep.pack.hero.3", "$0.99"},
      {O::kSoldierPack, 4, "gridkeep.pack.hero.4", "$0.99"},
      {O::kSoldierPack, 5, "gridkeep.pack.hero.5", "$4.99"},
      {O::kSoldierPack, 6, "gridkeep.pack.hero.6", "$4.99"},
      {O::kSoldierPack, 7, "gridkeep.pack.hero.7", "$4.99"},
      {O::kSoldierPack, 8, "gridkeep.pack.hero.8", "$4.99"},
      {O::kSoldierPack, 9, "gridkeep.pack.hero.9", "$4.99"},
      {O::kSoldierPack, 10, "gridkeep.pack.hero.10", "$4.99"},
      {O::kMaterialPack, 0, "gridkeep.pack.material.0", "$0.99"},
      {O::kMaterialPack, 1, "gridkeep.pack.material.1", "$1.99"},
      {O::kMaterialPack, 2, "gridkeep.pack.material.2", "$2.99"},
      {O::kMaterialPack, 3, "gridkeep.pack.material.3", "$4.99"},
      {O::kMaterialPack, 4, "gridkeep.pack.material.4", "$9.99"},
      {O::kMaterialPack, 5, "gridkeep.pack.material.5", "$14.99"},
      {O::kTalentPack, 0, "gridkeep.pack.talent.0", "$0.99"},
      {O::kTalentPack, 1, "gridkeep.pack.talent.1", "$1.99"},
      {O::kTalentPack, 2, "gridkeep.pack.talent.2", "$2.99"},
      {O::kTalentPack, 3, "gridkeep.pack.talent.3", "$4.99"},
      {O::kDragonPack, 0, "gridkeep.pack.dragon.0", "$2.99"},
      {O::kDragonPack, 1, "gridkeep.pack.dragon.1", "$2.99"},
      {O::kJuniorPass, 0, "gridkeep.pass.junior", "$4.99"},
      {O::kSeniorPass, 0, "gridkeep.pass.senior", "$9.99"},
      {O::kFestivalPass, 0, "gridkeep.festival.pass", "$4.99"},
  };
  return table;
}

// Pack defaults to 0 in the declaration, which suits single offers. Find(kGemPack, 3) gives the
// "gridkeep.gems.3" row at $9.99, while Find(kDragonPack, 2) gives nullptr because that offer has
// packs 0 and 1.
const StoreProduct* StoreProducts::Find(StoreOffer offer, int pack) {
  for (const StoreProduct& p : All())
    if (p.offer == offer && p.pack == pack) return &p;
  return nullptr;
}

// Compares the text, not the pointers. StoreController::GrantOnce resolves completions through
// this, and a nullptr makes it leave the purchase ungranted with the store, so an id that buyers
// may still hold has to keep its row.
const StoreProduct* StoreProducts::FindById(const std::string& id) {
  for (const StoreProduct& p : All())
    if (id == p.id) return &p;
  return nullptr;
}

const char* StoreProducts::OfferName(StoreOffer offer) {
  // There is no default label, so a compiler can warn when a new offer lacks a name here.
  switch (offer) {
    case StoreOffer::kGemPack: return "gem pack";
    case StoreOffer::kMonthlyGems: return "monthly gem package";
    case StoreOffer::kStarter: return "starter offer";
    case StoreOffer::kWeapon: return "weapon offer";
    case StoreOffer::kBeginner: return "beginner offer";
    case StoreOffer::kFirstPurchase: return "first-purchase gift";
    case StoreOffer::kSoldierPack: return "soldier pack";
    case StoreOffer::kMaterialPack: return "material pack";
    case StoreOffer::kTalentPack: return "talent pack";
    case StoreOffer::kDragonPack: return "dragon pack";
    case StoreOffer::kJuniorPass: return "junior pass";
    case StoreOffer::kSeniorPass: return "senior pass";
    case StoreOffer::kFestivalPass: return "festival pass";
  }
  // Reached just for a value that matches none of the enumerators, so the log text is never null.
  return "offer";
}
