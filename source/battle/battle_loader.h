// Loads a battle's stage and fighters on a second thread, then sets the battle up on the main one.
#pragma once

class CTcb;

// Until the hand-off the main thread must leave the stage, the fighters' banks and the match set-up alone.
void StartBattleLoader(bool loadAi);
// False while the thread runs. The first call after it has finished performs the hand-off and starts round one.
bool PollBattleLoader();
bool LoadBattleSync(bool loadAi);
// Waits for a load that is still running and forgets it. Also called at shutdown.
void ResetBattleLoader();
bool IsBattleLoaded();

// The parked object of act bank 0-2 on which act lengths are measured; null before the hand-off.
CTcb* GetMeasureTcb(int bank);
