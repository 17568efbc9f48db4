#pragma once
// Pictures from the installed art package (Debian's wesnoth-1.16-data, GPL-2+), read from its folder
// at start and never copied into the repository. The folder is the setting "artFolder" (default the
// package's image folder); the tables map resource paths to its files by longest prefix:
//
//   assets/sprites/pictures*.csv   prefix,picture,side,fit,scale
//     SkeletonSoldier/Soldier0_0_1,units/human-loyalists/swordsman.png,hero,unit,80
//     side: hero (team colour blue), enemy (red), team1/team2 (the arena's two sides), none
//     fit:  unit (kept in shape, centred in the box), fill (stretched over the box),
//           tile (the hex's centre square, repeated over the box), cut (the hex's centre square,
//           stretched over the box), east (a picture pointing up, turned to point along +x and
//           kept in shape: shots)
//     scale: percent of the sprite's box the picture may take (unit and fill)
//     picture "-": the generated art stays (a highlight under a longer prefix of a pictured one)
//   assets/sprites/frames*.csv     prefix,clip,frames,blow
//     SkeletonSoldier/Soldier0_0_,attack,units/human-loyalists/swordsman-attack-[1~3].png,2
//     prefix: a pictures row's own prefix (the frames belong to that picture)
//     frames: ';'-separated files, "[a~b]" counting a..b; blow: the 1-based frame on which the clip's
//     "attack" event lands (0: none). The clip's length and events stay those of the clip tables:
//     the frames before the blow share the time up to the event, the rest the time after it.
//
// A sprite whose row matches and whose file is there draws the picture in its catalogue box (the
// box, and so every size the game reads, stays the catalogue's). A missing folder or file leaves
// the generated placeholder, with one log line naming what is missing (the folder: an information
// line when the first picture is wanted; a file of a present package: a warning).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Resources.h"

namespace gk {

struct AnimPose;

enum class PictureFit { Unit, Fill, Tile, Cut, East };
enum class TeamSide { None, Hero, Enemy, Team1, Team2 };

struct PictureRow {
  std::string prefix;
  std::string picture;  // relative to the folder
  TeamSide side = TeamSide::None;
  PictureFit fit = PictureFit::Unit;
  int scale = 100;  // percent
};

struct FrameRow {
  std::string prefix;
  std::string clip;
  std::vector<std::string> frames;  // relative to the folder
  int blow = 0;                     // 1-based; 0: none
};

class PackageArt {
 public:
  static constexpr const char* kDefaultFolder = "/usr/share/games/wesnoth/1.16/data/core/images";
  static constexpr std::string_view kNoPicture = "-";  // a row that keeps the generated art
  static std::filesystem::path Folder();  // the "artFolder" setting
  static bool Available();                // the folder is there (as of the last Load)

  static void Load();  // the shipped tables
  static void LoadFromText(std::string_view pictures, std::string_view frames);
  static const std::vector<PictureRow>& Pictures();
  static const std::vector<FrameRow>& Frames();

  static const PictureRow* Match(std::string_view path);  // longest prefix
  static const FrameRow* MatchFrames(std::string_view path, std::string_view clip);
  // The package file a sprite path draws, or "" (a missing file is logged once).
  static std::string FileFor(std::string_view path);
  static std::string FileOf(const Sprite& sprite);  // FileFor, or a frame sprite's file

  // The frame of a clip at `time` seconds into it: frames before the blow share [0, blowTime), the
  // rest [blowTime, length); without a blow (or blowTime < 0) all share the clip evenly. 0-based.
  static int FrameIndex(int frames, int blow, float time, float length, float blowTime);
  // The sprite to draw for a posed skeleton whose object shows `base`; nullptr: no frames for the
  // clip (the base picture draws, moved by the clip's motion).
  static std::shared_ptr<Sprite> FrameSprite(const Sprite& base, const AnimPose& pose);

  // The size a picture of picW x picH takes in a box of boxW x boxH under the row's fit and scale
  // (unit and east: kept in shape; fill: stretched; cut and tile: the whole box), pixels.
  static std::pair<int, int> FittedSize(const PictureRow& row, int picW, int picH, int boxW, int boxH);
  // The height of the part of the sprite's box its package picture is drawn over (the picture's
  // own box, transparent margins included), pixels; 0 when no package picture draws for it.
  static int DrawnHeight(const Sprite& sprite);

  // Team colour: pixels of the package's magenta key range become the side's range; every other
  // pixel is left as it is. ARGB8888 pixels.
  static void Recolour(uint32_t* pixels, size_t count, TeamSide side);
  static bool InTeamRange(uint32_t argb);

};

}  // namespace gk
