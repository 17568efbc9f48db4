// Pictures from the art package: the shipped tables against the installed files, the team colour,
// the frames of the clips, and the fallback to generated art when the package or a file is missing.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/PackageArt.h"
#include "platform/services/Settings.h"
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// A scratch folder standing in for the package's: "unit.png", 72 x 72, its left half the package's
// team-colour reference magenta and its right half plain grey.
class ArtFolder {
 public:
  explicit ArtFolder(const std::string& tag)
      : dir_(std::filesystem::temp_directory_path() / ("gk_art_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 72, 72, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 36, 72}, right{36, 0, 36, 72};
    SDL_FillRect(s, &left, kOpaque | 0xF49AC1);
    SDL_FillRect(s, &right, kOpaque | 0x808080);
    ok = IMG_SavePNG(s, (dir_ / "unit.png").c_str()) == 0;
    SDL_FreeSurface(s);
    Settings::Override("artFolder", dir_.string());
  }
  ~ArtFolder() {
    Settings::ClearOverrides();
    std::filesystem::remove_all(dir_);
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;
  bool ok = false;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// The clip a frames row plays under: an enemy's sprite "Enemies/Monster_X" moves as "SkeletonEnemies/X".
std::string SkeletonOf(const std::string& prefix) {
  const std::string monster = "Enemies/Monster_";
  if (prefix.rfind(monster, 0) == 0) return "SkeletonEnemies/" + prefix.substr(monster.size());
  return prefix;
}

}  // namespace

TEST(PackageArt, EveryShippedRowResolvesToAFileOfThePackage) {
  Settings::ClearOverrides();
  LogCapture log;
  PackageArt::Load();
  if (!PackageArt::Available())
    GTEST_SKIP() << "The art package is not installed (" << PackageArt::Folder()
                 << "): install wesnoth-1.16-data (scripts/install-deps) to check the picture tables";
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a picture or frames row did not parse";
  ASSERT_GT(PackageArt::Pictures().size(), 100u);
  std::set<std::string> prefixes;
  for (const PictureRow& r : PackageArt::Pictures()) {
    prefixes.insert(r.prefix);
    if (r.picture == PackageArt::kNoPicture) continue;
    EXPECT_TRUE(std::filesystem::is_regular_file(PackageArt::Folder() / r.picture)) << r.prefix << " -> " << r.picture;
  }
  for (const FrameRow& r : PackageArt::Frames()) {
    EXPECT_TRUE(prefixes.count(r.prefix)) << "frames of " << r.prefix << " belong to no picture row";
    for (const std::string& f : r.frames) EXPECT_TRUE(std::filesystem::is_regular_file(PackageArt::Folder() / f)) << r.prefix << " " << r.clip << " -> " << f;
  }
  // The units every battle shows: the first hero, a tier-2 hero of another line, a plain enemy, a
  // boss and a dragon.
  for (const char* path : {"SkeletonSoldier/Soldier0_0_0", "SkeletonSoldier/Soldier1_4_2", "Enemies/Monster_SkeletonSword",
                           "Enemies/Monster_TreeFinalBoss", "SkeletonDragon/Dragon3", "GridGamePlay/cell_1", "BGGamePlay/road"})
    EXPECT_FALSE(PackageArt::FileFor(path).empty()) << path;
  // A tier-2 form draws the advanced unit of its line, not its tier-1 picture.
  EXPECT_NE(PackageArt::FileFor("SkeletonSoldier/Soldier0_3_1"), PackageArt::FileFor("SkeletonSoldier/Soldier0_3_2"));
}

TEST(PackageArt, ShippedClipFramesShowTheBlowOnTheAttackEvent) {
  Settings::ClearOverrides();
  PackageArt::Load();
  AnimationLibrary::Reset();
  int checked = 0;
  for (const FrameRow& r : PackageArt::Frames()) {
    const std::string skeleton = SkeletonOf(r.prefix);
    ASSERT_TRUE(AnimationLibrary::Has(skeleton, r.clip)) << r.prefix << " has frames for a clip it never plays: " << r.clip;
    ClipInfo clip = AnimationLibrary::Resolve(skeleton, r.clip);
    const int n = static_cast<int>(r.frames.size());
    float blowTime = -1;
    for (const auto& e : clip.events)
      if (e.name == "attack") {
        blowTime = e.time;
        break;
      }
    // Every frame shows, in order, from the first at the start to the last at the end.
    int last = -1;
    for (int step = 0; step <= 200; ++step) {
      int i = PackageArt::FrameIndex(n, r.blow, clip.length * static_cast<float>(step) / 200.0f, clip.length, blowTime);
      ASSERT_GE(i, last) << r.prefix << " " << r.clip;
      ASSERT_LE(i, last + 1) << r.prefix << " " << r.clip << " skips a frame";
      last = i;
    }
    EXPECT_EQ(last, n - 1) << r.prefix << " " << r.clip;
    if (r.blow > 0 && blowTime >= 0) {
      EXPECT_EQ(PackageArt::FrameIndex(n, r.blow, blowTime, clip.length, blowTime), r.blow - 1) << r.prefix << " " << r.clip;
      if (r.blow > 1)
        EXPECT_EQ(PackageArt::FrameIndex(n, r.blow, blowTime - 1e-3f, clip.length, blowTime), r.blow - 2) << r.prefix << " " << r.clip;
      ++checked;
    }
  }
  if (PackageArt::Available()) EXPECT_GT(checked, 20);
}

TEST(PackageArt, FramesShareTheClipAroundTheBlow) {
  struct Case {
    int frames, blow;
    float time, length, blowTime;
    int want;
  } cases[] = {
      // Four frames, the third lands on the event at 0.4 s of 0.6 s: frames 1-2 share 0..0.4, 3-4 share 0.4..0.6.
      {4, 3, 0.0f, 0.6f, 0.4f, 0},  {4, 3, 0.19f, 0.6f, 0.4f, 0}, {4, 3, 0.21f, 0.6f, 0.4f, 1},
      {4, 3, 0.399f, 0.6f, 0.4f, 1}, {4, 3, 0.4f, 0.6f, 0.4f, 2},  {4, 3, 0.51f, 0.6f, 0.4f, 3},
      {4, 3, 0.6f, 0.6f, 0.4f, 3},   {4, 3, 9.0f, 0.6f, 0.4f, 3},  // past the end: the last frame
      // The blow on the first frame: it shows from the start.
      {3, 1, 0.1f, 1.0f, 0.5f, 0},   {3, 1, 0.5f, 1.0f, 0.5f, 0},  {3, 1, 0.9f, 1.0f, 0.5f, 2},
      // No blow, or a clip without the event: the frames share the clip evenly.
      {3, 0, 0.0f, 1.0f, 0.5f, 0},   {3, 0, 0.34f, 1.0f, 0.5f, 1}, {3, 0, 0.99f, 1.0f, 0.5f, 2},
      {3, 2, 0.5f, 1.0f, -1.0f, 1},  {1, 1, 0.3f, 1.0f, 0.2f, 0},  {5, 2, 0.3f, 0.0f, 0.2f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PackageArt::FrameIndex(c.frames, c.blow, c.time, c.length, c.blowTime), c.want)
        << c.frames << " frames, blow " << c.blow << ", t " << c.time << " of " << c.length << " (event " << c.blowTime << ")";
}

TEST(PackageArt, RecolouringTouchesOnlyTheTeamColourRange) {
  // Keys of the range (its reference, darkest, a middle one), and pixels just beside it.
  const uint32_t in[] = {kOpaque | 0xF49AC1, kOpaque | 0x3F0016, 0x80000000u | 0xEC008C,  // in range, one half clear
                         kOpaque | 0xF49AC2, kOpaque | 0x808080, kOpaque | 0xFF00FF,     // beside it
                         0x00F49AC1u};                                                       // fully clear: left alone
  for (TeamSide side : {TeamSide::Hero, TeamSide::Enemy, TeamSide::Team1, TeamSide::Team2}) {
    uint32_t px[std::size(in)];
    std::copy(std::begin(in), std::end(in), px);
    PackageArt::Recolour(px, std::size(px), side);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NE(px[i], in[i]) << "key " << i << " kept its magenta";
      EXPECT_EQ(px[i] & 0xFF000000u, in[i] & 0xFF000000u) << "alpha changed";
      EXPECT_FALSE(PackageArt::InTeamRange(px[i]));
    }
    for (size_t i = 3; i < std::size(in); ++i) EXPECT_EQ(px[i], in[i]) << "pixel " << i << " is outside the range";
  }
  // The reference becomes the side's own colour; darker keys stay darker.
  uint32_t hero[] = {kOpaque | 0xF49AC1, kOpaque | 0x3F0016}, enemy[] = {kOpaque | 0xF49AC1};
  PackageArt::Recolour(hero, 2, TeamSide::Hero);
  PackageArt::Recolour(enemy, 1, TeamSide::Enemy);
  EXPECT_EQ(hero[0], kOpaque | 0x2E419B);
  EXPECT_EQ(enemy[0], kOpaque | 0xFF0000);
  EXPECT_LT(hero[1] & 0xFF, hero[0] & 0xFF);
  uint32_t none[] = {kOpaque | 0xF49AC1};
  PackageArt::Recolour(none, 1, TeamSide::None);
  EXPECT_EQ(none[0], kOpaque | 0xF49AC1);
}

class PackageArtDraw : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    SpriteCatalogue::LoadFromText(
        "prefix,shape,color,width,height,label\n"
        "TArt/,rect,#00FF00,100,100,nolabel\n"
        "TLabel/,rect,#303030,120,60,label\n");
    Resources::ClearCache();
    Resources::SetSpriteProvider(&SpriteCatalogue::Provide);
  }
  void TearDown() override {
    Settings::ClearOverrides();
    PackageArt::Load();
    RenderTest::TearDown();
  }
};

