/*
 * Runs close-ups of a fighter through four phases: wait, zoom in, hold and return. Starting one
 * arms that side's record and saves the followed goal, and the update functions then advance it a
 * frame at a time, stepping the camera themselves while zooming in. Once the return has begun they
 * answer false, and the view has to be stepped by the ordinary following until SettleCloseUps
 * finds it at rest and releases the record. Focuses and zooms of both sides share one saved view
 * and the one camera.
 */
#include "battle/camera/close_up.h"

#include <algorithm>
#include <array>

#include "act/units.h"
#include "battle/camera/camera.h"
#include "battle/camera/camera_motion.h"
#include "battle/stage/bg_disp.h"
#include "fighter/fighter.h"

namespace {

constexpr int kZoomInFrames = 6;
constexpr int kReturnFrames = 9;
constexpr int kFocusWaitFrames = 6;
constexpr int kFocusHoldFrames = 12;
constexpr int kZoomEndLead = 11;  // a zoom starts to return this many frames before its end
constexpr int kFullLevel = 255;

constexpr auto kSpecialZoomRows = std::to_array<SpecialZoomRow>({
    {0, 576, 0, 85},  {0, 592, 0, 85},  {1, 640, 0, 108},  {1, 656, 0, 108},  {2, 560, 0, 97},   {2, 571, 0, 97},
    {3, 560, 18, 80}, {3, 592, 18, 80}, {4, 608, 0, 58},   {4, 624, 0, 105},  {5, 560, 0, 81},   {5, 688, 0, 80},
    {6, 704, 0, 58},  {6, 720, 0, 62},  {7, 608, 0, 58},   {7, 624, 0, 58},   {8, 672, 0, 56},   {8, 691, 0, 56},
    {9, 635, 2, 72},  {9, 705, 2, 72},  {10, 560, 2, 54},  {10, 576, 2, 54},  {11, 752, 0, 58},  {11, 768, 0, 58},
    {12, 608, 0, 56}, {12, 616, 0, 56}, {13, 546, 0, 103}, {13, 550, 0, 103}, {14, 529, 0, 156}, {15, 576, 0, 50},
    {15, 592, 0, 50}, {22, 608, 0, 32}, {22, 624, 0, 32},
});

enum class Phase { Wait, ZoomIn, Hold, Return };

struct CloseUp {
    bool active = false;
    bool latest = false;  // started after the other side's
    Phase phase = Phase::Wait;
    // Frames left in Wait or Hold. The other two phases end by the view's movement instead.
    int counter = 0;
    int level = kFullLevel;  // grey of the stage
    int afterTicks = 0;      // holds the saved bounds; runs out once the view has returned
};

struct FocusRecord : CloseUp {
    // Keeps a focus active for one resting frame more than a zoom: the first such frame runs out
    // the timer and clears this, the next clears active.
    bool settling = false;
};

struct SpecialZoomRecord : CloseUp {
    bool running = false;
    int frame = 0;
    int end = 0;
};

template <typename Record>
using SidePair = std::array<Record, 2>;

struct CloseUps {
    SidePair<FocusRecord> focus{};
    SidePair<SpecialZoomRecord> zoom{};
    // The goal to go back to, shared by all close-ups because they interrupt the same following
    // view.
    CameraView savedView;
};

CloseUps state;

template <typename Record>
bool IsOn(const SidePair<Record>& records, int which) {
    // Any value other than 0 and 1 asks about either side. For a single side, the other's later
    // start is what keeps it on: if side 0 starts and then side 1, side 0 is on and side 1 is not.
    if (which != 0 && which != 1) return records[0].active || records[1].active;
    const Record& other = records[1 - which];
    return records[which].active && (!other.active || other.latest);
}

template <typename Record>
Record* FindActive(SidePair<Record>& records) {
    // Takes side 0 when both are active, whichever started first, unlike FindOn.
    const auto found = std::ranges::find_if(records, &CloseUp::active);
    return found != records.end() ? &*found : nullptr;
}

template <typename Record>
const CloseUp* FindOn(const SidePair<Record>& records) {
    if (IsOn(records, 0)) return &records[0];
    return IsOn(records, 1) ? &records[1] : nullptr;
}

template <typename Record>
Record& Arm(SidePair<Record>& records, int side) {
    Camera& camera = GetCamera();
    // While bounds are held, the goal may be another close-up's own. Saving it would make the view
    // return to that instead of to the fight.
    if (!AreCameraBoundsHeld()) state.savedView = camera.goal;
    // The step stays as it is until the close-up ends. Taken from a frozen frame it would be 0, and nothing would move.
    camera.step = kTicksPerFrame;

    // Assigning a fresh record drops whatever is left of this side's earlier close-up, including
    // its frame count and phase.
    Record& record = records[side] = Record{};
    record.active = record.latest = true;
    record.afterTicks = kTicksPerFrame;
    records[1 - side].latest = false;
    return record;
}

// Spreads the distance evenly: from x 600 to 660 in 6 frames is 10 a frame. It sets the course
// only; StepCamera does the moving.
void GlideTo(const CameraView& goal, int frames) {
    Camera& camera = GetCamera();
    const auto steps = static_cast<float>(frames);
    camera.goal = goal;
    camera.velocity = {(goal.x - camera.current.x) / steps, (goal.y - camera.current.y) / steps,
                       (goal.width - camera.current.width) / steps};
    // A zoom wait left over from following would block the narrowing in StepCamera, and the view
    // would not come to rest until it ran out.
    CancelZoomWait();
}

void BeginZoomIn(CloseUp& record, int side) {
    GetCamera().step = kTicksPerFrame;
    // The fighter's x is read once, so the close-up does not track him afterwards. A centre at
    // half the view's height puts the lower edge at 0.
    SetCameraGoal6(GetFighter(side).body->x, kViewHeight / 2, kViewWidth);
    record.phase = Phase::ZoomIn;
}

// One frame of a close-up; false once it has handed the view back.
bool Advance(CloseUp& record, int side, int holdFrames) {
    GetCamera().darkenRequested = true;
    switch (record.phase) {
        case Phase::Wait:
            // The view is not stepped while waiting, so it stands still.
            if (--record.counter <= 0) BeginZoomIn(record, side);
            return true;
        case Phase::ZoomIn:
            StepCamera();
            if (IsCameraAtRest()) {
                record.counter = holdFrames;
                record.phase = Phase::Hold;
            }
            return true;
        case Phase::Hold:
            if (--record.counter <= 0) {
                GetCamera().step = kTicksPerFrame;
                RestoreCameraGoal9();
                record.phase = Phase::Return;
            }
            return true;
        // The record stays active here, which keeps CalcCameraTarget from replacing the saved goal
        // while the view travels back.
        case Phase::Return: break;
    }
    return false;
}

// True when the timer has run out.
bool CountAfterTimer(CloseUp& record) {
    record.afterTicks = std::max(record.afterTicks - kTicksPerFrame, 0);
    return record.afterTicks == 0;
}

void EndRestingCloseUps() {
    if (SpecialZoomRecord* zoom = FindActive(state.zoom)) zoom->active = !CountAfterTimer(*zoom);
    if (FocusRecord* focus = FindActive(state.focus)) {
        if (focus->settling) {
            focus->settling = !CountAfterTimer(*focus);
        } else {
            focus->active = false;
        }
    }
}

std::uint32_t Grey(int level) {
    // The multiplication copies the level into all three colour bytes: 128 gives 0xFF808080. A
    // level outside 0 to 255 would spill into the neighbouring bytes.
    return 0xFF000000 | static_cast<std::uint32_t>(level) * 0x010101;
}

}  // namespace

