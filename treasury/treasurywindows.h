#pragma once
// Registers the windows of the treasury team with the window registry.
void RegisterTreasuryWindows();
