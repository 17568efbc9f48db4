#pragma once
// The templates of the economy screens, registered by resource path.
class EconomyTemplates {
 public:
  static void Register();
};
