/*
 * Plays one movie at a time through the shared `movie` object, whose decoder also marks it as
 * open. MovieOpen checks the file and makes the texture; each MovieUpdate works out the due frame
 * from the clock, decodes it into that texture if it is new, and puts out a full-screen quad. Once
 * MovieUpdate returns true, the caller still has to call MovieClose to release the texture.
 */
#include "gfx/movie.h"

#include "base/trace.h"
#include "gfx/argb.h"
#include "gfx/game_graphics.h"
#include "platform/host.h"

namespace {

constexpr const char* kMoviePath = "flashrom\\Movie\\QV1.avi";

constexpr float kUsedU = static_cast<float>(kScreenHeight) / kMovieRowLength;
constexpr float kUsedV = static_cast<float>(kScreenWidth) / kMovieMaxRows;

// u runs up the screen and v from right to left, which turns the stored picture upright.
constexpr std::array<QuadVertex, kQuadCorners> kMovieQuad = {{
    {0, 0, 0, 1, kArgbWhite, kUsedU, kUsedV},
    {kScreenWidth, 0, 0, 1, kArgbWhite, kUsedU, 0},
    {0, kScreenHeight, 0, 1, kArgbWhite, 0, kUsedV},
    {kScreenWidth, kScreenHeight, 0, 1, kArgbWhite, 0, 0},
}};

struct Movie {
    std::unique_ptr<platform::MovieDecoder> decoder;
    Texture* texture = nullptr;
    uint64_t startMs = 0;
    int shownFrame = -1;
};

Movie movie;

bool Refuse(const char* reason) {
    CmnTrace("%s: %s", kMoviePath, reason);
    return false;
}

// False at the end. The last frame is never shown.
bool MovieDecodeFrame() {
    const int frame = static_cast<int>((platform::NowMs() - movie.startMs) / kMovieFrameMs);
    // With 100 frames, frame 99 falls due after 99 * 33 = 3267 ms and ends the movie.
    if (frame >= movie.decoder->FrameCount() - 1) return false;
    if (frame == movie.shownFrame) return true;
    movie.shownFrame = frame;
    return movie.decoder->Decode(frame, movie.texture->LockTexels()) || Refuse("a frame is damaged");
}

}  // namespace

bool MovieOpen() {
    if (movie.decoder) return false;
    platform::Host& host = platform::GetHost();
    std::unique_ptr<platform::MovieDecoder> decoder = host.OpenMovie(host.GetFiles().Open(kMoviePath));
    if (!decoder) return Refuse("the movie is missing or cannot be decoded");
    if (decoder->Width() != kMovieRowLength || decoder->Height() > kMovieMaxRows)
        return Refuse("the movie has the wrong size");

    Texture* texture = GetGraphics().textureMgr.Create(kMovieRowLength, kMovieMaxRows, TextureFormat::X1R5G5B5);
    // `shownFrame` is back at -1, so frame 0 counts as new. The clock is read last, so the time
    // spent opening skips no frames.
    movie = {std::move(decoder), texture, platform::NowMs()};
    return true;
}

bool MovieUpdate() {
    if (!movie.decoder || !MovieDecodeFrame()) return true;
    // Without a free quad this frame is not drawn, but the movie goes on.
    if (QuadSlot* quad = GetGraphics().AllocQuad()) {
        *quad = {.vertices = kMovieQuad, .texture = movie.texture, .flags = QuadFlag::LinearFilter};
    }
    return false;
}

bool MovieClose() {
    if (!movie.decoder) return false;
    GetGraphics().textureMgr.Release(movie.texture);
    movie = {};
    return true;
}
