// The attract movie, turned a quarter as gfx/movie.h describes.
#include <algorithm>
#include <cmath>

#include "content/kit/art/surface.h"
#include "content/movie/attract_movie.h"
#include "gfx/movie.h"
#include "gfx/renderer.h"
#include "tools/assets/jobs/jobs.h"
#include "tools/assets/media/avi.h"

namespace assets {
namespace {

using content::Image;
using content::movie::Shot;

constexpr VideoFormat kFormat = {kMovieRowLength, kScreenWidth, kMovieFrameMs};
constexpr float kFrameSeconds = kMovieFrameMs / 1000.0f;
constexpr int kFramesPerSample = 9;

// The unseen end of each row repeats the screen's top edge, so that no other colour bleeds into it.
Image Turned(const Image& screen) {
    Image turned(kFormat.width, kFormat.height);
    for (int row = 0; row < turned.height; ++row) {
        // Row 0 is the screen's right edge and column 0 its bottom row. From column kScreenHeight
        // on the source row would be negative, and the max holds it at 0.
        for (int column = 0; column < turned.width; ++column)
            turned.At(column, row) = screen.At(kScreenWidth - 1 - row, std::max(kScreenHeight - 1 - column, 0));
    }
    return turned;
}

void BuildMovie(Output& output) {
    const std::vector<Shot> shots = content::movie::AttractShots();
    const float beatsPerFrame = kFrameSeconds / content::movie::SecondsPerBeat();
    // Rounds up to the first frame that starts on or after a beat. At 0.04 beats per frame, a cut
    // on beat 1.3 gives 32.5, so the shot starts at frame 33.
    const auto firstFrameFrom = [=](float beat) { return static_cast<int>(std::ceil(beat / beatsPerFrame)); };
    // Holds one entry more than there are shots, so that shot i runs from cuts[i] to cuts[i + 1].
    // Shots of 4 and 8 beats give 0, 4, 12.
    std::vector<float> cuts = {0};
    for (const Shot& shot : shots)
        cuts.push_back(cuts.back() + shot.beats);

    // Sized in advance so that shots painted in parallel write to separate slots. Neighbouring
    // shots round the same cut in the same way, which leaves no frame out and paints none twice.
    std::vector<Bytes> frames(firstFrameFrom(cuts.back()));
    ParallelFor(static_cast<int>(shots.size()), [&](int shot) {
        const content::movie::FramePainter paint = shots[shot].prepare();
        content::Surface screen(kScreenWidth, kScreenHeight);
        for (int frame = firstFrameFrom(cuts[shot]); frame < firstFrameFrom(cuts[shot + 1]); ++frame) {
            // Rounding in the floats can put a shot's first frame a hair before its cut, so the
            // time within the shot is held at 0 or more.
            paint(screen, std::max(static_cast<float>(frame) * beatsPerFrame - cuts[shot], 0.0f));
            const Image picture = screen.ToImage();
            frames[frame] = EncodeJpeg(Turned(picture));
            // Samples show the upright picture, not the turned one that is encoded.
            if (frame % kFramesPerSample == 0) output.AddSample("frame " + std::to_string(frame), picture);
        }
    });
    output.Write("Movie/QV1.avi", EncodeAvi(kFormat, frames));
}

}  // namespace

void AddMovieJob(JobList& jobs) {
    jobs.push_back(
        {"movie/attract",
         {"tools/assets/jobs/movie_job.cpp", "tools/assets/media", "content/movie", "content/fighters", "content/kit",
          "content/screens/logo", "content/audio/music/screen_scores.cpp", "source/gfx/movie.h"},
         BuildMovie});
}

}  // namespace assets
