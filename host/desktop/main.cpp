// qv1: the game on the desktop.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "host/desktop/desktop_host.h"

namespace {

// Texture pages and loading buffers are freed and taken again at every new screen, from several threads. Left to
// itself the allocator raises its threshold after the first such free, and keeps the later pages in heaps that it
// never gives back; a fixed threshold keeps every large block mapped on its own, returned as soon as it is freed.
constexpr int kOwnMappingFrom = 128 * 1024;

std::string StateFolder() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome != nullptr && *stateHome != '\0') return std::string(stateHome) + "/qv1";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/state/qv1";
}

}  // namespace

int main(int /*argc*/, char** argv) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    const std::string assetFolder = host::DefaultAssetFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(assetFolder, error)) {
        std::fprintf(stderr, "qv1: %s is missing; ./run.sh builds it\n", assetFolder.c_str());
        return Application::kExitFailed;
    }
    // When this fails, the backup chip says so at its first write.
    std::filesystem::create_directories(StateFolder(), error);

    host::DesktopHost host(StateFolder(), assetFolder);
    Application application;
    const int exitCode = host.Run([&application] { return application.WinMain(); });
    if (!host.IsRebootRequested()) return exitCode;

    // The cabinet's reboot is a fresh start of this program.
    execv(std::filesystem::read_symlink("/proc/self/exe", error).c_str(), argv);
    std::perror("qv1: the game cannot be restarted");
    return Application::kExitFailed;
}
