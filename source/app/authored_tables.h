// The content derives its tables when they are first asked for, which must not be in the middle of a fight.
#pragma once

// Asks for every one of them; once, at start-up.
void DeriveAuthoredTables();
