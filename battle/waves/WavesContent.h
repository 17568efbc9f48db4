#pragma once
// Registration of the waves folder's templates (the storm, "Enemies/Monster_Storm"), called once
// from the battle's content registration.
void RegisterWaves();
