/*
 * Frames are drawn into an offscreen framebuffer whose rows run from the top down, so ReadPixels
 * gets them in order and ShowInWindow turns them upright while scaling. Draw walks the frame's
 * commands, setting the state of each before its quads or strip, and copies a texture to the
 * device when it is first drawn or has changed. Destroyed textures reach the drawing thread
 * through a locked list shared by the whole process, since OpenGL calls belong to the thread that
 * has the context. Draw empties that list after the commands, then drops the copies that have lain
 * idle too long.
 */
#include "host/gl/gl_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <unordered_set>
#include <utility>

using namespace platform;

namespace host {
namespace {

// WriteMask stores this value and the two mask tests compare with it for equality, so it must
// differ from the zero that a stencil clear leaves.
constexpr int kStencilMaskValue = 128;
constexpr int kMaxQuads = 16384;  // As many as 16-bit indexes reach.
constexpr int kIndexesPerQuad = 6;
constexpr int kCornersPerQuad = 4;

// The main copy of a texture stays, so the device's copy of one that has not been drawn for five seconds can go: a
// fighter's two banks hold some 350 pages each, of which a round draws only a few at a time.
constexpr uint64_t kIdleFramesBeforeEviction = 300;

// The values are the attribute locations 0, 1 and 2 that the vertex shader declares, so the two
// must change together.
enum Attribute { kPosition, kColor, kTexCoord };

// The ids of textures destroyed since the last frame was drawn, told on whichever thread destroyed them. Only a texture
// with a device copy is listed, so the list stays short however long the game runs without drawing.
struct RetiredTextures {
    // Guards both collections, which the drawing thread shares with whichever threads destroy
    // textures.
    std::mutex lock;
    std::unordered_set<uint32_t> onDevice;
    std::vector<uint32_t> ids;
};

RetiredTextures& Retired() {
    static RetiredTextures retired;
    return retired;
}

// Moves the id from one collection to the other, so an id is listed once at most and a texture
// that was never drawn is passed over. The device copy itself has to wait for the drawing thread.
void OnTextureRetired(uint32_t id) {
    RetiredTextures& retired = Retired();
    const std::scoped_lock hold(retired.lock);
    if (retired.onDevice.erase(id) > 0) retired.ids.push_back(id);
}

void SetOnDevice(uint32_t id, bool onDevice) {
    RetiredTextures& retired = Retired();
    const std::scoped_lock hold(retired.lock);
    if (onDevice) {
        retired.onDevice.insert(id);
    } else {
        retired.onDevice.erase(id);
    }
}

// The back buffer is drawn upside down, which puts its top row first and makes OpenGL fill top and left edges.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texCoord;
uniform mat4 transform;
uniform vec2 halfPixel;
out vec4 tint;
out vec2 uv;
void main() {
    vec4 clip = transform * vec4(position, 1.0);
    gl_Position = vec4(vec2(clip.x, -clip.y) + halfPixel * clip.w, 2.0 * clip.z - clip.w, clip.w);
    tint = color;
    uv = texCoord;
})";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
uniform vec4 leastTexel;
in vec4 tint;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = max(texture(picture, uv), leastTexel) * tint;
})";

// A deleted shader lives on while it is attached to a program. Compile errors are not looked at
// here; they make the link fail, which CreateProgram checks.
void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The array remembers the buffer its attributes were described from, so a draw need only bind the
// array. Both stay bound on return, and CreateVertexArrays relies on that.
template <typename Vertex>
void CreateVertexArray(GLuint& array, GLuint& buffer) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](Attribute attribute, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // The comparison is the "normalized" argument: colour bytes from 0 to 255 become 0.0 to
        // 1.0, while floats pass unchanged.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    describe(kPosition, 3, GL_FLOAT, offsetof(Vertex, x));
    // GL_BGRA in place of a count makes the first byte blue and the last alpha, which is
    // 0xAARRGGBB as a little-endian word.
    describe(kColor, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
}

GLuint CreateTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is ever uploaded. Without this limit a mipmapping filter, which is OpenGL's
    // default, would find the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return name;
}

void UploadOneTexel(uint32_t rgba) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8, &rgba);
}

