// The loading screen's last phase: the stage's number, picture and name.
#include "battle/loading/loading_layout.h"
#include "battle/loading/loading_pieces.h"
#include "gfx/motion.h"

namespace loading {
namespace {

using Item = TrackTemplate::Item;

// Elements that come in along one path: that of the first item, from which the others keep their distance.
template <size_t Items, size_t Keys>
class Procession {
public:
    // Fills `paths` and `alphas` from the shared path and the fades. Each item owns two fade keys,
    // so item n takes fades 2n and 2n + 1. With the offset of 720, a key at tick 732 ends up at
    // 12, to match the time that Show is given.
    Procession(const Item (&items)[Items], const PairKey (&path)[Keys], const ValueKey (&fades)[Items * 2]) {
        const TrackTemplate::Track tracks[] = {TrackTemplate::SharedPath{path, paths},
                                               TrackTemplate::PerItem<ValueKey>{fades, alphas}};
        BuildLayout({.frameOffset = kPanelStart, .items = items, .tracks = tracks});
    }

    // Cuts the item's own keys out of the two arrays. In a procession with two path keys, item 2
    // uses path keys 4 and 5 and alpha keys 4 and 5. Placing comes last, once position and alpha
    // are set.
    void Show(LayoutElement& element, size_t item, int time, int variant = 0) const {
        AnimPosition(std::span(paths).subspan(item * Keys, Keys), element.Show(variant), time);
        AnimAlpha(std::span(alphas).subspan(item * 2, 2), element, time);
        PlaceLayoutElement(element);
    }

private:
    std::array<PairKey, Items * Keys> paths;
    std::array<ValueKey, Items * 2> alphas;
};

// The processions' keys count the ticks of the whole screen, and a procession takes kPanelStart off them; the
// streaks' keys count from the panel's start.
constexpr Item kAlone[] = {{.isReference = true}};

// Covers 56 of its 60 pixels in the first 12 ticks, then eases into place.
constexpr PairKey kFramePath[] = {{720, 320, 290}, {726, 320, 250}, {732, 320, 234}, {738, 320, 231}, {744, 320, 230}};
constexpr ValueKey kFrameFade[] = {{720, 0}, {734, 100}};

// After the fast entry the name keeps creeping, 10 pixels from tick 754 to 839, the last tick
// before the screen's end.
constexpr PairKey kNamePath[] = {{738, 720, 404}, {744, 400, 404}, {748, 338, 404}, {754, 326, 404}, {839, 316, 404}};
constexpr ValueKey kNameFade[] = {{738, 0}, {746, 100}};

// These number the rows of kViewItems and the pairs of kViewFades, so all three must keep the same
// order.
enum ViewItem { kViewItem, kNumberItem, kFinalItem, kWordItem };
// The number and words sit above the picture: when the path ends at y 230, the number rests at 230
// - 168 = 62, level with the upper streaks.
constexpr Item kViewItems[] = {{.isReference = true}, {.x = 92, .y = -168}, {.y = -168}, {.x = -30, .y = -165}};
constexpr PairKey kViewPath[] = {{732, 320, 234}, {744, 320, 230}};
constexpr ValueKey kViewFades[] = {{732, 0}, {748, 100}, {746, 0}, {752, 100},
                                   {738, 0}, {748, 100}, {738, 0}, {748, 100}};

constexpr Motion RunningGlint(int16_t from, int16_t to, int16_t y) {
    return {.position = {{14, from, y}, {30, 320, y}, {60, to, y}},
            .scale = {EvenScale(14, 40), EvenScale(26, 130), EvenScale(40, 100), EvenScale(60, 30)},
            .alpha = {{14, 0}, {26, 100}, {60, 0}}};
}
// Unlike the glint it does not fade out: alpha is still 50 at tick 119, so the streak stays behind
// the panel.
constexpr Motion SettlingStreak(int16_t from, int16_t y) {
    return {.position = {{10, from, y}, {34, 320, y}},
            .scale = {{10, 30, 160}, {34, 130, 120}, {119, 120, 80}},
            .alpha = {{10, 0}, {24, 100}, {60, 60}, {119, 50}}};
}
// The upper pair enters from the left and the lower pair from the right. The index is also the
// element of kPanelStreakRun.
constexpr Motion kStreakMotions[] = {RunningGlint(20, 640, 62), SettlingStreak(0, 62), RunningGlint(620, 0, 404),
                                     SettlingStreak(640, 404)};

void DrawView(StageId background, int label, int time) {
    const Procession view(kViewItems, kViewPath, kViewFades);
    // Which elements appear depends on the label and background, so those of an earlier call must
    // be hidden first.
    kStageViewRun.HideAll();
    // The label doubles as the variant that picks the number's picture. kVersusLabel matches
    // neither branch, so a versus battle shows no number or words.
    if (label >= 0) {
        view.Show(kStageViewRun[kStageNumber], kNumberItem, time, label);
        view.Show(kStageViewRun[kStageWord], kWordItem, time);
    } else if (label == kFinalStageLabel) {
        view.Show(kStageViewRun[kFinalStageWords], kFinalItem, time);
    }
    // An entry of 0 would name the stage number's element, so anything below kFirstView is taken
    // as no picture.
    if (kPictureOf[background] >= kFirstView) view.Show(kStageViewRun[kPictureOf[background]], kViewItem, time);
    kStageViewRun.Draw();
}

}  // namespace

void DrawStagePanel(StageId background, int label, int time) {
    for (int i = 0; i < std::ssize(kStreakMotions); ++i) {
        AnimateCentered(kPanelStreakRun[i].Show(), kStreakMotions[i], time);
    }
    kPanelStreakRun.DrawFiltered();

    Procession(kAlone, kFramePath, kFrameFade).Show(kPanelFrameRun[0], 0, time);
    kPanelFrameRun.Draw();

    // Guards both lookup tables, here and in DrawView. The streaks and frame are already drawn by
    // then, so an unknown background still gets an empty panel.
    if (background < 0 || background >= std::ssize(kNameOf)) return;
    kStageNameRun.HideAll();
    Procession(kAlone, kNamePath, kNameFade).Show(kStageNameRun[kNameOf[background]], 0, time);
    kStageNameRun.Draw();
    DrawView(background, label, time);
}

}  // namespace loading
