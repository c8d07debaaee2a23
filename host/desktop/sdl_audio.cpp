/*
 * Plays waves on mixer channels and one piece of music at a time, and names both by voices from a
 * single counter. PlayWave notes the voice against its channel, PlayStream in the stream; the
 * other calls look a voice up in both places. A voice whose channel has gone to a later wave is no
 * longer found, so stale voices do nothing. Close forgets the waves, and their numbers start from
 * 0 again.
 */
#include "host/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/trace.h"

namespace host {
namespace {

constexpr int kMixRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;

int MixerVolume(float volume) {
    // The mixer's scale ends at 128, so 0.5 becomes 64, and anything above 1 stays at 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// To the mixer's own format, by linear interpolation.
std::vector<int16_t> ToStereoAtMixRate(std::span<const int16_t> mono, int sampleRate) {
    // At 22050 Hz, 100 samples become 200 frames. Frame 3 stands at 66150, which is sample 1 with
    // 22050 left over, so it lies half-way between samples 1 and 2. Frame 199 falls after the last
    // sample, which then serves as both neighbours. An empty wave gives no frames, and the loop
    // does not run.
    const size_t frames = mono.size() * kMixRate / sampleRate;
    std::vector<int16_t> stereo(frames * kStereo);
    for (size_t frame = 0; frame < frames; ++frame) {
        const size_t position = frame * sampleRate;
        // Held in 64 bits because a difference of up to 65535 times a remainder of up to 44099 is
        // about 2.9 billion, too much for 32 signed bits.
        const int64_t before = mono[position / kMixRate];
        const int64_t after = mono[std::min(position / kMixRate + 1, mono.size() - 1)];
        const int64_t sample = before + (after - before) * static_cast<int64_t>(position % kMixRate) / kMixRate;
        std::fill_n(stereo.begin() + frame * kStereo, kStereo, static_cast<int16_t>(sample));
    }
    return stereo;
}

}  // namespace

// A wave is converted when it is first played; most never are.
struct SdlAudio::Wave {
    Mix_Chunk* Chunk() {
        if (chunk.abuf == nullptr) {
            samples = ToStereoAtMixRate(samples, sampleRate);
            // The leading 0 says that the mixer does not own the buffer. It lies in `samples`,
            // which must not change from here on.
            chunk = {0, reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(std::span(samples).size_bytes()),
                     MIX_MAX_VOLUME};
        }
        return &chunk;
    }

    std::vector<int16_t> samples;
    int sampleRate = 0;
    Mix_Chunk chunk{};
};

// The music's part of its wave bank, which the mixer's thread reads as a file of its own.
struct SdlAudio::Stream {
    explicit Stream(platform::StreamSource from) : source(std::move(from)) {
        // The callbacks are plain functions, so the object travels in the spare pointer. A Stream
        // must therefore stay at one address, which is why it is held by pointer.
        file.hidden.unknown.data1 = this;
        file.size = [](SDL_RWops* ops) { return Of(ops).Size(); };
        file.seek = [](SDL_RWops* ops, Sint64 offset, int whence) { return Of(ops).Seek(offset, whence); };
        file.read = [](SDL_RWops* ops, void* out, size_t size, size_t count) { return Of(ops).Read(out, size, count); };
        // Nothing to free: the SDL_RWops is a member and goes with the Stream.
        file.close = [](SDL_RWops*) { return 0; };
        // Loading already reads through the callbacks, so it comes after them. A failure leaves
        // `music` null, which PlayStream checks.
        music = Mix_LoadMUSType_RW(&file, MUS_OGG, SDL_FALSE);
    }

    // Freeing the music also halts it, and this happens while the members that it reads from still
    // exist.
    ~Stream() { Mix_FreeMusic(music); }

    static Stream& Of(SDL_RWops* ops) { return *static_cast<Stream*>(ops->hidden.unknown.data1); }
    Sint64 Size() const { return static_cast<Sint64>(source.size); }

    Sint64 Seek(Sint64 offset, int whence) {
        const Sint64 origin = whence == RW_SEEK_SET ? 0 : (whence == RW_SEEK_CUR ? position : Size());
        return position = std::clamp<Sint64>(origin + offset, 0, Size());
    }

