#pragma once
// The blacksmith's templates (screen, ingredient picker, worn-item row), registered by path.
class SmithTemplates {
 public:
  static void Register();
};
