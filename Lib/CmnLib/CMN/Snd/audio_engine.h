// The audio engine: categories with volumes, and the cue instances playing in them. Callers take turns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace cmn::snd {

// One playing of a cue; 0 is none.
using CueInstance = platform::Voice;

class AudioEngine;

// A handle on one category. What is done to a category is done to those below it too.
class AudioCategory {
public:
    AudioCategory(AudioEngine& engine, int index) : engine(&engine), index(index) {}

    void SetVolume(float volume) const;
    void Stop() const;

private:
    AudioEngine* engine;
    int index;
};

class AudioEngine {
public:
    // False, after a line that names the file, when the settings cannot be used.
    bool Initialize(std::string_view settingsFile);
    void Shutdown();

    // Forgets the instances that have ended; once a frame.
    void DoWork();

    // An unknown name is asserted, and gives a handle that does nothing.
    AudioCategory GetCategory(std::string_view name);
    int CategoryCount() const { return static_cast<int>(categories.size()); }

    bool IsPlaying(CueInstance instance) const;
    void Stop(CueInstance instance);

private:
    friend class AudioCategory;
    friend class SoundBank;

    struct Category {
        std::string name;
        int parent = 0;
        float volume = 1;
    };

    struct Playing {
        CueInstance instance = 0;
        int category = 0;
        float volume = 1;
    };

    bool IsWithin(int category, int ancestor) const;
    float MixedVolume(int category, float cueVolume) const;
    void Track(const Playing& started);

    std::vector<Category> categories;
    std::vector<Playing> playing;
};

// A whole file, or nothing after a line that names it.
std::vector<uint8_t> ReadSoundFile(std::string_view path);

// Writes the line that names a file which could be read, but not understood. Answers false.
bool RefuseSoundFile(std::string_view path);

}  // namespace cmn::snd
