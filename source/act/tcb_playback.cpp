// Starting an act and stepping through its frames.
#include <algorithm>

#include "act/act_bank.h"
#include "act/frame_events.h"
#include "act/tcb.h"

namespace {

// Ties an option of a request to the object flag that carries it while the act runs.
struct OptionFlag {
    RequestOption option;
    TcbFlag flag;
};

// Options left out of this table need more than a flag: StopMove is carried out directly in
// ApplyRequestOptions.
constexpr auto kOptionFlags = std::to_array<OptionFlag>({
    {RequestOption::NotJudged, TcbFlag::NotJudged},
    {RequestOption::Invulnerable, TcbFlag::Invulnerable},
    {RequestOption::FreezeAnimation, TcbFlag::AnimationFrozen},
    {RequestOption::NoMotion, TcbFlag::NoMotion},
    {RequestOption::IgnoreKeyMoves, TcbFlag::IgnoreKeyMoves},
    {RequestOption::StopInFreeze, TcbFlag::StopsInFreeze},
    {RequestOption::KeepAttackLanded, TcbFlag::AttackLanded},
    {RequestOption::MayTurnInSpecial, TcbFlag::MayTurnInSpecial},
});

// Assign writes each flag both ways, so one left from the act before goes out unless the new
// request asks for it again. The options are then reset and count for one start only.
void ApplyRequestOptions(CTcb& object) {
    for (const auto& [option, flag] : kOptionFlags)
        object.flags.Assign(flag, object.options.Test(option));
    if (object.options.Test(RequestOption::StopMove)) object.StopMove();
    object.options.Reset();
}

// An event key counts as one frame.
int SumDurations(const CTcb& object, int frameCount) {
    // Durations of 3, 0 and 4 add up to 8, as the middle key is raised to 1.
    int frames = 0;
    for (int frame = 0; frame < frameCount; ++frame)
        frames += std::max<int>(object.GetAct().GetKey(object.act, frame).duration, 1);
    return frames;
}

void PlayDeferredSound(CTcb& object) {
    // Both flags are needed: a sound is waiting, and the object is one that defers its key sounds.
    if (!object.flags.TestAll(TcbFlag::DeferKeySounds, TcbFlag::SoundDeferred)) return;
    object.flags.Clear(TcbFlag::SoundDeferred);
    object.PlaySe(object.deferredSound);
    object.deferredSound = -1;
}

// Ends a hold whose condition has been met; the act then goes on from the furthest frame it has reached.
bool EndHold(CTcb& object) {
    // One hold ends per call, the landing first. With both set and both conditions met, the
    // release waits for the next update.
    if (object.flags.Test(TcbFlag::HeldUntilLanded) && object.landed) {
        object.StopMove();
        object.flags.Clear(TcbFlag::HeldUntilLanded);
    } else if (object.flags.Test(TcbFlag::HeldUntilReleased) && object.holdReleased) {
        object.flags.Clear(TcbFlag::HeldUntilReleased);
    } else {
        return false;
    }
    object.frame = object.highestFrame;
    return true;
}

// Moves only the frame number; UpdateAnim limits it to the act and enters the new frame. With code
// kEndCodeLoop + 3, frame 7 goes back to frame 4. Codes outside the loop and jump range leave the
// frame where it is.
void ApplyEndCode(CTcb& object) {
    const int code = object.key->endCode;
    if (code == kEndCodeLoop) {
        object.frame = 0;
    } else if (code > kEndCodeLoop && code <= kEndCodeLongestJump) {
        object.frame -= code - kEndCodeLoop;
        if (object.flags.TestAll(TcbFlag::HeldUntilReleased, TcbFlag::JumpBackReleases)) {
            // The jump ends the hold, so its target becomes the furthest frame and the act plays
            // on from there.
            object.highestFrame = object.frame;
            object.flags.Clear(TcbFlag::HeldUntilReleased, TcbFlag::JumpBackReleases);
        }
    }
}

// While a hold lasts, the held key is the act's end: its end code can loop the frames before it.
void StepFrame(CTcb& object, int frameCount) {
    const bool held = object.flags.TestAny(TcbFlag::HeldUntilLanded, TcbFlag::HeldUntilReleased);
    // In an act of 10 frames, a hold with highestFrame 6 ends at frame 6; without a hold the end
    // is frame 9.
    const bool atEnd = held ? object.frame >= object.highestFrame : object.frame + 1 >= frameCount;
    if (!atEnd) {
        ++object.frame;
        return;
    }
    // A held act has not ended, even when its end code loops. Setting this would let CommitAct
    // start the deferred act too early.
    if (!held) object.actEnded = true;
    ApplyEndCode(object);
}

void PassEventKeys(CTcb& object) {
    // Runs through consecutive keys of zero duration within one update, handling the events of
    // each. The frame count test keeps an act without frames out of the loop.
    while (object.key->duration == 0 && object.frame < object.GetFrameCount()) {
        if (CFighter* fighter = object.GetBodyFighter()) {
            ProcessFrameEvents(*fighter);
        } else {
            ProcessFrameSpawns(object);
        }

        if (object.frame + 1 >= object.GetFrameCount()) {
            // There is no key to move on to, and this one must not spawn again.
            object.flags.Clear(TcbFlag::SpawnPending);
            object.actEnded = true;
            return;
        }
        ++object.frame;
        // The loop tests key again, so the new frame has to be entered first.
        object.EnterFrame();
    }
}

}  // namespace

