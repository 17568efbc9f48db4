#pragma once
// The dragon cave's template, registered by path.
class DragonTemplates {
 public:
  static void Register();
};