// Replaces the contents of whichever texture is bound, so BindTexture binds first.
void Upload(const Texture& texture) {
    const std::span<const uint8_t> bytes = texture.Bytes();
    const auto upload = [&](GLint stored, GLenum type) {
        glTexImage2D(GL_TEXTURE_2D, 0, stored, texture.Width(), texture.Height(), 0, GL_BGRA, type, bytes.data());
    };
    // A texture that was never written shows nothing.
    if (bytes.empty()) return UploadOneTexel(0);
    switch (texture.Format()) {
        case TextureFormat::A1R5G5B5: return upload(GL_RGB5_A1, GL_UNSIGNED_SHORT_1_5_5_5_REV);
        // The stored format has no alpha, so the unused top bit is dropped and the texture reads
        // as opaque.
        case TextureFormat::X1R5G5B5: return upload(GL_RGB5, GL_UNSIGNED_SHORT_1_5_5_5_REV);
        case TextureFormat::A4R4G4B4: return upload(GL_RGBA4, GL_UNSIGNED_SHORT_4_4_4_4_REV);
        case TextureFormat::Dxt1:
            return glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, texture.Width(),
                                          texture.Height(), 0, static_cast<GLsizei>(bytes.size()), bytes.data());
    }
}

// Additive adds the source, weighted by its alpha, to what is there. Multiply scales what is there
// by the source colour, so white leaves it unchanged and source alpha does not affect the colour.
void ApplyBlend(Blend blend) {
    switch (blend) {
        case Blend::Alpha: return glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        case Blend::Multiply: return glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    }
}

// The depth test is never enabled, so passing the stencil test alone decides the last operation.
// The two testing modes keep the mask as it is, so several commands can use the same one.
void ApplyStencil(Stencil stencil) {
    const auto enable = [](GLenum test, GLenum onPass) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(test, kStencilMaskValue, UINT8_MAX);
        glStencilOp(GL_KEEP, GL_KEEP, onPass);
    };
    switch (stencil) {
        case Stencil::Off: return glDisable(GL_STENCIL_TEST);
        case Stencil::WriteMask: return enable(GL_ALWAYS, GL_REPLACE);
        case Stencil::InsideMask: return enable(GL_EQUAL, GL_KEEP);
        case Stencil::OutsideMask: return enable(GL_NOTEQUAL, GL_KEEP);
    }
}

}  // namespace

void RequestGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window's own buffer only receives the finished picture; depth and stencil belong to the
    // offscreen framebuffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(SDL_Window* window, int width, int height, std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here the renderer owns the context, so either failure below also deletes it and takes
    // the retire listener away.
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window, context, width, height));
    if (!renderer->CreateProgram() || !renderer->CreateBackBuffer()) {
        error = "the driver refused the shaders or the 16-bit back buffer";
        return nullptr;
    }
    renderer->CreateVertexArrays();

    // The clock paces the game, so a monitor of another rate must not.
    SDL_GL_SetSwapInterval(0);
    glEnable(GL_BLEND);
    // By default counter-clockwise faces are kept. The shader's vertical flip reverses the
    // winding, so the triangles that survive are those that run clockwise in the upright picture.
    glEnable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Rows of 16-bit texels are packed without gaps. With the default alignment of 4, a row three
    // texels wide would be read as 8 bytes instead of 6, and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(uint16_t));
    return renderer;
}

GlRenderer::GlRenderer(SDL_Window* window, void* context, int width, int height)
    : window(window), context(context), width(width), height(height) {
    Texture::SetRetireListener(OnTextureRetired);
}

GlRenderer::~GlRenderer() {
    Texture::SetRetireListener(nullptr);
    RetiredTextures& retired = Retired();
    const std::scoped_lock hold(retired.lock);
    // The device copies go with the context, so the ids still listed have nothing left to delete
    // and must not reach a later renderer.
    retired.onDevice.clear();
    retired.ids.clear();
    SDL_GL_DeleteContext(context);
}

size_t GlRenderer::RetiredTextureCount() {
    RetiredTextures& retired = Retired();
    const std::scoped_lock hold(retired.lock);
    return retired.ids.size();
}

