/*
 * Draws labelled pictures in rows on one sheet, 1600 pixels wide. PlanRows only measures, so
 * DrawContactSheet can try one scale after another before it paints the last layout.
 */
#include "tools/assets/contact_sheet.h"

#include <algorithm>

#include "content/kit/art/surface.h"

namespace assets {
namespace {

using content::Box;

constexpr int kSheetWidth = 1600;
constexpr int kTallestSheet = 1600;
constexpr float kSmallestScale = 0.2f;
constexpr int kGap = 6;
constexpr int kLabelHeight = 12;
constexpr int kNarrowestColumn = 64;
constexpr content::Color kBackground = content::Rgb(0x4C5460);
constexpr content::Color kBacking = content::Rgb(0x5A6472);

struct SheetPlan {
    std::vector<Box> boxes;
    int height = 0;
};

SheetPlan PlanRows(std::span<const Output::Sample> samples, float scale) {
    SheetPlan plan;
    int x = kGap;
    int y = kGap;
    for (const Output::Sample& sample : samples) {
        const int width = static_cast<int>(sample.image.width * scale);
        const int height = static_cast<int>(sample.image.height * scale);
        if (x + width > kSheetWidth) {
            x = kGap;
            // plan.height already includes the gap under the lowest picture so far, so the next
            // row can start right there.
            y = plan.height;
        }
        plan.boxes.emplace_back(x, y + kLabelHeight, width, height);
        plan.height = std::max(plan.height, y + kLabelHeight + height + kGap);
        x += std::max(width, kNarrowestColumn) + kGap;
    }
    return plan;
}

}  // namespace

content::Image DrawContactSheet(std::span<const Output::Sample> samples) {
    float scale = 1;
    for (const Output::Sample& sample : samples) {
        // The widest picture must fit between the two side gaps, since PlanRows does not check a
        // picture again after starting a row for it. The 1 avoids a division by zero for an empty
        // image.
        scale = std::min(scale, (kSheetWidth - 2.0f * kGap) / std::max(sample.image.width, 1));
    }
    // The scale falls by a tenth of itself until the sheet fits or the scale is no longer above
    // 0.2. From 1 that takes at most 16 steps, to about 0.185, and the sheet may still be taller
    // than the limit.
    while (scale > kSmallestScale && PlanRows(samples, scale).height > kTallestSheet) {
        scale *= 0.9f;
    }
    const SheetPlan plan = PlanRows(samples, scale);

    content::Surface sheet(kSheetWidth, plan.height);
    sheet.Flood(kBackground);
    for (size_t i = 0; i < samples.size(); ++i) {
        const Box box = plan.boxes[i];
        sheet.Fill(Rectangle(box), kBacking);
        sheet.Draw(samples[i].image, box);
        sheet.Fill(sheet.TextOutline(samples[i].label, content::Typeface::Text, 9).Moved({box.x, box.y - 3}),
                   content::kPaper);
    }
    return sheet.ToImage();
}

}  // namespace assets
