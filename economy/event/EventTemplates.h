#pragma once
// The monthly event panel, registered by EconomyTemplates.
class EventTemplates {
 public:
  static void Register();
};
