#pragma once
// The battle pass panel and its level-up effect, registered by EconomyTemplates.
class PassTemplates {
 public:
  static void Register();
};
