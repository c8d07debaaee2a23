/*
 * Compresses pictures to JPEG and wraps them in the nested chunks of an AVI file. The nesting is
 * built from the inside out: a list is completed as bytes first, and PutChunk then puts its tag
 * and length in front, so no length has to be patched afterwards. Frames and index grow side by
 * side in one pass, and headers, frames and index are then joined in that order.
 */
#include "tools/assets/media/avi.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "tools/assets/media/text_bytes.h"

namespace assets {
namespace {

constexpr int kJpegQuality = 72;
constexpr int kMsPerSecond = 1000;
constexpr int kHasIndex = 0x10;
constexpr int kKeyFrame = 0x10;
constexpr std::string_view kCodec = "MJPG";
constexpr std::string_view kFrameTag = "00dc";

// The 64-bit element type lets ints and the results of std::ssize share one braced list without a
// narrowing error.
void PutFields(Bytes& bytes, std::initializer_list<int64_t> fields) {
    for (const int64_t field : fields)
        PutU32(bytes, field);
}

// Chunks start on even offsets, so an odd body gets a padding byte that its length does not count.
// A body of 5 bytes records 5 and takes up 8 + 5 + 1 = 14.
void PutChunk(Bytes& bytes, std::string_view tag, const Bytes& body) {
    PutText(bytes, tag);
    PutU32(bytes, std::ssize(body));
    PutBytes(bytes, body);
    if (body.size() % 2 != 0) PutU8(bytes, 0);
}

Bytes MainHeader(const VideoFormat& format, int64_t frames) {
    Bytes bytes;
    // The first field is the length of a frame in microseconds: 40 ms becomes 40000.
    PutFields(bytes,
              {int64_t{format.frameMs} * kMsPerSecond, /*data rate*/ 0, /*padding*/ 0, kHasIndex, frames,
               /*lead-in*/ 0, /*streams*/ 1, /*buffer size*/ 0, format.width, format.height, /*reserved*/ 0, 0, 0, 0});
    return bytes;
}

Bytes StreamHeader(const VideoFormat& format, int64_t frames) {
    Bytes bytes = Tagged("vids");
    PutText(bytes, kCodec);
    // The rate is a fraction, with the scale written before the rate: 40 ms frames give 1000 / 40
    // = 25 per second.
    PutFields(bytes, {/*flags*/ 0, /*priority*/ 0, /*lead-in*/ 0, format.frameMs, kMsPerSecond, /*start*/ 0, frames,
                      /*buffer size*/ 0, /*default quality*/ -1, /*sample size*/ 0, /*left and top*/ 0});
    PutU16(bytes, format.width);
    PutU16(bytes, format.height);
    return bytes;
}

Bytes StreamFormat(const VideoFormat& format) {
    constexpr int kFormatSize = 40;
    constexpr int kBitsPerPixel = 24;
    Bytes bytes;
    PutFields(bytes, {kFormatSize, format.width, format.height});
    PutU16(bytes, /*planes*/ 1);
    PutU16(bytes, kBitsPerPixel);
    PutText(bytes, kCodec);
    // The fields so far take up 20 bytes, and resize fills the other 20 with zeros.
    bytes.resize(kFormatSize);
    return bytes;
}

Bytes HeaderList(const VideoFormat& format, int64_t frames) {
    // The stream's header must come directly before its format, since a reader needs the first to
    // interpret the second.
    Bytes stream = Tagged("strl");
    PutChunk(stream, "strh", StreamHeader(format, frames));
    PutChunk(stream, "strf", StreamFormat(format));
    Bytes headers = Tagged("hdrl");
    PutChunk(headers, "avih", MainHeader(format, frames));
    PutChunk(headers, "LIST", stream);
    return headers;
}

}  // namespace

Bytes EncodeJpeg(const content::Image& image) {
    jpeg_error_mgr errors{};
    // libjpeg's standard handler prints a message and ends the process on a fatal error, which is
    // why no call below is checked.
    jpeg_compress_struct codec{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&codec);
    // Starting from null makes the library allocate the buffer with malloc, hence the free below.
    // Pointer and size are final only after jpeg_finish_compress.
    unsigned char* packed = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &packed, &size);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = sizeof(uint32_t);
    // Tells the library that a pixel is four bytes, blue first, with the fourth ignored. That
    // matches 0xAARRGGBB pixels in little-endian memory, so rows need no conversion.
    codec.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space and overwrite the quality tables, so this call
    // belongs between those two settings.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kJpegQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < image.height; ++y) {
        // The library only reads the row.
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(&image.At(0, y)));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    Bytes bytes(packed, packed + size);
    std::free(packed);
    return bytes;
}

Bytes EncodeAvi(const VideoFormat& format, const std::vector<Bytes>& jpegFrames) {
    Bytes frames = Tagged("movi");
    Bytes index;
    for (const Bytes& frame : jpegFrames) {
        PutText(index, kFrameTag);
        // The entry must be written before the frame, while the size of the list is still the
        // offset of the frame's chunk. Offsets count from the list's tag, so the first is 4. After
        // a frame of 5 bytes the next is 4 + 14 = 18.
        PutFields(index, {kKeyFrame, std::ssize(frames), std::ssize(frame)});
        PutChunk(frames, kFrameTag, frame);
    }
    Bytes body = Tagged("AVI ");
    PutChunk(body, "LIST", HeaderList(format, std::ssize(jpegFrames)));
    PutChunk(body, "LIST", frames);
    PutChunk(body, "idx1", index);
    Bytes file;
    PutChunk(file, "RIFF", body);
    return file;
}

}  // namespace assets
