#pragma once
// Registers the windows of the sales overview with the window registry.
void RegisterSalesOverviewWindows();
