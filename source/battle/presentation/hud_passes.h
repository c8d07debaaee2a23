// The two passes that feed the fight's state to the HUD.
#pragma once

// Life, status icons, the clock and the round marks; drawn among the battle objects.
void DrawUpperHud();
// The power gauges; drawn over everything.
void DrawLowerHud();
