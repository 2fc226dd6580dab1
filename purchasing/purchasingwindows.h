#pragma once
// Registers the windows of the purchasing team with the window registry.
void RegisterPurchasingWindows();
