#pragma once
// Registers the finance-cost window with the window registry.
void RegisterFinanceCostWindows();
