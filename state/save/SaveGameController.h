#pragma once
// The local save: the only game code that reads or writes the preferences store. It keeps 102 keys,
// each named as the GameManager static or DataController list it holds: 42 integers, 3 floats,
// 11 texts, 22 integer arrays (Base64 array form) and 24 record lists (indented {"Items":[...]} JSON).
//
// The title scene's copy becomes Instance and is kept across scenes; a later copy destroys its own
// object. Every copy, when created, repairs empty time stamps and loads every stored key. Progress
// is saved when the application is paused, resumed or quits (and by the loading scene); the engine
// commits the store after those notifications and at the end of every frame.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SaveGameController : public gk::Component {
 public:
  static SaveGameController* Instance() { return instance_.Get(); }  // the copy kept across scenes

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;    // saves, paused or resumed alike
  void OnApplicationFocus(bool focused) override {}  // a focus change does not save
  void OnApplicationQuit() override;

  // Writes all 102 keys in their stored forms, in the order of SaveKeys(). Makes no commit itself.
  static void SaveGame();

  // Reads every stored key into its field; a missing key leaves its field as it is. Every integer
  // array comes out at least as long as the field was; an unreadable value is logged and skipped;
  // afterwards no repaired time stamp is left empty. Record lists are read record by record and
  // member by member: what cannot be read takes its default, with a log line naming the list, the
  // record and the member. A stored list text that is not a record list at all is copied to
  // DamagedKey(key) (the newest copy replaces an older one) before anything can overwrite it.
  static void LoadGame();

  static std::string DamagedKey(const std::string& key);

  // The three arena teams as the team editor needs them, with a log line per mend: 9 slots (cut or
  // padded with -1), every id in 0..31 or -1, a hero in one slot of the three at most (the later
  // ones emptied), at most 5 heroes a team (those past the fifth emptied). LoadGame runs it.
  static void RepairArenaTeams();  // "gk.damaged.<key>"

  // saveDayFestival = 0 while saveDay is 0; every empty one of the seven repaired stamps (not
  // saveTimeSaveLoad) becomes the trusted clock's now, read separately for each.
  static void FixTime();

  // The integer array stored under keyStore, lengthened to the length of `array` with array's tail.
  // A corrupt or missing value reads as empty, so the result is then `array` itself.
  static std::vector<int> FixIntArrayAfterUpdate(const std::vector<int>& array, const std::string& keyStore);

  static const std::vector<std::string>& SaveKeys();  // the 102 keys in save order

 private:
  static void FillEmptyStamps();
  static inline gk::Ref<SaveGameController> instance_;
};