TEST_F(PackageArtDraw, APictureOfTheFolderDrawsInItsBoxInItsSidesColour) {
  ArtFolder folder("draw");
  ASSERT_TRUE(folder.ok);
  PackageArt::LoadFromText("prefix,picture,side,fit,scale\nTArt/,unit.png,hero,fill,100\n", "");
  ASSERT_TRUE(PackageArt::Available());
  MakeCamera();
  SpriteRenderer* sr = MakeSprite("Unit", "TArt/Knight", {0, 0, 0});
  ASSERT_FALSE(sr->sprite->placeholder);
  EXPECT_EQ(sr->sprite->width, 100);  // the catalogue's box: every size the game reads stays the same
  // The box spans x 590..690: its left half is the team colour turned blue, its right half grey.
  EXPECT_EQ(At(615, 360), Rgb(0x2E, 0x41, 0x9B));
  EXPECT_EQ(At(665, 360), Rgb(0x80, 0x80, 0x80));
  // Facing left mirrors the picture.
  sr->flipX = true;
  EXPECT_EQ(At(615, 360), Rgb(0x80, 0x80, 0x80));
  EXPECT_EQ(At(665, 360), Rgb(0x2E, 0x41, 0x9B));
}

TEST_F(PackageArtDraw, AnArenaSideDrawsTheTeamColourAsItsOwnAndThePlainPictureKeepsItsRowsSide) {
  ArtFolder folder("sides");
  ASSERT_TRUE(folder.ok);
  PackageArt::LoadFromText("prefix,picture,side,fit,scale\nTArt/,unit.png,hero,fill,100\n", "");
  MakeCamera();
  // One picture, three draws: the stage hero (its row's blue), the arena's side 0 and its side 1.
  // Boxes of 100 px at x -2.5, 0 and 2.5 world units: 340..440, 590..690, 840..940.
  SpriteRenderer* hero = MakeSprite("Hero", "TArt/Knight", {-2.5f, 0, 0});
  SpriteRenderer* side0 = MakeSprite("Side0", "TArt/Knight", {0, 0, 0});
  SpriteRenderer* side1 = MakeSprite("Side1", "TArt/Knight", {2.5f, 0, 0});
  ASSERT_EQ(hero->team, TeamSide::None);
  side0->team = TeamSide::Team1;
  side1->team = TeamSide::Team2;
  EXPECT_EQ(At(365, 360), Rgb(0x2E, 0x41, 0x9B));
  EXPECT_EQ(At(615, 360), Rgb(0x00, 0xA4, 0xFF));
  EXPECT_EQ(At(865, 360), Rgb(0xFF, 0x7E, 0x00));
  // Only the team colour is the side's: the grey half stays grey on both sides.
  EXPECT_EQ(At(665, 360), Rgb(0x80, 0x80, 0x80));
  EXPECT_EQ(At(915, 360), Rgb(0x80, 0x80, 0x80));
  // Mirrored (a side facing left) and back to the row's side.
  side1->flipX = true;
  side0->team = TeamSide::None;
  EXPECT_EQ(At(915, 360), Rgb(0xFF, 0x7E, 0x00));
  EXPECT_EQ(At(615, 360), Rgb(0x2E, 0x41, 0x9B));
}

