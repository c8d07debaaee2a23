/*
 * Encodes two float channels as Ogg Vorbis with libsndfile, into memory instead of a file on disk.
 * The library gets a set of callbacks and a pointer to a byte vector, and whatever it writes is
 * appended there. The vector is complete only after the library's handle has been closed.
 */
#include "tools/assets/media/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {

constexpr int kChannels = 2;
constexpr double kQuality = 0.4;
constexpr size_t kFramesPerWrite = 4096;  // the encoder copies each write to its stack

// The pointer is the one given to sf_open_virtual, which libsndfile passes back to each callback.
Bytes& BytesOf(void* file) {
    return *static_cast<Bytes*>(file);
}

sf_count_t LengthOf(void* file) {
    return std::ssize(BytesOf(file));
}

// An Ogg file is written from start to end, so it is always at its end.
SF_VIRTUAL_IO Appender() {
    return {.get_filelen = LengthOf,
            .seek = [](sf_count_t, int, void* file) { return LengthOf(file); },
            .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
            .write =
                [](const void* data, sf_count_t size, void* file) {
                    PutBytes(BytesOf(file), {static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
                    return size;
                },
            .tell = LengthOf};
}

}  // namespace

Bytes EncodeOgg(std::span<const float> left, std::span<const float> right, int sampleRate) {
    // Bytes and callbacks are declared before the handle, so they are destroyed after it. Closing
    // still writes, even when an exception leaves the function early.
    Bytes bytes;
    SF_VIRTUAL_IO appender = Appender();
    SF_INFO format = {.samplerate = sampleRate, .channels = kChannels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&appender, SFM_WRITE, &format, &bytes),
                                                       sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    double quality = kQuality;
    // The quality has to be set before the first samples are written.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    std::vector<float> frames;
    // Sends blocks of at most kFramesPerWrite: 10000 frames go out as 4096, 4096 and 1808. The
    // right channel is read up to the length of the left.
    for (size_t first = 0; first < left.size(); first += kFramesPerWrite) {
        frames.clear();
        for (size_t i = first; i < std::min(first + kFramesPerWrite, left.size()); ++i)
            frames.insert(frames.end(), {left[i], right[i]});
        // sf_write_float counts single values, not frames, so a full block is 8192.
        if (sf_write_float(file.get(), frames.data(), std::ssize(frames)) != std::ssize(frames))
            throw std::runtime_error(sf_strerror(file.get()));
    }
    file.reset();  // which writes the last page
    return bytes;
}

}  // namespace assets
