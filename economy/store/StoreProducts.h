#pragma once
// Every product the game sells through the store, in one table: the offer it grants, the pack
// within the offer, the store's product id and the price text its button shows.
//
//   const StoreProduct* p = StoreProducts::Find(StoreOffer::kGemPack, 3);
//   button->text = p->price;                 // "$49.99"
//   StoreController::Buy(*p, this, PointParent());
#include <string>
#include <vector>

enum class StoreOffer {
  kGemPack,        // packs 0..6 of the gem panel
  kMonthlyGems,    // the monthly gem package
  kStarter,        // the starter offer
  kWeapon,         // the weapon offer
  kBeginner,       // the beginner offer
  kFirstPurchase,  // the first-purchase gift with ad removal
  kSoldierPack,    // the pack shop's soldier and hero packs 0..10 (one-time)
  kMaterialPack,   // material packs 0..5
  kTalentPack,     // talent packs 0..3
  kDragonPack,     // dragon packs 0..1
  kJuniorPass,     // the battle pass's junior pass (this season)
  kSeniorPass,     // the battle pass's senior pass (this season)
  kFestivalPass,   // the festival pass of the value-gift panel (one-time)
};

struct StoreProduct {
  StoreOffer offer;
  int pack;           // index within the offer; 0 for single offers
  const char* id;     // the store's product id
  const char* price;  // shown on the button, as the store would show it
};

class StoreProducts {
 public:
  static const std::vector<StoreProduct>& All();
  static const StoreProduct* Find(StoreOffer offer, int pack = 0);  // nullptr outside the table
  static const StoreProduct* FindById(const std::string& id);       // nullptr for unknown ids
  static const char* OfferName(StoreOffer offer);                   // for the log: "gem pack"
};
