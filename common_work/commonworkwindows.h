#pragma once
// Registers the common-work window with the window registry.
void RegisterCommonWorkWindows();
