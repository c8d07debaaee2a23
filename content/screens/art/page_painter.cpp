/*
 * Turns one picture of a series into an image, by running the series' painter on a surface of the
 * series' size. The painter draws straight on that surface and reaches fighters and stage views
 * through a gallery bound to the same surface, so both kinds of drawing stack in the order of its
 * calls. The finish decides whether a flood of black or white goes down first.
 */
#include "content/screens/art/page_painter.h"

#include "content/fighters/art/portraits.h"
#include "content/kit/art/surface.h"
#include "content/stages/stage_view_art.h"

namespace content {
namespace {

class SurfaceGallery final : public Gallery {
public:
    explicit SurfaceGallery(Surface& surface) : surface_(surface) {}

    void Figure(int chara, FigurePose pose, Point feet, float scale) override {
        PaintFigure(surface_.Context(), chara, pose, feet.x, feet.y, scale);
    }
    void Bust(int chara, Box box, FigurePose pose) override {
        PaintBust(surface_.Context(), chara, FrameOf(box), pose);
    }
    void TallBust(int chara, Box box) override {
        PortraitFrame frame = FrameOf(box);
        // The headroom is the whole distance from y 0 down to the box, so a box at y 40 gets 40.
        frame.headroom = box.y;
        PaintBust(surface_.Context(), chara, frame, FigurePose::Stance);
    }
    void Face(int chara, Box box, int color) override { PaintFace(surface_.Context(), chara, FrameOf(box), color); }
    void Crest(int chara, Point center, float radius) override {
        PaintCrest(surface_.Context(), chara, center.x, center.y, radius);
    }
    void StageView(int stage, Box box) override {
        // PaintStageView is handed the whole surface, so this clip is what keeps its paint inside
        // the box.
        surface_.Clipped(Rectangle(box), [&] { PaintStageView(surface_, stage, box); });
    }

private:
    static PortraitFrame FrameOf(Box box) { return {box.x, box.y, box.width, box.height}; }

    Surface& surface_;
};

}  // namespace

Image PaintPicture(const PictureSeries& series, int index) {
    Surface surface(series.size.width, series.size.height);
    SurfaceGallery gallery(surface);
    // Black adds nothing and white multiplies by one, so they stand in for the alpha that the page cannot hold.
    if (series.finish != Finish::Cutout) surface.Flood(series.finish == Finish::Light ? kBlack : kWhite);
    surface.Layer({}, [&] { series.painter(surface, gallery, index); });
    return surface.ToImage();
}

}  // namespace content
