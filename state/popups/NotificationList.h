#pragma once
// The reward list ("NotificeBonusList", or a list template the caller names): one entry per reward,
// kept on screen until the player closes it. Entries are "BonusShow/..." templates in `content`.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/popups/Reward.h"

class NotificationList : public gk::Component {
 public:
  gk::Ref<gk::GameObject> content;  // holds the entries, in the order added
  gk::Ref<gk::GameObject> _bonus;   // the entry being filled

  // One entry per reward, in order; an item with its picture gets an item entry.
  void ShowBonusList(const std::vector<Reward>& rewards);
  void ShowBonus(const Reward& reward);
  void BonusList(const Reward& reward);
  void ShowBonusItem(const std::string& nameImage, int color);
  void OnclickClose();
  void Start() override;  // a list wider than its view starts at its first entry

  // The entry template of a reward type ("BonusShow/BonusGem", "BonusShow/BonusToolGame3"), or ""
  // for a type without a list entry (18, 19, 21, 22, non-types and items of 1000 and above).
  static std::string EntryTemplate(int type, int typeBonus);

 private:
  gk::Transform* Content();
  void Place(gk::GameObject* entry);
  bool closing_ = false;
};
