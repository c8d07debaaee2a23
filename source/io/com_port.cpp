#include "io/com_port.h"

#include <string>

#include "platform/host.h"

bool CComPort::Open(int portNumber, int baudRate) {
    if (!IsOpen()) port = platform::GetHost().OpenSerialPort("COM" + std::to_string(portNumber), baudRate);
    return IsOpen();
}