bool CTcb::RequestAct(int newAct, ActStart start, ActRestart restart) {
    // Asking for the act that already plays leaves it running but drops any deferred act, so the
    // newest request wins.
    if (restart == ActRestart::IfDifferent && newAct == act) {
        deferredAct = kNoAct;
        return false;
    }
    requestedAct = newAct;
    RestartAct();
    if (start == ActStart::Now) StartAct();
    return true;
}

void CTcb::RestartAct() {
    // With actEnded still set, CommitAct would replace this request with the deferred act.
    actEnded = false;
    flags.Set(TcbFlag::ActRequested);
}

// Turns a deferred act into a request once the current one has ended, then starts whatever is
// requested. Answers whether an act was started.
bool CTcb::CommitAct() {
    if (actEnded && deferredAct != kNoAct) {
        requestedAct = deferredAct;
        deferredAct = kNoAct;
        flags.Set(TcbFlag::ActRequested);
    }
    // Taken before StartAct replaces act, so it holds the act that was current up to this commit.
    committedAct = act;
    if (!flags.Test(TcbFlag::ActRequested)) return false;
    StartAct();
    return true;
}

// Flags and options are settled and the counters reset before EnterFrame, which therefore sees the
// new act at frame 0.
void CTcb::StartAct() {
    flags.Clear(TcbFlag::ActRequested, TcbFlag::FallFloorSuspended, TcbFlag::AttackGuarded, TcbFlag::AttackClashed,
                TcbFlag::ConnectedThisAct, TcbFlag::JumpBackReleases);
    ApplyRequestOptions(*this);

    previousAct = act;
    act = requestedAct;
    frame = 0;
    frameTime = 0;
    highestFrame = -1;
    actEnded = false;
    EnterFrame();
}

void CTcb::UpdateAnim() {
    // Returning before the time is added keeps frameTime, so the key resumes where it stood.
    if (hit.InHitStop() || hit.InRecovery() || flags.Test(TcbFlag::AnimationFrozen)) return;

    const int frameBefore = frame;
    const int frameCount = GetFrameCount();
    PlayDeferredSound(*this);
    const bool holdEnded = EndHold(*this);

    frameTime += GetTimeStep();
    if (holdEnded || frameTime >= FramesToTicks(key->duration)) {
        StepFrame(*this, frameCount);
        // The remainder carries over to the next key: with a duration of 2 frames, 250 ticks pass
        // the 240 needed and leave 10. A frame reached by ending a hold starts from 0.
        frameTime = holdEnded ? 0 : frameTime % kTicksPerFrame;
    }

    // For an act without frames the inner min gives -1 and the outer max turns it into 0;
    // std::clamp does not allow an upper bound below the lower one.
    frame = std::max(std::min(frame, frameCount - 1), 0);
    if (frame != frameBefore) EnterFrame();
    PassEventKeys(*this);
}

void CTcb::SetFrame(int index) {
    const int frameBefore = frame;
    frame = std::max(std::min(index, GetFrameCount() - 1), 0);
    frameTime = 0;
    // Setting the current frame again only restarts its time; the frame is not entered twice.
    if (frame != frameBefore) EnterFrame();
}

int CTcb::GetFrameCount() const {
    return GetAct().GetFrameCount(act);
}

// Counts from 1, with 0 for an act without frames.
int CTcb::GetFrameNumber() const {
    return GetFrameCount() > 0 ? frame + 1 : 0;
}

int CTcb::GetActTime() const {
    // At frame 2, after keys of 3 and 0 frames and with 250 ticks spent, this gives 3 + 1 + 2 = 6.
    // Passes through a loop are not added up.
    return SumDurations(*this, frame) + frameTime / kTicksPerFrame;
}

int CTcb::GetActLength() const {
    return SumDurations(*this, GetFrameCount());
}
