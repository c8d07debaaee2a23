// qv1_fuzz: libFuzzer on one reader of outside bytes, named by --reader=NAME. Only the preset "fuzz" builds it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/sim/sim_host.h"
#include "tests/fuzz/readers.h"

namespace {

const fuzz::Reader* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const char* argument : std::span(*argv, *argc)) {
        for (const fuzz::Reader& reader : fuzz::Readers()) {
            if (argument == std::string("--reader=") + reader.name) chosen = &reader;
        }
    }
    if (chosen == nullptr) {
        std::fputs("usage: qv1_fuzz --reader=NAME [libFuzzer options]; tests/fuzz/readers.cpp lists the names\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    // It installs itself, and outlives the game's globals.
    static host::SimHost& host = *new host::SimHost;
    platform::InstallHost(&host);
    fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen->feed({data, size});
    return 0;
}
