/*
 * Makes up random bot players and posts them to the arena service one at a time. A pass is a chain
 * of coroutines: Update starts AddBot, which awaits SendmyRank for each id, which in turn fills
 * the member fields, turns them into JSON and awaits CreateUserDataArena. Since each bot is built
 * in the same fields, they have to be reset before the next one and two passes must not overlap;
 * running_ sees to that. A missing key, an empty name table or a failed request is logged and does
 * not end the pass.
 */
#include "arena/bots/AddBotArenaToServer.h"

#include <fstream>

#include "arena/service/ArenaRecords.h"
#include "arena/service/ArenaService.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/services/Settings.h"
#include "state/currency/MathUtils.h"
#include "state/records/UserArenaData.h"
#include "state/ui/UiKit.h"

namespace {

// The first line of a key file, without its line end and surrounding blanks.
std::string ReadKey(const std::string& path) {
  // Yields an empty string when the file cannot be opened or its first line is empty or blank.
  // Cutting "\r" as well keeps a Windows line end out of the request header: " abc \r" gives first
  // 1 and last 3, hence "abc".
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// Draws an index of non-zero weight, then zeroes it, so each is drawn once.
int DrawOnce(std::vector<float>& weights) {
  // Needs at least one weight above zero, as the index is used unchecked. The callers stay within
  // that: they draw 5 of 9 slots and 15 of 32 heroes.
  const int i = MathUtils::RandomCollectionIndexByChance(weights);
  weights[static_cast<size_t>(i)] = 0;
  return i;
}

}  // namespace

std::vector<std::string> AddBotArenaToServer::LoadNames() {
  const auto path = gk::AssetsDir() / kNamesFile;
  std::ifstream in(path);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  if (names.empty()) gk::LogError("AddBotArenaToServer: no nicknames in " + path.string());
  return names;
}

void AddBotArenaToServer::Awake() {
  nameBot = LoadNames();
  // -1 marks a slot without a hero.
  idHeroesBattleArena1.assign(kSlots, -1);
  idHeroesBattleArena2.assign(kSlots, -1);
  idHeroesBattleArena3.assign(kSlots, -1);
  arrIdHeroesBattle.assign(kHeroIds, 1);
  // The weights are equal within each team, so the different constants favour no slot; only zero
  // against non-zero matters to DrawOnce.
  arrPosTeam1.assign(kSlots, 1);
  arrPosTeam2.assign(kSlots, 2);
  arrPosTeam3.assign(kSlots, 3);
}

void AddBotArenaToServer::Start() {
  // Keeps the tool, and with it a running pass, alive when another scene is loaded.
  gk::DontDestroyOnLoad(gameObject());
  min = static_cast<int>(gk::Settings::GetInt("arenaBotMin", min));
  max = static_cast<int>(gk::Settings::GetInt("arenaBotMax", max));
}

void AddBotArenaToServer::Update() {
  if (!gk::Input::GetKeyDown(gk::KeyCode::Space)) return;
  if (running_) return gk::LogWarning("AddBot: a pass is running; Space ignored");
  gk::LogError("AddBot");
  StartCoroutine(AddBot());
}

// [SECTION] The pass

gk::Routine AddBotArenaToServer::AddBot() {
  // Set before the first co_await, so Update already sees the pass as running on the next frame.
  running_ = true;
  registered_ = 0;
  // The child exists only when BuildScene made the tool, hence the null check.
  if (gk::Transform* done = transform().Find(kPassDone)) done->gameObject()->SetActive(false);
  const std::string keyFile = gk::Settings::Get("arenaAdminKeyFile");
  adminKey_ = keyFile.empty() ? std::string() : ReadKey(keyFile);
  if (adminKey_.empty())
    gk::LogWarning("AddBot: no administrator key (setting arenaAdminKeyFile" +
                   (keyFile.empty() ? std::string(" unset") : ": nothing read from " + keyFile) +
                   "); the service will refuse the bots");
  // Awaiting each bot keeps the shared fields free for the next. With min >= max nothing is sent,
  // yet the pass still ends with its log line and the mark.
  for (int id = min; id < max; ++id) co_await SendmyRank(id);
  gk::LogInfo("AddBot: pass over " + std::to_string(min) + ".." + std::to_string(max - 1) + " done, " +
              std::to_string(registered_) + " registered");
  running_ = false;
  if (gk::Transform* done = transform().Find(kPassDone)) done->gameObject()->SetActive(true);
}

gk::Routine AddBotArenaToServer::SendmyRank(int id) {
  // The AddList methods append and DrawOnce zeroes weights, so both must be restored for each bot.
  // Without the clearing, the second bot would carry 124 hero records instead of 62.
  listHeroInfo.clear();
  listItem.clear();
  listDragonInfo.clear();
  arrIdHeroesBattle.assign(kHeroIds, 1);
  arrPosTeam1.assign(kSlots, 1);
  arrPosTeam2.assign(kSlots, 2);
  arrPosTeam3.assign(kSlots, 3);
  avatar = gk::Random::Range(0, kAvatars);
  idDragonBattle = gk::Random::Range(0, kDragons);
  nickName = nameBot.empty() ? "Boss_" + std::to_string(id) : nameBot[static_cast<size_t>(gk::Random::Range(0, static_cast<int>(nameBot.size())))];
  CheckIdHeroesBattle();
  AddListHero();
  AddListDragon();
  const int points = gk::Random::Range(1000, 1100);
  co_await CreateUserDataArena(id, BotJson(), points);
}

void AddBotArenaToServer::CheckIdHeroesBattle() {
  std::vector<int>* teams[] = {&idHeroesBattleArena1, &idHeroesBattleArena2, &idHeroesBattleArena3};
  // Slot weights are separate for each team, while all teams draw from the one hero list. So a
  // hero fills at most one slot across the three teams, and each team keeps four slots at -1.
  std::vector<float>* slots[] = {&arrPosTeam1, &arrPosTeam2, &arrPosTeam3};
  for (auto* team : teams) team->assign(kSlots, -1);
  for (int t = 0; t < 3; ++t)
    for (int k = 0; k < kTeamHeroes; ++k) {
      const int slot = DrawOnce(*slots[t]);
      (*teams[t])[static_cast<size_t>(slot)] = DrawOnce(arrIdHeroesBattle);
    }
}

void AddBotArenaToServer::AddListHero() {
  // The ids are consecutive in loop order, so the order of the loops is part of the data. Kind 0
  // has tiers 0..2 and kinds 1..4 have tiers 1..2, which makes 3 + 8 = 11 per family: family 1
  // starts at id 11 and the five families take 0..54. The seven kinds of family 5 follow as
  // 55..61.
  int id = 0;
  for (int family = 0; family < 5; ++family)
    for (int kind = 0; kind < 5; ++kind)
      for (int tier = kind == 0 ? 0 : 1; tier <= 2; ++tier)
        listHeroInfo.push_back(HeroInfo::Create(id++, family, kind, tier, 0, 1, 0, 1, {1, 0, 0}));
  for (int kind = 0; kind < 7; ++kind) listHeroInfo.push_back(HeroInfo::Create(id++, 5, kind, 2, 0, 1, 0, 1, {1, 0, 0}));
}

void AddBotArenaToServer::AddListDragon() {
  for (int type = 0; type < kDragons; ++type) listDragonInfo.push_back(DragonInfo::Create(type, type, 0, 0, 0, 0, 1));
}

std::string AddBotArenaToServer::BotJson() const {
  // Reads the fields as they stand, so the teams must be drawn and the lists filled before the
  // call.
  const auto data = UserArenaData::Create(avatar, idDragonBattle, nickName, idHeroesBattleArena1, idHeroesBattleArena2,
                                          idHeroesBattleArena3, listHeroInfo, listItem, listDragonInfo);
  return ArenaRecords::Write(*data);
}

gk::Routine AddBotArenaToServer::CreateUserDataArena(int id, std::string _userData, int points) {
  // The service knows the bot by this id, sent as both userID and userName; the drawn nickname
  // travels only inside userData.
  const std::string user = "Boss_" + std::to_string(id);
  std::vector<gk::HttpHeader> headers;
  // Without a key the header is left out and the request is still sent, so the refusal shows up as
  // a logged error for each bot.
  if (!adminKey_.empty()) headers.push_back({"Authorization", "Bearer " + adminKey_});
  auto request = gk::Http::PostForm(ArenaService::BaseUrl() + kEndpoint,
                                    {{"userID", user}, {"userName", user}, {"userData", std::move(_userData)},
                                     {"isBlock", "0"}, {"points", std::to_string(points)}},
                                    std::move(headers));
  co_await request->Wait();
  // Leaving early skips only the count; control returns to AddBot, which goes on with the next id.
  if (!request->ok()) {
    gk::LogError("Error : " + request->error());
    co_return;
  }
  ++registered_;
  gk::LogInfo("Success :" + std::to_string(id) + "  Points:" + std::to_string(points));
}

void AddBotArenaToServer::BuildScene(gk::Scene&) {
  gk::GameObject* cam = gk::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<gk::Camera>();
  gk::GameObject* canvas = UiKit::Canvas("Canvas");
  UiKit::Label(canvas, "Hint", "Arena bots: Space registers Boss_<arenaBotMin> .. Boss_<arenaBotMax - 1>", {0, 40},
               {1200, 60}, 28);
  gk::GameObject* tool = gk::GameObject::Create(kObject);
  tool->AddComponent<AddBotArenaToServer>();
  // Created as a child under the name that AddBot looks up, and hidden because no pass has ended
  // yet.
  gk::GameObject* done = gk::GameObject::Create(kPassDone, &tool->transform());
  done->SetActive(false);
}
