// How soon a switch shows on the screen. It leaves the cabinet in the test menu.
#pragma once

void RegisterSwitchBenchmark();
