#include "host/desktop/desktop_host.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "host/common/avi_decoder.h"
#include "host/desktop/tty_port.h"

namespace host {
namespace {

constexpr mode_t kLockFileMode = 0644;

}  // namespace

DesktopHost::DesktopHost(const std::string& stateFolder, const std::string& assetFolder)
    : stateFolder(stateFolder), clock(stateFolder), files(assetFolder), board(stateFolder + "/fram.bin") {
    platform::InstallHost(this);
}

DesktopHost::~DesktopHost() {
    platform::InstallHost(nullptr);
}

std::unique_ptr<platform::SerialPort> DesktopHost::OpenSerialPort(std::string_view name, int baudRate) {
    const std::filesystem::path path = std::filesystem::path(stateFolder) / name;
    std::error_code error;
    // A link to a board that is unplugged still means that the real board is wanted.
    const bool wantsRealPort = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    return wantsRealPort ? OpenTtyPort(path, baudRate) : board.Connect();
}

std::unique_ptr<platform::MovieDecoder> DesktopHost::OpenMovie(std::unique_ptr<platform::File> file) {
    return OpenAviMovie(std::move(file));
}

bool DesktopHost::TakeInstanceLock(std::string_view name) {
    const std::string path = stateFolder + '/' + std::string(name) + ".lock";
    instanceLock = Descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kLockFileMode));
    // Where no lock can be made no state can be written either, so a second copy could do no harm.
    if (flock(instanceLock.Get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    Log("qv1: the game is already running\n");
    return false;
}

void DesktopHost::Log(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace host