TEST_F(PackageArtDraw, AMissingPackageFallsBackWithOneLogLineAndStillDraws) {
  const auto empty = std::filesystem::temp_directory_path() / ("gk_art_none_" + std::to_string(::getpid()));
  std::filesystem::remove_all(empty);
  Settings::Override("artFolder", empty.string());
  LogCapture log;
  PackageArt::LoadFromText("prefix,picture,side,fit,scale\nTArt/,unit.png,hero,fill,100\nTArt/B,b.png,enemy,unit,90\n", "");
  EXPECT_FALSE(PackageArt::Available());
  MakeCamera();
  SpriteRenderer* a = MakeSprite("A", "TArt/A", {-2, 0, 0});
  SpriteRenderer* b = MakeSprite("B", "TArt/B", {2, 0, 0});
  EXPECT_TRUE(a->sprite->placeholder);
  EXPECT_TRUE(b->sprite->placeholder);
  EXPECT_EQ(At(440, 360), Rgb(0, 255, 0));
  EXPECT_EQ(At(840, 360), Rgb(0, 255, 0));
  int lines = 0;
  for (const LogLine& l : log.Lines())
    if (l.level >= LogLevel::Info) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, empty.string())) << "the line names the missing folder";
}

TEST_F(PackageArtDraw, AMissingFileFallsBackWithOneLineNamingIt) {
  ArtFolder folder("file");
  ASSERT_TRUE(folder.ok);
  LogCapture log;
  PackageArt::LoadFromText("prefix,picture,side,fit,scale\nTArt/,gone.png,hero,unit,100\n", "");
  MakeCamera();
  MakeSprite("A", "TArt/A", {0, 0, 0});
  MakeSprite("B", "TArt/A", {2, 0, 0});
  EXPECT_EQ(At(640, 360), Rgb(0, 255, 0));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "gone.png"));
}

