#pragma once
// The data work of the title scene's start: copying the CSV rows into the definition lists, the
// default player records, the first-run language and the start routing. MenuController and
// MenuLoginController call these; they run once per process.
class TitleStartup {
 public:
  // Appends one definition record per CSV row, in row order (stages, hero stats, dragon stats,
  // hero skills, items).
  static void CopyCsvRows();
  // Creates the default records of every list that is still empty, in the fixed order, then the
  // talent rule.
  static void CreateDefaultRecords();
  // Appends the (tree, node) talents the list lacks, in tree order.
  static void ApplyTalentRule();
  // One system mission per mission id of the mission table that the list does not reach yet.
  static void AppendSystemMissions();
  // The first run's language: from the device language when key_language is -1.
  static void CheckLanguage();
  // Into the first tutorial battle on a first run, otherwise to the main hub; both through
  // "Loading". withSystemMissions: the title's button also appends the new system missions.
  static void StartRouting(bool withSystemMissions);
};
