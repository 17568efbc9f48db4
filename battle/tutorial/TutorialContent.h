#pragma once
// Registers the battle tutorial's templates: the tips and the opening story under "UIGamePlay/".
void RegisterTutorial();
