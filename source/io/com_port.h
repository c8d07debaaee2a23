// A serial port that is safe to use while closed: it then moves no bytes.
#pragma once

#include <memory>
#include <span>

#include "platform/serial_port.h"

class CComPort {
public:
    bool Open(int portNumber, int baudRate);
    void Close() { port.reset(); }
    bool IsOpen() const { return port != nullptr; }

    bool Write(std::span<const uint8_t> bytes) { return IsOpen() && port->Write(bytes); }
    bool IsWritePending() { return IsOpen() && port->IsWritePending(); }
    size_t Read(std::span<uint8_t> out) { return IsOpen() && !out.empty() ? port->Read(out) : 0; }

private:
    std::unique_ptr<platform::SerialPort> port;
};
