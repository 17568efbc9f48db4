#pragma once
// The dev scene "TrainingGround": every registered tier-0 unit on a cell of one row, training
// dummies walking past them, and a tally of what each unit dealt.
namespace gk {
class Scene;
}

void BuildTrainingGround(gk::Scene& scene);
