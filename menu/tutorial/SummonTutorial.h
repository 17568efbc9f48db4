#pragma once
// What the first-run tutorial and the summon screen ask of each other. The summon screen lives in
// economy/, above this folder, so the tutorial reaches it only through these two faces:
//
//   SummonTutorial         the summon screen's four steps, called when the player taps the pointer
//   SummonTutorialPointer  the pointer (template "Tutorial"): the screen binds itself to it and sets
//                          its hint text
//
// Step values (GameManager::tutorial / tutorialNoSave): 1, 2, 3 point at the one-card hero,
// equipment and material buttons; 4 with tutorialNoSave 10 points at the back button.
#include <string>

class SummonTutorial {
 public:
  virtual ~SummonTutorial() = default;
  virtual void OnclickSummonHeroTut() = 0;       // one free hero card in tutorial mode
  virtual void OnclickSummonEquipmentTut() = 0;  // one free equipment card in tutorial mode
  virtual void OnclickSummonMaterialTut() = 0;   // one free material card in tutorial mode
  virtual void OnclickBackTut() = 0;             // closes the screen at once; the hub points on
};

class SummonTutorialPointer {
 public:
  static constexpr const char* kTemplate = "Tutorial";
  static constexpr const char* kTextPrefix = "Tutorial/Tutorial_Main_";  // + idText
  virtual ~SummonTutorialPointer() = default;
  virtual void SummonTut(SummonTutorial* screen) = 0;                         // bind and arm
  virtual void SettextMain(const std::string& direction, int idText) = 0;    // "left" / "right"
};
