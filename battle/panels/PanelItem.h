#pragma once
// What the two-tap buttons of the battle's panels (build dialog, upgrade ring, anvil dialog) share:
// the first tap selects (`isComfirm`, the `selected` frame), the second buys; while enabled the
// button hears every change of the stage coins, so that its icon greys out or lights up at once.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class Image;
}  // namespace gk
struct EventParam;

class PanelItem : public gk::Component {
 public:
  bool isComfirm = false;
  gk::Ref<gk::Image> iconBuild;
  gk::Ref<gk::GameObject> selected;
  gk::Ref<gk::GameObject> bgCost, locked;  // the price strip and the lock (absent on the anvil's)

  void OnEnable() override;  // starts hearing the coin changes
  void OnDisable() override;
  void Select();        // the first tap: framed, the next tap buys
  void HideSelected();  // back to the first tap
  // An available form shows its price and no lock; one that is not is locked, grey, and its button
  // leaves the row. Returns `available`.
  bool ShowAvailable(bool available);

 protected:
  virtual void CoinsChanged() = 0;

 private:
  void ChangeCoin(const EventParam&) { CoinsChanged(); }
  bool listening_ = false;
};