    size_t Read(void* out, size_t size, size_t count) {
        // Only whole items are read: with 10 bytes left and items of 4, the count becomes 2. An
        // item size of 0 would otherwise divide by zero.
        count = size != 0 ? std::min<size_t>(count, (Size() - position) / size) : 0;
        // Positions count from the start of the music, so the offset of its part within the bank
        // is added here.
        if (!source.file->Read(source.offset + position, {static_cast<uint8_t*>(out), size * count})) return 0;
        position += static_cast<Sint64>(size * count);
        return count;
    }

    platform::StreamSource source;
    SDL_RWops file{};
    Sint64 position = 0;
    Mix_Music* music = nullptr;
    platform::Voice voice = 0;
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    SdlAudio::Close();
}

void SdlAudio::Open() {
    // The 0 allows no changes of format, so SDL converts for the device and the mixer keeps the
    // format that the waves are converted to.
    opened = Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (!opened) return CmnTrace("There is no sound device, so the game is silent: %s", Mix_GetError());
    Mix_AllocateChannels(kChannels);
}

void SdlAudio::Close() {
    // The music is freed while the mixer is still open. The waves go only after it has closed, as
    // channels may be playing from their buffers until then.
    stream.reset();
    if (opened) Mix_CloseAudio();
    opened = false;
    waves.clear();
    channelVoices = {};
}

int SdlAudio::AddWave(std::span<const int16_t> samples, int sampleRate) {
    waves.push_back(std::make_unique<Wave>(Wave{{samples.begin(), samples.end()}, sampleRate}));
    return static_cast<int>(waves.size()) - 1;
}

platform::Voice SdlAudio::PlayWave(std::string_view /*cue*/, int wave, float volume) {
    if (!opened) return 0;
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy, the wave that has played longest gives up its place.
    if (channel == kNoChannel) channel = Mix_GroupOldest(-1);
    if (channel == kNoChannel) return 0;
    // A channel keeps its volume from one wave to the next, so it is set before the new one
    // starts.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, waves[wave]->Chunk(), 0) == kNoChannel) return 0;
    return channelVoices[channel] = ++lastVoice;
}

platform::Voice SdlAudio::PlayStream(std::string_view cue, const platform::StreamSource& source, float volume) {
    if (!opened) return 0;
    // Dropped before the new one is made; assignment alone would load the new music while the old
    // was still playing.
    stream.reset();
    stream = std::make_unique<Stream>(source);
    Mix_VolumeMusic(MixerVolume(volume));
    if (stream->music == nullptr || Mix_PlayMusic(stream->music, source.loop ? -1 : 1) != 0) {
        CmnTrace("The music %.*s cannot be played: %s", static_cast<int>(cue.size()), cue.data(), Mix_GetError());
        stream.reset();
        return 0;
    }
    return stream->voice = ++lastVoice;
}

int SdlAudio::ChannelOf(platform::Voice voice) const {
    const auto* found = std::ranges::find(channelVoices, voice);
    // Channels that have played nothing hold 0, so without the first test voice 0 would match one
    // of them.
    return voice != 0 && found != channelVoices.end() ? static_cast<int>(found - channelVoices.begin()) : kNoChannel;
}

bool SdlAudio::IsStream(platform::Voice voice) const {
    return stream && stream->voice == voice;
}

bool SdlAudio::IsPlaying(platform::Voice voice) {
    if (IsStream(voice)) return Mix_PlayingMusic() != 0;
    return ChannelOf(voice) != kNoChannel && Mix_Playing(ChannelOf(voice)) != 0;
}

void SdlAudio::SetVolume(platform::Voice voice, float volume) {
    if (IsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (ChannelOf(voice) != kNoChannel) Mix_Volume(ChannelOf(voice), MixerVolume(volume));
}

void SdlAudio::Stop(platform::Voice voice) {
    if (IsStream(voice)) stream.reset();
    // The voice stays noted against the channel; IsPlaying answers false because the mixer reports
    // the channel as idle.
    if (ChannelOf(voice) != kNoChannel) Mix_HaltChannel(ChannelOf(voice));
}

}  // namespace host
