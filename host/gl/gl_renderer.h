// Draws the game's frames with OpenGL 3.3 into a 16-bit back buffer. Both hosts use it, from one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"

struct SDL_Window;

namespace host {

// Asks SDL for the kind of context that the renderer needs; before the window is made.
void RequestGlAttributes();

class GlRenderer {
public:
    // Makes a context in the window and binds it to the calling thread. Null, with the reason, when that fails.
    static std::unique_ptr<GlRenderer> Create(SDL_Window* window, int width, int height, std::string& error);
    ~GlRenderer();

    void Draw(const platform::Frame& frame);

    // Scales the back buffer into the window, at 4:3 between black bars, and swaps.
    void ShowInWindow(int windowWidth, int windowHeight);

    // Waits until everything asked for has been drawn.
    void Finish();

    // The back buffer's RGB565 pixels, top row first.
    std::vector<uint16_t> ReadPixels();

    // How many textures have a copy on the device.
    size_t ResidentTextureCount() const { return textures.size(); }

    // How many destroyed textures still wait for their device copy to go.
    static size_t RetiredTextureCount();

private:
    struct ResidentTexture {
        unsigned name = 0;
        uint32_t revision = 0;
        uint64_t lastUsedFrame = 0;
    };

    GlRenderer(SDL_Window* window, void* context, int width, int height);

    bool CreateProgram();
    bool CreateBackBuffer();
    void CreateVertexArrays();
    void BindTexture(const platform::Texture* texture);
    void ApplyState(const platform::DrawState& state);
    void DrawQuads(const platform::DrawCommand& command);
    void DrawStrip(const platform::DrawCommand& command, const platform::Matrix& transform);
    void DropRetiredTextures();
    void EvictIdleTextures();

    SDL_Window* window;
    void* context;
    int width;
    int height;

    unsigned framebuffer = 0;
    unsigned whiteTexture = 0;
    unsigned samplers[2][2] = {};  // By filter, then by addressing.
    unsigned quadArray = 0;
    unsigned quadBuffer = 0;
    unsigned stripArray = 0;
    unsigned stripBuffer = 0;
    int transformUniform = 0;
    int colorOnlyUniform = 0;

    uint64_t frameNumber = 0;
    std::unordered_map<uint32_t, ResidentTexture> textures;  // By the texture's id.
    std::vector<uint32_t> retiring;
};

}  // namespace host
