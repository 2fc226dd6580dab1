#pragma once
// Registers the windows of the production team with the window registry.
void RegisterProductionWindows();
