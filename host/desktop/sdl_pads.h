// USB pads, as SDL joysticks. The hat and the stick both steer.
#pragma once

#include <mutex>
#include <vector>

#include <SDL_events.h>

#include "platform/pads.h"

namespace host {

class SdlPads : public platform::Pads {
public:
    // These two belong to the event loop's thread.
    void OpenAttached();
    void OnEvent(const SDL_Event& event);

    int Open(int most) override;
    platform::PadReading Read(int pad) override;

private:
    struct Pad {
        SDL_JoystickID id = 0;
        platform::PadBits stick = 0;
        platform::PadBits hat = 0;
        platform::PadBits buttons = 0;
        platform::PadBits pressed = 0;  // Since the last reading, as is the next.
        platform::PadBits released = 0;

        platform::PadBits Down() const { return stick | hat | buttons; }
    };

    static void Apply(Pad& pad, const SDL_Event& event);

    std::mutex lock;
    std::vector<Pad> pads;
};

}  // namespace host
