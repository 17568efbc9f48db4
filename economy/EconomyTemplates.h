#pragma once
// The templates of the economy screens: the folder's one registration.
class EconomyTemplates {
 public:
  static void Register();
};
