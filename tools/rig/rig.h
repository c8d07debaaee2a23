// The test rig: the whole program on the simulation host, moved on a frame at a time. Between frames the game stands
// still, so its state may be read and arranged directly. The game's state is global: one rig to a process.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "host/sim/sim_host.h"

class Application;
class CMLGameMain;

namespace rig {

inline constexpr int kDefaultPatience = 20'000;
inline constexpr int kPressFrames = 2;

class Rig {
public:
    // Nothing runs until the first frame is asked for, so the host can be arranged first.
    explicit Rig(const host::SimOptions& options = {});
    ~Rig();

    // Runs the start-up, if it is not over yet.
    void Boot();

    // While the program starts and stops, a frame is a sixtieth of a second.
    void Wait(int frames = 1);

    // False when the frames ran out first.
    bool Until(const std::function<bool()>& done, int within = kDefaultPatience);
    bool Until(std::string_view key, std::string_view value, int within = kDefaultPatience);

    // Switches are named as in scripts, with spaces between: "1p.down 1p.a". A change counts from the next frame on.
    void Hold(std::string_view switches);
    void Release(std::string_view switches);
    void Press(std::string_view switches, int frames = kPressFrames);

    // Random sticks, buttons, coins and starts; but never the test switch.
    void PlayAtRandom(int frames);

    // Damages that share of the packets on the line to the board, in percent, with every kind of fault in turn.
    void DamageLine(int percent);

    // Starts a versus match between two CPU fighters, without the loading screen. Its intro is next.
    void Duel(int chara1, int chara2, int stage);

    // An unknown key, or a value that it cannot take, throws std::invalid_argument.
    std::string Get(std::string_view key);
    void Set(std::string_view key, int value);

    // Runs a frame, and answers its pixels.
    host::Screenshot Shot();

    host::SimHost& Host() { return host; }
    CMLGameMain& GameMain();
    int Frame() const { return frame; }
    bool IsBooting() const { return booting; }
    bool IsOff() const { return off; }

private:
    class DuelMode;

    void RunFrame();
    void HoldFrame();

    host::SimHost host;
    std::unique_ptr<Application> application;
    std::unique_ptr<DuelMode> duel;
    std::unique_ptr<platform::Event> frameDone;
    std::unique_ptr<platform::Event> frameAllowed;
    std::unique_ptr<platform::Thread> program;
    std::mt19937 random;
    std::mt19937 lineRandom;
    int frame = 0;
    bool booting = true;
    bool off = false;
};

}  // namespace rig
