#pragma once
// Registers the windows of the IT team with the window registry.
void RegisterItWindows();
