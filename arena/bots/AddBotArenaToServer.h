#pragma once
// A developer tool, in the developer scene "ArenaBots" only (no scene a player reaches holds it):
// it fills the arena service with bot players, so the arena has competitors before real players
// join. Space registers the bots "Boss_<min>" .. "Boss_<max - 1>" strictly one after another, each
// once the previous reply came; Space is ignored while a pass runs (a second pass would register
// the same ids twice at once). Each bot gets a random avatar, battle dragon and nickname, three
// teams of five distinct heroes on random slots, every hero and dragon unlocked at the start
// (62 hero records, 5 dragons), no items, and 1000..1099 points.
//
// The registration is a form POST to "InitPvPBot.php" on the arena's base address (setting
// arenaUrl) with "Authorization: Bearer <administrator key>"; the key is the first line of the file
// the setting arenaAdminKeyFile names (read at every pass, never logged). A failed registration is
// logged and the pass goes on with the next bot. Settings arenaBotMin / arenaBotMax set the range.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "state/records/DragonInfo.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/RecordList.h"

class AddBotArenaToServer : public gk::Component {
 public:
  static constexpr int kNames = 860;
  static constexpr int kAvatars = 15;
  static constexpr int kDragons = 5;
  static constexpr int kHeroIds = 32;
  static constexpr int kSlots = 9;
  static constexpr int kTeamHeroes = 5;
  static constexpr const char* kEndpoint = "InitPvPBot.php";
  static constexpr const char* kNamesFile = "arena/bot_names.txt";  // under the assets folder
  static constexpr const char* kScene = "ArenaBots";
  static constexpr const char* kObject = "AddBotArenaToServer";
  static constexpr const char* kPassDone = "PassDone";  // child shown once a pass has ended, until the next starts

  // [SECTION] Fields
  std::vector<std::string> nameBot;  // the nickname table
  int min = 0;
  int max = 1000;
  // The bot being built, reused for every bot.
  int avatar = 0;
  int idDragonBattle = 0;
  std::string nickName;
  std::vector<int> idHeroesBattleArena1, idHeroesBattleArena2, idHeroesBattleArena3;
  RecordList<HeroInfo> listHeroInfo;
  RecordList<ItemController> listItem;  // always empty
  RecordList<DragonInfo> listDragonInfo;
  std::vector<float> arrIdHeroesBattle, arrPosTeam1, arrPosTeam2, arrPosTeam3;  // draw weights

  static void BuildScene(gk::Scene& scene);  // the developer scene: a camera, a hint and the tool

  void Awake() override;
  void Start() override;
  void Update() override;

  // [SECTION] The pass
  gk::Routine AddBot();
  gk::Routine SendmyRank(int id);
  void CheckIdHeroesBattle();
  void AddListHero();
  void AddListDragon();
  gk::Routine CreateUserDataArena(int id, std::string _userData, int points);

  bool Running() const { return running_; }
  int registered() const { return registered_; }  // bots the service took in the last pass

  // The snapshot of the bot being built, as JSON.
  std::string BotJson() const;
  static std::vector<std::string> LoadNames();  // the shipped table; empty (logged) when unreadable

 private:
  std::string adminKey_;
  bool running_ = false;
  int registered_ = 0;
};
