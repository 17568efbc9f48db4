#pragma once
// The one-time offers of the hub, each taken once for good: the starter offer ("Main/starterPack",
// a 48-hour countdown from the first start), the weapon offer ("Main/weaponPack", 72 hours) and
// the beginner offer ("Main/beginnerPack", no countdown). Scale panels. The take button shows
// while the offer's flag is 0; the countdown only informs (past its window it reads 00:00:00 and
// the offer stays available) and ticks once a second, the first tick at once, while shown.
#include <string>

#include "economy/offers/OfferPanel.h"
#include "platform/ui/Graphic.h"

class OneTimeOffer : public OfferPanel {
 public:
  gk::Ref<gk::GameObject> btnBuy;  // the take button
  gk::Ref<gk::Text> textTime, textPrice;
  int timeSession = 0;  // seconds left of the window

  void CheckPackage();   // the take button shown exactly while the flag is 0
  void SetTimeEvent();   // starts the countdown (offers with a window)
  void RunTimeSingle();  // one tick: a second less, then the text
  void SetTextTime();
  void OnclickBuy();

 protected:
  virtual StoreOffer Offer() const = 0;
  virtual int Flag() const = 0;
  virtual int WindowSeconds() const { return 0; }  // 0: no countdown
  virtual std::string* Stamp() const { return nullptr; }
  void Opened() override;
  void Refresh() override { CheckPackage(); }
};

class StarterPack : public OneTimeOffer {
 public:
  static constexpr int kWindowSeconds = 172800;

 protected:
  StoreOffer Offer() const override { return StoreOffer::kStarter; }
  int Flag() const override;
  int WindowSeconds() const override { return kWindowSeconds; }
  std::string* Stamp() const override;
};

class WeaponPack : public OneTimeOffer {
 public:
  static constexpr int kWindowSeconds = 259200;

 protected:
  StoreOffer Offer() const override { return StoreOffer::kWeapon; }
  int Flag() const override;
  int WindowSeconds() const override { return kWindowSeconds; }
  std::string* Stamp() const override;
};

class BeginnerPack : public OneTimeOffer {
 public:

 protected:
  StoreOffer Offer() const override { return StoreOffer::kBeginner; }
  int Flag() const override;
};
