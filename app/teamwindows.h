#pragma once
// Every subsystem's windows, as far as this build has them, registered by name.
void RegisterTeamWindows();

class QApplication;
// The program's font: a Korean screen font at 9 points where the machine has one.
void UseProgramFont(QApplication& app);
