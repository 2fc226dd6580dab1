#pragma once
// The windows of the sales status workbench, registered with the window registry.
void RegisterSalesStatusWindows();