bool GlRenderer::CreateProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) return false;

    // Uniforms are set on the program in use, so this comes before them. No other program is ever
    // used, so Draw need not select it again.
    glUseProgram(program);
    transformUniform = glGetUniformLocation(program, "transform");
    colorOnlyUniform = glGetUniformLocation(program, "leastTexel");
    // The game's pixel centres lie on whole coordinates, OpenGL's half a pixel further on.
    glUniform2f(glGetUniformLocation(program, "halfPixel"), 1.0f / width, 1.0f / height);

    whiteTexture = CreateTexture();
    // Untextured draws bind this white texel; multiplying by it leaves the vertex colour as it is.
    UploadOneTexel(UINT32_MAX);
    // A sampler object overrides the texture's own filter and wrap settings, so the same texture
    // can be drawn in any of the four ways without being changed.
    for (const bool linear : {false, true}) {
        for (const bool clamp : {false, true}) {
            GLuint& sampler = samplers[linear][clamp];
            glGenSamplers(1, &sampler);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glSamplerParameteri(sampler, filter, linear ? GL_LINEAR : GL_NEAREST);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        }
    }
    return true;
}

bool GlRenderer::CreateBackBuffer() {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [this](GLenum attachment, GLenum format) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(GL_COLOR_ATTACHMENT0, GL_RGB565);
    attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    // OpenGL 3.3 does not itself require GL_RGB565. A driver that refuses it leaves the attachment
    // without storage, and this check turns that into a failed Create.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    // New storage has undefined contents, and Draw clears the stencil only when a command asks for
    // it.
    glClear(GL_STENCIL_BUFFER_BIT);
    return true;
}

void GlRenderer::CreateVertexArrays() {
    CreateVertexArray<WorldVertex>(stripArray, stripBuffer);
    CreateVertexArray<ScreenVertex>(quadArray, quadBuffer);

    std::vector<uint16_t> indexes;
    // Quad 1 gets the indexes 4, 5, 6, 6, 5, 7. The last corner of the last quad is 16383 * 4 + 3
    // = 65535, the largest index a uint16_t holds.
    for (int quad = 0; quad < kMaxQuads; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indexes.push_back(quad * kCornersPerQuad + corner);
    }
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    // The index binding is recorded in the bound vertex array, which is still quadArray. Were the
    // strips' array made last, DrawQuads would have no indexes.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indexes).size_bytes(), indexes.data(), GL_STATIC_DRAW);
}

void GlRenderer::Draw(const Frame& frame) {
    // Counted before any texture is bound, so that BindTexture stamps this frame's number.
    ++frameNumber;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    // All quads of the frame go up at once and commands pick their range by firstQuad; a strip is
    // uploaded by its own command.
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, frame.quadVertices.size_bytes(), frame.quadVertices.data(), GL_STREAM_DRAW);

    for (const DrawCommand& command : frame.commands) {
        ApplyState(command.state);
        command.quadCount > 0 ? DrawQuads(command) : DrawStrip(command, frame.transform);
        // Until a command asks for this, a mask stays for the commands that follow, even into the
        // next frame.
        if (command.clearStencilAfter) glClear(GL_STENCIL_BUFFER_BIT);
    }
    DropRetiredTextures();
    EvictIdleTextures();
}

void GlRenderer::BindTexture(const Texture* texture) {
    if (texture == nullptr) return glBindTexture(GL_TEXTURE_2D, whiteTexture);
    const auto [place, isNew] = textures.try_emplace(texture->Id());
    ResidentTexture& resident = place->second;
    if (isNew) {
        resident.name = CreateTexture();
        // Without this entry, the texture's destruction would go unlisted and its copy would stay
        // until it counted as idle.
        SetOnDevice(texture->Id(), true);
    }
    glBindTexture(GL_TEXTURE_2D, resident.name);
    // A new entry's revision is 0, which could match the texture's own, so being new forces the
    // upload by itself.
    if (isNew || resident.revision != texture->Revision()) Upload(*texture);
    resident.revision = texture->Revision();
    resident.lastUsedFrame = frameNumber;
}

