#pragma once
// Registers the result dialogs, the endless lobby and the tool bar's objects as templates.
void RegisterResults();
