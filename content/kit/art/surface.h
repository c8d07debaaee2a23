// A canvas with real pixels, drawn by Cairo. A surface belongs to one thread; any number may be painted at once.
#pragma once

#include <string>

#include "content/kit/canvas.h"

using cairo_t = struct _cairo;

namespace content {

class Surface final : public Canvas {
public:
    // Starts transparent.
    Surface(int width, int height);
    ~Surface() override;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Flood(const Paint& paint) override;
    void Fill(const Path& path, const Paint& paint) override;
    void Stroke(const Path& path, const Paint& paint, float width, Joint joint = Joint::Round) override;
    void Draw(const Image& image, Box box) override;
    void Translate(Point offset) override;
    void Scale(float x, float y) override;
    void Rotate(float degrees) override;
    void Scoped(const Drawing& draw) override;
    void Clipped(const Path& path, const Drawing& draw) override;
    void Layer(const LayerStyle& style, const Drawing& draw) override;
    Path TextOutline(std::string_view text, Typeface typeface, float size, float tracking = 0) override;

    // Hard edges leave only the colours that were painted, which suits pictures that become palette indexes.
    void UseHardEdges();

    Image ToImage() const;

    // For what the wrapper lacks.
    cairo_t* Context() const { return cairo_; }

private:
    int width_;
    int height_;
    cairo_t* cairo_;
};

// Throws std::runtime_error when the file cannot be written.
void SavePng(const Image& image, const std::string& path);

}  // namespace content
