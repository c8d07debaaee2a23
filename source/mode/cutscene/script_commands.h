// The commands of the cut-scene scripts. A script is a row of 16-bit words: each command, then its arguments.
#pragma once

#include <cstdint>

enum DemoCommand : int16_t {
    DC_NONE = -1,  // like every other word that is not listed, it does nothing

    DC_LOAD_DEMO_SET,
    DC_LOAD_CHARA,   // character
    DC_LOAD_BG_SET,  // background
    DC_INIT,         // from black
    DC_INIT_W,       // from white

    // These five end the frame's run.
    DC_EXIT,
    DC_EXE_WAIT_MESS,
    DC_EXE_WAIT_FADE,
    DC_EXE_WAIT,    // frames, cut short by a button
    DC_EXE_WAIT_F,  // frames

    DC_SET_DISABLE_EXIT,
    DC_SET_NORMAL_MODE,  // also stops lighting the speaker
    DC_SET_OPENING_MODE,
    DC_OPENING_MODE_START,
    DC_OPENING_MODE_END,
    DC_SET_ENDING_MODE,
    DC_ENDING_MODE_START,
    DC_ENDING_MODE_END,

    DC_EXE_SE,    // cue
    DC_PLAY_BGM,  // cue
    DC_STOP_BGM,
    DC_FADE_BGM,  // frames

    DC_SET_MESS_OFFSET,  // row
    DC_SET_MESS,         // first and last page, counted from the offset
    DC_SET_MESS_OFF,
    DC_SET_MESS_OUT,

    DC_SET_BG,                // background
    DC_SET_BG_SCROLL,         // as DC_SET_BG_YSCROLL
    DC_SET_BG_SCROLL_OFS_Y,   // as DC_SET_BG_YSCROLL_OFS
    DC_SET_BG_YSCROLL,        // frames
    DC_SET_BG_YSCROLL_STILL,  // frames
    DC_SET_BG_YSCROLL_OFS,    // from, to
    DC_SET_BG_XSCROLL,
    DC_SET_BG_XSCROLL_STILL,
    DC_SET_BG_XSCROLL_OFS,
    DC_SET_TELOP_IN,
    DC_SET_TELOP_OUT,

    // Each takes its frames. A fade-in adds a whole 256 / frames to the brightness, so use a power of two.
    DC_SET_WIPE_IN_F,
    DC_SET_WIPE_OUT_F,
    DC_SET_FADE_IN_F,
    DC_SET_FADE_OUT_F,
    DC_SET_FADE_BACK_IN_F,
    DC_SET_FADE_BACK_OUT_F,
    DC_SET_FADE_W_IN_F,
    DC_SET_FADE_W_OUT_F,

    DC_SET_B_UP,       // slot, portrait
    DC_SET_B_UP_OFF,   // slot
    DC_SET_B_UP_POS,   // slot, PortraitSpot
    DC_SET_B_UP_MOVE,  // slot, PortraitSpot
    DC_SET_B_UP_FACE,  // slot, face
    DC_SET_B_UP_Z,     // slot, order

    DC_SET_SPRITE_OFF,
    DC_SET_SPRITE,       // pattern
    DC_SET_SPRITE_POS,   // x, y
    DC_SET_SPRITE_MOVE,  // x, y, frames

    DC_SET_BURU_H,  // amplitude, frames or 0 for no end
    DC_SET_BURU_V,
    DC_SET_BURU_OFF,
    DC_SET_ALL_OUT,
};

inline constexpr int kMaxCommandArguments = 3;

// As a slot, these stand for slots 0 and 1; as a portrait, for the scene's character and its partner.
inline constexpr int kSceneHero = -1;
inline constexpr int kScenePartner = -2;
inline constexpr int kPartnerBackground = -1;

enum PortraitSpot : int16_t { kSpotHome, kSpotOwnWing, kSpotFarWing, kSpotCenter };

struct DemoCommandInfo {
    const char* name = nullptr;  // null for a word that is no command
    int arguments = 0;
};
DemoCommandInfo GetDemoCommandInfo(int word);