TEST_F(PackageArtDraw, ClipsDrawThePackagesFrames) {
  ArtFolder folder("frames");
  ASSERT_TRUE(folder.ok);
  // A second frame: all grey.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 72, 72, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, kOpaque | 0x808080);
  ASSERT_EQ(IMG_SavePNG(s, (folder.dir() / "unit-attack-2.png").c_str()), 0);
  SDL_FreeSurface(s);
  std::filesystem::copy_file(folder.dir() / "unit.png", folder.dir() / "unit-attack-1.png");
  PackageArt::LoadFromText("prefix,picture,side,fit,scale\nTArt/,unit.png,hero,fill,100\n",
                           "prefix,clip,frames,blow\nTArt/,attack,unit-attack-[1~2].png,2\n");
  AnimationLibrary::Clear();
  AnimationLibrary::SetClip("*", "attack", 1.0f, {{"attack", 0.5f}});
  AnimationLibrary::SetClip("*", "idle", 1.0f, {}, true);
  MakeCamera();
  SpriteRenderer* sr = MakeSprite("Unit", "TArt/Knight", {0, 0, 0});
  auto* sk = sr->gameObject()->AddComponent<SkeletonAnimation>();
  sk->SetSkeletonData("TArt/Knight");
  sk->state().SetAnimation(0, "attack", false);
  anim::StepAll(0.25f, 0.25f);
  EXPECT_EQ(At(615, 360), Rgb(0x2E, 0x41, 0x9B)) << "before the blow: the first frame";
  anim::StepAll(0.3f, 0.3f);  // 0.55 s: past the "attack" event
  EXPECT_EQ(At(615, 360), Rgb(0x80, 0x80, 0x80)) << "from the blow: the second frame";
  // The idle clip has no frames: the unit's own picture.
  sk->state().SetAnimation(0, "idle", true);
  anim::StepAll(0.0f, 0.0f);
  EXPECT_EQ(At(615, 358), Rgb(0x2E, 0x41, 0x9B));
  AnimationLibrary::Reset();
}

TEST_F(PackageArtDraw, ALabelIsNeverDrawnMirrored) {
  // Generated art with its label: facing left draws the very same pixels.
  MakeCamera();
  SpriteRenderer* sr = MakeSprite("Unit", "TLabel/Soldier0_0_2", {0, 0, 0});
  ASSERT_TRUE(sr->sprite->placeholder);
  Renderer::DrawFrame();
  std::vector<Color32> right;
  for (int y = 335; y < 385; ++y)
    for (int x = 585; x < 695; ++x) right.push_back(Renderer::Pixel(x, y));
  int lit = 0;
  for (const Color32& c : right) lit += c.r > 200 ? 1 : 0;
  ASSERT_GT(lit, 20) << "the label is drawn";
  sr->flipX = true;
  Renderer::DrawFrame();
  size_t i = 0, differ = 0;
  for (int y = 335; y < 385; ++y)
    for (int x = 585; x < 695; ++x) differ += Renderer::Pixel(x, y) == right[i++] ? 0 : 1;
  EXPECT_EQ(differ, 0u);
}
