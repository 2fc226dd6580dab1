#pragma once
// Registers the windows of the weighing room with the window registry.
void RegisterWeighingWindows();
