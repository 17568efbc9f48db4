#pragma once
// The arena folder's templates (the lobby and its pop-ups) and its scene "Arena". Register() is the
// folder's one registration.
class ArenaTemplates {
 public:
  static void Register();
};
