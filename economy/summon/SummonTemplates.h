#pragma once
// The summon folder's templates: the summon screen, the draw panel and its four card templates
// (paths in SummonPaths.h). Register() is the folder's one registration.
class SummonTemplates {
 public:
  static void Register();
};
