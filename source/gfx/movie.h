// Plays the attract movie full screen, by the clock: frames are skipped when the game runs late.
#pragma once

// The file holds the picture turned a quarter: each of its rows is one column of the screen, the rightmost first.
inline constexpr int kMovieRowLength = 512;
inline constexpr int kMovieMaxRows = 1024;
inline constexpr int kMovieFrameMs = 33;

// False when a movie is open already, or the file cannot be played.
bool MovieOpen();

// Draws the frame that is due. True, with nothing drawn, once the movie has ended.
bool MovieUpdate();

// False when no movie is open.
bool MovieClose();
