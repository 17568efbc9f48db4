#pragma once
// What the settings board and the nickname dialog need of the main hub: refreshing the two things
// they change. The hub component implements it; boards opened from the title have no hub.
class HubView {
 public:
  virtual ~HubView() = default;
  virtual void SetAvatar() = 0;        // reload the hub's avatar picture from GameManager::avatar
  virtual void SetTextNickName() = 0;  // rewrite the hub's nickname text from GameManager::nickName
  virtual void CheckEndLess() {}       // the weekly endless reset, when its period has run out
};