std::span<const SpecialZoomRow> GetSpecialZoomRows() {
    return kSpecialZoomRows;
}

void ResetCloseUps() {
    state = CloseUps{};
}

void StartCameraFocus(int side) {
    FocusRecord& record = Arm(state.focus, side);
    record.settling = true;
    record.counter = kFocusWaitFrames;
    GetBgDisp().SetViewMatrix();
}

void StartSpecialMoveZoom(int side) {
    const CFighter& fighter = GetFighter(side);
    // The act is looked up by pendingAct, so that has to be set before this is called.
    const auto row = std::ranges::find_if(kSpecialZoomRows, [&](const SpecialZoomRow& candidate) {
        return candidate.chara == fighter.character && candidate.act == fighter.pendingAct;
    });
    if (row == kSpecialZoomRows.end()) return;

    SpecialZoomRecord& record = Arm(state.zoom, side);
    record.running = true;
    record.counter = row->delay;
    record.end = row->end;
    // Without a delay the Wait phase is skipped, as it would cost one update before the zoom
    // began.
    if (row->delay == 0) BeginZoomIn(record, side);
}

bool IsCameraFocusOn(int which) {
    return IsOn(state.focus, which);
}

bool IsSpecialZoomOn(int which) {
    return IsOn(state.zoom, which);
}

