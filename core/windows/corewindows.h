#pragma once
// Registers the windows of the application core with the window registry.
void RegisterCoreWindows();
