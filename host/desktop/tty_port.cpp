#include "host/desktop/tty_port.h"

#include <fcntl.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "host/common/descriptor.h"

namespace host {
namespace {

class TtyPort : public platform::SerialPort {
public:
    explicit TtyPort(Descriptor line) : line(std::move(line)) {}

    size_t Read(std::span<uint8_t> out) override {
        Drain();
        return std::max<ssize_t>(read(line.Get(), out.data(), out.size()), 0);
    }

    // A packet is taken whole or not at all, so that none is ever cut into by the next.
    bool Write(std::span<const uint8_t> bytes) override {
        if (IsWritePending()) return false;
        unsent.assign(bytes.begin(), bytes.end());
        return Drain();
    }

    bool IsWritePending() override {
        Drain();
        return !unsent.empty();
    }

private:
    // False when the line has failed.
    bool Drain() {
        if (unsent.empty()) return true;
        const ssize_t count = write(line.Get(), unsent.data(), unsent.size());
        if (count < 0 && errno != EAGAIN && errno != EINTR) {
            unsent.clear();
            return false;
        }
        unsent.erase(unsent.begin(), unsent.begin() + std::max<ssize_t>(count, 0));
        return true;
    }

    Descriptor line;
    std::vector<uint8_t> unsent;
};

}  // namespace

std::unique_ptr<platform::SerialPort> OpenTtyPort(const std::string& path, int baudRate) {
    Descriptor line(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    termios settings{};
    if (!line.IsOpen() || tcgetattr(line.Get(), &settings) != 0) return nullptr;
    cfmakeraw(&settings);
    settings.c_cflag = (settings.c_cflag | CLOCAL | CREAD) & ~(CSTOPB | CRTSCTS);
    // The packets are binary, so no byte of theirs may stop or start the line.
    settings.c_iflag &= ~(IXOFF | IXANY);
    if (cfsetspeed(&settings, baudRate) != 0 || tcsetattr(line.Get(), TCSANOW, &settings) != 0) return nullptr;
    tcflush(line.Get(), TCIFLUSH);
    return std::make_unique<TtyPort>(std::move(line));
}

}  // namespace host
