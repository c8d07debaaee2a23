// A real serial port.
#pragma once

#include <memory>
#include <string>

#include "platform/serial_port.h"

namespace host {

// Raw, with eight data bits, no parity and one stop bit. Null when the path is no terminal, or it refuses the rate.
std::unique_ptr<platform::SerialPort> OpenTtyPort(const std::string& path, int baudRate);

}  // namespace host
