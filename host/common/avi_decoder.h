// Movies: AVI files whose video is Motion JPEG.
#pragma once

#include <memory>

#include "platform/files.h"
#include "platform/movie_decoder.h"

namespace host {

// Null when the file is not such a movie.
std::unique_ptr<platform::MovieDecoder> OpenAviMovie(std::unique_ptr<platform::File> file);

}  // namespace host
