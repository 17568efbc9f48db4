#pragma once
// What the victory dialog and the raid dialog share: the reward rows, the material and equipment
// piece rolls, the coin payment with its percent, the double coin, the mission keys and the
// entrance (banner slide, turning light).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "state/ui/VideoRequester.h"

namespace gk {
class Image;
class Text;
}  // namespace gk

class StageRewardDialog : public VideoRequester {
 public:
  // Reward rows, all hidden by the template.
  enum Row { kRowCoin = 0, kRowGem = 1, kRowMaterial = 2, kRowTalent = 3, kRowBook = 4, kRowPiece = 5 };

  int crrStage = 0;    // 0..83, 12 stages per map
  int bonusCoin = 0;   // coins paid
  int bonusGem = 0;    // gems paid on a first clear
  gk::Ref<gk::GameObject> light;   // turns behind the banner
  gk::Ref<gk::GameObject> imgWin;  // the banner that slides in (rect transform)
  gk::Ref<gk::Image> imgMaterial;
  gk::Ref<gk::Image> imgPieceEquipment;
  std::vector<std::shared_ptr<gk::Sprite>> spriteMaterial;  // class-material icons by id (5)
  gk::Ref<gk::GameObject> btnDoubleCoin;
  std::vector<gk::Ref<gk::GameObject>> bonusCoinGem;  // the six rows, by Row
  std::vector<gk::Ref<gk::Text>> textCoinGem;         // [0] coins, [1] gems: "x" + amount
  float percentCoin = 0;
  float percentGem = 0;

  // The rewarded video was watched: the coins once more (once per dialog).
  virtual void DoubleCoin();
  void WatchVideoSuccess() override { DoubleCoin(); }
  void CheckBonusPiece();
  void MisssionCollectMaterial();
  void MissionWin();

  static constexpr float kBannerY = 145;
  static constexpr float kBannerSeconds = 0.25f;
  static constexpr float kLightSeconds = 3;
  static constexpr float kRowStep = 150;  // between the centres of two shown reward rows

 protected:
  bool ValidStage() const;    // crrStage indexes the stage tables; logged when not
  void RollClassMaterial();   // 70 %: the stage's class material
  void RollLevelUpMaterial(); // 35 %: the map's level-up material
  // Adds the coin percent (truncated), pays, shows the coin row.
  void PayCoins(int coins);
  static float VipCoinPercent();  // 0 at VIP level 0
  static bool Talent(int tree, int id);
  // Shows a reward row; the shown rows then stand side by side, centred, in the order of Row.
  void ShowRow(int row);
  void SetText(int index, int amount);
  // The banner slides to kBannerY, then `then` runs; the light turns forever.
  void Entrance(gk::GameObject* banner, float bannerY, std::function<void()> then);

 private:
  bool doubled_ = false;
};

// Turns `light` a full turn every kLightSeconds, forever (shared by every result dialog).
void TurnLight(gk::GameObject* light, const gk::Object* owner);
// Slides a banner's anchored y to `y` (OutSine), then runs `then`.
void SlideBanner(gk::GameObject* banner, float y, const gk::Object* owner, std::function<void()> then);
// "x" followed by the number.
std::string TimesText(int amount);
