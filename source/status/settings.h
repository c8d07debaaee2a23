// Where CGameStatus gets its answers about the operator's settings.
#pragma once

// Reads them from the backup memory and assigns the pads' buttons. A value that means nothing takes its default.
void LoadOperatorSettings();
