#pragma once
// The offer panels' templates: "Main/buyGem", "Main/gemPackage", "Main/starterPack",
// "Main/weaponPack", "Main/beginnerPack", "Main/firstPurchase" and "Main/systemPackage" (the hub's
// paths, HubPaths). Register() is the folder's one registration.
class OfferTemplates {
 public:
  static void Register();
};
