// An open file descriptor that closes itself.
#pragma once

#include <unistd.h>

#include <utility>

namespace host {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

    // The parameter is built by move only, as there is no copy constructor. After the swap it
    // holds the old number, which its destructor closes on return.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number;
};

}  // namespace host