void GlRenderer::ApplyState(const DrawState& state) {
    BindTexture(state.texture);
    // Unit 0 is where the fragment shader's picture uniform points by default.
    glBindSampler(0, samplers[state.linearFilter][state.clampEdges]);
    // With a least texel of (1, 1, 1, 0), a texel of (0.2, 0.5, 0.1, 0.6) becomes (1, 1, 1, 0.6):
    // the colour comes from the vertex alone, while the texture's alpha still cuts the shape.
    const float least = state.vertexColorOnly ? 1 : 0;
    glUniform4f(colorOnlyUniform, least, least, least, 0);
    ApplyBlend(state.blend);
    ApplyStencil(state.stencil);
}

void GlRenderer::DrawQuads(const DrawCommand& command) {
    // Written column by column. At a width of 640, x = 0 maps to -1 and x = 640 to 1. The vertex's
    // z is ignored and replaced by 0.5.
    const Matrix fromScreen = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, 0, 0, -1, 1, 0.5f, 1};
    glUniformMatrix4fv(transformUniform, 1, GL_FALSE, fromScreen.data());
    glBindVertexArray(quadArray);
    // The base vertex is added after the 16-bit index is read, so firstQuad may lie beyond their
    // reach: 20000 adds 80000 to each. Quads past kMaxQuads in one command are left out.
    glDrawElementsBaseVertex(GL_TRIANGLES, std::min(command.quadCount, kMaxQuads) * kIndexesPerQuad, GL_UNSIGNED_SHORT,
                             nullptr, command.firstQuad * kCornersPerQuad);
}

void GlRenderer::DrawStrip(const DrawCommand& command, const Matrix& transform) {
    glUniformMatrix4fv(transformUniform, 1, GL_FALSE, transform.data());
    glBindVertexArray(stripArray);
    // The vertex array does not restore this binding, and without it the upload would overwrite
    // the frame's quads.
    glBindBuffer(GL_ARRAY_BUFFER, stripBuffer);
    glBufferData(GL_ARRAY_BUFFER, command.strip.size_bytes(), command.strip.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(command.strip.size()));
}

// A screen's pictures go as soon as it lets them go, so the next screen's do not come on top of them.
void GlRenderer::DropRetiredTextures() {
    {
        RetiredTextures& retired = Retired();
        const std::scoped_lock hold(retired.lock);
        // The lock is held only for the swap, so threads destroying textures do not wait for the
        // driver. It hands over an empty list because the last call cleared it.
        std::swap(retiring, retired.ids);
    }
    for (const uint32_t id : retiring) {
        const auto found = textures.find(id);
        // A texture destroyed while EvictIdleTextures is dropping its copy can be listed after its
        // entry has gone.
        if (found == textures.end()) continue;
        glDeleteTextures(1, &found->second.name);
        textures.erase(found);
    }
    retiring.clear();
}

void GlRenderer::EvictIdleTextures() {
    std::erase_if(textures, [this](const auto& entry) {
        // A copy last used in frame 100 goes in frame 401. The texture itself lives on, and
        // BindTexture uploads it again if it returns.
        const bool idle = frameNumber - entry.second.lastUsedFrame > kIdleFramesBeforeEviction;
        if (!idle) return false;
        glDeleteTextures(1, &entry.second.name);
        SetOnDevice(entry.first, false);
        return true;
    });
}

void GlRenderer::ShowInWindow(int windowWidth, int windowHeight) {
    // A 1920x1080 window gives 1440x1080 with 240 pixels free on each side; a 1000x1000 one gives
    // 1000x750 with bars of 125 above and below.
    const int shownWidth = std::min(windowWidth, windowHeight * 4 / 3);
    const int shownHeight = shownWidth * 3 / 4;
    const int left = (windowWidth - shownWidth) / 2;
    const int bottom = (windowHeight - shownHeight) / 2;
    // Nearest sampling keeps pixels sharp when each covers a whole number of window pixels. At
    // other scales it would make them uneven, so those are smoothed.
    const bool wholeMultiple = shownWidth % width == 0;

    // Only the drawing side is changed. Reading stays on the offscreen framebuffer, which the blit
    // and ReadPixels both need.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width, height, left, bottom + shownHeight, left + shownWidth, bottom, GL_COLOR_BUFFER_BIT,
                      wholeMultiple ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window);
}

void GlRenderer::Finish() {
    glFinish();
}

std::vector<uint16_t> GlRenderer::ReadPixels() {
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels.data());
    return pixels;
}

}  // namespace host
