// The start-up's check of the backup memory, and the wait for it to be written.
#pragma once

// Rewrites what the header does not vouch for. The I/O thread must be running.
void CheckAndRepairBackup();

// Feeds the write queue to the board until the chip has it all. False when that takes too long, or some was lost.
bool DrainBackupWrites();
