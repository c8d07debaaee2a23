/*
 * Describes the script commands by name and argument count, so that a reader of the 16-bit words
 * can tell how many belong to each command. The command's own number is the index into the table.
 */
#include "mode/cutscene/script_commands.h"

#include <iterator>

namespace {

// Must stay in the order of DemoCommand: DC_LOAD_CHARA is 1, so entry 1 holds its name and its
// single argument. An entry with more than kMaxCommandArguments needs that limit raised too.
constexpr DemoCommandInfo kCommands[] = {
    {"DC_LOAD_DEMO_SET", 0},
    {"DC_LOAD_CHARA", 1},
    {"DC_LOAD_BG_SET", 1},
    {"DC_INIT", 0},
    {"DC_INIT_W", 0},
    {"DC_EXIT", 0},
    {"DC_EXE_WAIT_MESS", 0},
    {"DC_EXE_WAIT_FADE", 0},
    {"DC_EXE_WAIT", 1},
    {"DC_EXE_WAIT_F", 1},
    {"DC_SET_DISABLE_EXIT", 0},
    {"DC_SET_NORMAL_MODE", 0},
    {"DC_SET_OPENING_MODE", 0},
    {"DC_OPENING_MODE_START", 0},
    {"DC_OPENING_MODE_END", 0},
    {"DC_SET_ENDING_MODE", 0},
    {"DC_ENDING_MODE_START", 0},
    {"DC_ENDING_MODE_END", 0},
    {"DC_EXE_SE", 1},
    {"DC_PLAY_BGM", 1},
    {"DC_STOP_BGM", 0},
    {"DC_FADE_BGM", 1},
    {"DC_SET_MESS_OFFSET", 1},
    {"DC_SET_MESS", 2},
    {"DC_SET_MESS_OFF", 0},
    {"DC_SET_MESS_OUT", 0},
    {"DC_SET_BG", 1},
    {"DC_SET_BG_SCROLL", 1},
    {"DC_SET_BG_SCROLL_OFS_Y", 2},
    {"DC_SET_BG_YSCROLL", 1},
    {"DC_SET_BG_YSCROLL_STILL", 1},
    {"DC_SET_BG_YSCROLL_OFS", 2},
    {"DC_SET_BG_XSCROLL", 1},
    {"DC_SET_BG_XSCROLL_STILL", 1},
    {"DC_SET_BG_XSCROLL_OFS", 2},
    {"DC_SET_TELOP_IN", 0},
    {"DC_SET_TELOP_OUT", 0},
    {"DC_SET_WIPE_IN_F", 1},
    {"DC_SET_WIPE_OUT_F", 1},
    {"DC_SET_FADE_IN_F", 1},
    {"DC_SET_FADE_OUT_F", 1},
    {"DC_SET_FADE_BACK_IN_F", 1},
    {"DC_SET_FADE_BACK_OUT_F", 1},
    {"DC_SET_FADE_W_IN_F", 1},
    {"DC_SET_FADE_W_OUT_F", 1},
    {"DC_SET_B_UP", 2},
    {"DC_SET_B_UP_OFF", 1},
    {"DC_SET_B_UP_POS", 2},
    {"DC_SET_B_UP_MOVE", 2},
    {"DC_SET_B_UP_FACE", 2},
    {"DC_SET_B_UP_Z", 2},
    {"DC_SET_SPRITE_OFF", 0},
    {"DC_SET_SPRITE", 1},
    {"DC_SET_SPRITE_POS", 2},
    {"DC_SET_SPRITE_MOVE", 3},
    {"DC_SET_BURU_H", 2},
    {"DC_SET_BURU_V", 2},
    {"DC_SET_BURU_OFF", 0},
    {"DC_SET_ALL_OUT", 0},
};
// Catches an entry that is missing or one too many, but not two that have changed places.
static_assert(std::size(kCommands) == DC_SET_ALL_OUT + 1);

}  // namespace

// DC_NONE and words past the table get a null name and no arguments.
DemoCommandInfo GetDemoCommandInfo(int word) {
    return word >= 0 && word < std::ssize(kCommands) ? kCommands[word] : DemoCommandInfo{};
}
