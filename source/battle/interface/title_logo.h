// The title screen's picture: the logo flies together over its backdrop, then shines above the invitation to play.
#pragma once

enum class TitleAnimState { Start = 0, FlashIntoLoop = 1, EndFlash = 2, Restart = 3, Leave = 4 };

// Each draws one frame and answers the next frame's number. Without `continuing` it starts from its beginning.
int PlayTitleOpening(bool continuing);
int PlayTitleLoop(bool continuing);

bool SetTitleAnimState(TitleAnimState state);

// Part of ResetInterface.
void ResetTitleScroll();
