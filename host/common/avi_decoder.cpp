/*
 * Opens a movie by walking the file's nested chunks once, noting the picture size and where each
 * frame lies, without decoding anything. Decode then reads a single frame's bytes, has libjpeg
 * unpack them row by row and stores 15-bit colour. Since every frame is found by its own extent,
 * frames can be asked for in any order. The file and the two work buffers are shared between
 * calls, so one movie can decode only one frame at a time.
 */
#include "host/common/avi_decoder.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "base/byte_reader.h"

namespace host {
namespace {

constexpr size_t kTagSize = 4;
constexpr size_t kChunkHeaderSize = 8;
// Bounds the recursion when a damaged file nests lists without end.
constexpr int kMaxListDepth = 4;
constexpr int kMaxSide = 4096;
constexpr int kRgbSize = 3;

// The start of a video stream's format chunk.
constexpr size_t kFormatSize = 20;
constexpr size_t kFormatWidthAt = 4;
constexpr size_t kFormatCodecAt = 16;

struct Extent {
    size_t offset = 0;
    size_t size = 0;
};

// Turns libjpeg's fatal errors into a jump back, and silences its warnings.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() : jpeg_error_mgr() {
        jpeg_std_error(this);
        // The cast holds because Decode points codec.err at a JpegErrors. libjpeg requires that
        // error_exit does not return, hence the jump.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        output_message = [](j_common_ptr) {};
    }

    std::jmp_buf escape{};
};

class AviMovie : public platform::MovieDecoder {
public:
    explicit AviMovie(std::unique_ptr<platform::File> file) : file(std::move(file)) {}

    bool ReadStructure() {
        if (TagAt(0) != "RIFF" || TagAt(kChunkHeaderSize) != "AVI ") return false;
        // The file itself is treated as the outermost list, so that further RIFF chunks after the
        // first are walked too.
        WalkList({0, file->Size()}, 0);
        // The limit on each side also keeps width times height, at most 16,777,216, well within an
        // int.
        return isMotionJpeg && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && !frames.empty();
    }

    int Width() const override { return width; }
    int Height() const override { return height; }
    int FrameCount() const override { return static_cast<int>(frames.size()); }

    bool Decode(int frame, std::span<uint16_t> out) override {
        if (frame < 0 || frame >= FrameCount() || out.size() < static_cast<size_t>(width) * height) return false;
        // Both buffers are sized here, as members, so that a jump out of Decompress skips no
        // destructor.
        packed.resize(frames[frame].size);
        row.resize(width * kRgbSize);
        if (!file->Read(frames[frame].offset, packed)) return false;

        JpegErrors errors;
        jpeg_decompress_struct codec{};
        codec.err = &errors;
        jpeg_create_decompress(&codec);
        const bool decoded = Decompress(codec, errors, out);
        // Reached after success, a size mismatch or a libjpeg error alike, so the codec's memory
        // is released each time.
        jpeg_destroy_decompress(&codec);
        return decoded;
    }

private:
    std::string TagAt(size_t offset) {
        std::array<uint8_t, kTagSize> tag{};
        return file->Read(offset, tag) ? std::string(tag.begin(), tag.end()) : "";
    }

    void WalkList(Extent list, int depth) {
        const size_t end = list.offset + list.size;
        std::array<uint8_t, kChunkHeaderSize> header;
        for (size_t at = list.offset; at + header.size() <= end && file->Read(at, header);) {
            const std::string tag(header.begin(), header.begin() + kTagSize);
            at += header.size();
            // A size that runs past the enclosing list is cut to fit: a chunk claiming 1,000 bytes
            // with 600 left gets 600. A file that breaks off early thus still yields its earlier
            // frames.
            const Extent body = {at, std::min<size_t>(ByteReader(std::span(header).last(kTagSize)).U32(), end - at)};
            if (tag != "RIFF" && tag != "LIST") {
                TakeChunk(tag, body);
            } else if (depth < kMaxListDepth && body.size >= kTagSize) {
                // A list's body opens with a four-byte type, which is stepped over to reach its
                // first chunk.
                WalkList({body.offset + kTagSize, body.size - kTagSize}, depth + 1);
            }
            // Chunks are padded to an even length, so a body of 5 bytes takes up 6.
            at += body.size + body.size % 2;
        }
    }

    void TakeChunk(const std::string& tag, Extent body) {
        if (tag == "strh") {
            // A stream's chunks are tagged with its number, in two digits.
            if (frameTag.empty() && TagAt(body.offset) == "vids")
                frameTag = std::to_string(100 + streamCount).substr(1) + "dc";
            // Streams of every kind count, since the number in a frame's tag is the stream's
            // position. With sound first and video second, frames are tagged "01dc".
            ++streamCount;
        } else if (tag == "strf" && !frameTag.empty() && width == 0) {
            // Only the first format after the video header is wanted; once width is set, a later
            // sound format is passed over.
            TakeFormat(body);
        } else if (tag == frameTag) {
            // An empty chunk repeats the frame before it.
            frames.push_back(body.size == 0 && !frames.empty() ? frames.back() : body);
        }
    }

    void TakeFormat(Extent body) {
        std::array<uint8_t, kFormatSize> bytes;
        if (body.size < bytes.size() || !file->Read(body.offset, bytes)) return;
        ByteReader format(bytes);
        format.Seek(kFormatWidthAt);
        // Read as signed, so a negative side fails ReadStructure's check instead of passing for a
        // huge one.
        width = format.I32();
        height = format.I32();
        isMotionJpeg = TagAt(body.offset + kFormatCodecAt) == "MJPG";
    }

    // Nothing here may need a destructor: an error leaves by longjmp.
    bool Decompress(jpeg_decompress_struct& codec, JpegErrors& errors, std::span<uint16_t> out) {
        if (setjmp(errors.escape) != 0) return false;
        jpeg_mem_src(&codec, packed.data(), packed.size());
        jpeg_read_header(&codec, TRUE);
        // The row buffer and the output are sized from the AVI header, so a frame that disagrees
        // would overrun them.
        if (static_cast<int>(codec.image_width) != width || static_cast<int>(codec.image_height) != height)
            return false;
        codec.out_color_space = JCS_RGB;
        jpeg_start_decompress(&codec);
        for (int y = 0; y < height; ++y) {
            uint8_t* rgb = row.data();
            jpeg_read_scanlines(&codec, &rgb, 1);
            for (uint16_t& texel : out.subspan(y * width, width)) {
                // Keeps the top five bits of each colour, red highest, and leaves bit 15 clear.
                // Red 255, green 128, blue 8 become 31, 16 and 1, which pack to 0x7E01.
                texel = (rgb[0] >> 3) << 10 | (rgb[1] >> 3) << 5 | rgb[2] >> 3;
                rgb += kRgbSize;
            }
        }
        return true;
    }

    std::unique_ptr<platform::File> file;
    int streamCount = 0;
    std::string frameTag;
    bool isMotionJpeg = false;
    int width = 0;
    int height = 0;
    std::vector<Extent> frames;
    std::vector<uint8_t> packed;
    std::vector<uint8_t> row;
};

}  // namespace

// The movie takes over the file, which is closed again if the structure is refused.
std::unique_ptr<platform::MovieDecoder> OpenAviMovie(std::unique_ptr<platform::File> file) {
    if (!file) return nullptr;
    auto movie = std::make_unique<AviMovie>(std::move(file));
    return movie->ReadStructure() ? std::move(movie) : nullptr;
}

}  // namespace host
