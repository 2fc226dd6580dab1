#pragma once
// Registers the lab's windows with the window registry.
void RegisterLabWindows();
