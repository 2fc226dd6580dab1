#pragma once
// Registers the windows of HR, payroll and attendance with the window registry.
void RegisterHrWindows();
