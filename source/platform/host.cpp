/*
 * Keeps one pointer, which InstallHost swaps and GetHost dereferences unchecked, so installing
 * comes first.
 */
#include "platform/host.h"

#include <utility>

namespace platform {
namespace {

Host* installedHost = nullptr;

}  // namespace

Host* InstallHost(Host* host) {
    return std::exchange(installedHost, host);
}

Host& GetHost() {
    return *installedHost;
}

}  // namespace platform
