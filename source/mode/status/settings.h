// Where CGameStatus gets its answers about the operator's settings.
#pragma once

// Reads them from the backup memory and assigns the pads' buttons. A value that would reach past a table takes its
// default.
void LoadOperatorSettings();
