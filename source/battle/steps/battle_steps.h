// The steps of a battle frame that look at both fighters together.
#pragma once

// Lifts the battle freeze once nothing holds it, judges the hits and commits the reactions that they request.
void RunHitJudgement();
// Breaks up a throw whose thrower has been hit in the same frame.
void CheckMutualReaction();
void UpdateFacingFlags();
void PreUpdateFighters();
// What the CPU sees of its opponent's position...
void UpdateOpponentZones();
// ...and of its action.
void CopyActionAttributes();
// Time scales, the battle timers' step and the round clock.
void UpdateBattleSpeed();
// Keeps the fighters inside the walls and the view; a cornered fighter's push-back moves its attacker instead.
void ApplyStagePush();
void UpdateBattleCameraFollow();
