#pragma once
// The talent screen's template, registered by path from one table.
class TalentTemplates {
 public:
  static void Register();
};