bool CameraFocusActive() {
    return IsCameraFocusOn(kEitherSide) || IsSpecialZoomOn(kEitherSide);
}

bool IsCameraHolding() {
    // A zoom takes precedence over a focus when both are on.
    const CloseUp* record = FindOn(state.zoom);
    if (record == nullptr) record = FindOn(state.focus);
    return record != nullptr && record->phase == Phase::Wait;
}

void SetCameraGoal6(float x, float y, float width) {
    GlideTo({x, y, width}, kZoomInFrames);
}

void RestoreCameraGoal9() {
    GlideTo(state.savedView, kReturnFrames);
}

bool UpdateCameraFocus() {
    // Side 1 is also the fallback when no focus is on; the active test below covers that case.
    const int side = IsCameraFocusOn(0) ? 0 : 1;
    FocusRecord& record = state.focus[side];
    return record.active && Advance(record, side, kFocusHoldFrames);
}

bool UpdateSpecialMoveZoom(bool& done) {
    const SpecialZoomRecord& second = state.zoom[1];
    // Side 0 leads while active, unless side 1's zoom is running and started first.
    const bool firstLeads = state.zoom[0].active && (!second.running || second.latest);
    if (!firstLeads && !second.running) return false;

    const int side = firstLeads ? 0 : 1;
    SpecialZoomRecord& record = state.zoom[side];
    // A fighter who is hit loses the zoom at once. The view is not sent back here; following takes
    // over from wherever it is.
    if (GetFighter(side).CurrentAction().IsReaction()) {
        record.active = record.running = false;
        return false;
    }

    ++record.frame;
    GetBgDisp().SetViewMatrix();
    // The hold is counted from the frame of arrival, so the return starts at the same frame
    // however long the zoom took. With an end of 85 and arrival on frame 6 it lasts 85 - 6 - 11 =
    // 68 frames, up to frame 74.
    if (Advance(record, side, record.end - record.frame - kZoomEndLead)) return true;
    done = true;
    if (record.frame >= record.end) record.running = false;
    return false;
}

void SettleCloseUps() {
    if (IsCameraAtRest()) EndRestingCloseUps();
    for (int side = 0; side < kSideCount; ++side) {
        // Also covers a zoom cut short by a reaction. Its timer has not run yet, and without this
        // the bounds would stay held.
        if (!state.zoom[side].active) CountAfterTimer(state.zoom[side]);
        if (!state.focus[side].active) CountAfterTimer(state.focus[side]);
    }
}

bool AreCameraBoundsHeld() {
    const auto holds = [](const CloseUp& record) { return record.afterTicks > 0; };
    return std::ranges::any_of(state.focus, holds) || std::ranges::any_of(state.zoom, holds);
}

std::optional<std::uint32_t> TakeCloseUpStageColour() {
    if (const SpecialZoomRecord* zoom = FindActive(state.zoom)) {
        if (zoom->phase == Phase::Wait) GetCamera().darkenRequested = true;
        return Grey(zoom->level);
    }
    if (const FocusRecord* focus = FindActive(state.focus)) return Grey(focus->level);
    return std::nullopt;
}
