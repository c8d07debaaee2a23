// Brings followers to their places and draws all objects back to front, with the upper HUD among them.
#include <algorithm>
#include <array>
#include <ranges>

#include "act/tcb_pool.h"
#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "battle/presentation/hud_passes.h"
#include "fighter/fighter.h"

namespace {

constexpr float kUpperHudSortKey = 60.0F;
constexpr int kAfterImageAlpha = 200;
// From 200 at 5 a frame, an after-image is fully faded after 40 frames.
constexpr int kAfterImageFadePerFrame = 5;
constexpr std::uint32_t kAfterImageTint = 0xC0C0FF;
constexpr int kAlphaShift = 24;
constexpr bool kHeightTint = true;

void FollowBody(CTcb& object, const CTcb& body) {
    if (!object.flags.Test(TcbFlag::FollowKeepsX)) object.x = body.x;
    if (!object.flags.Test(TcbFlag::FollowKeepsY)) object.y = body.y;
    object.FaceSameAs(body);
}

void FollowAttachParents(CTcb& object) {
    if (const CTcb* parent = LiveAttachParent(object.attachParentX)) {
        // The facing is copied first because Forward turns the offset by it. A parent for y alone
        // gives height but no facing.
        object.FaceSameAs(*parent);
        object.x = parent->x + object.Forward(static_cast<float>(object.attachOffsetX));
    }
    if (const CTcb* parent = LiveAttachParent(object.attachParentY)) {
        object.y = parent->y + static_cast<float>(object.attachOffsetY);
    }
}

// Readies every object for drawing, draws the shadows, and answers the objects in list order.
std::span<CTcb*> CollectObjects(std::array<CTcb*, kTcbCount>& storage) {
    const bool hasFloor = !GetCamera().backdropShown;
    std::size_t count = 0;
    // Followers must be in place before their shadow is drawn. All shadows are drawn in this loop,
    // ahead of any object, so none falls over a figure.
    for (CTcb& object : BattleTcbs()) {
        FollowOwnerPosition(object);
        UpdateAfterImage(object);
        object.UpdatePost();
        if (hasFloor) object.DrawShadow();
        storage[count++] = &object;
    }
    for (CTcb& particle : ParticleTcbs()) {
        particle.UpdatePost();
        storage[count++] = &particle;
    }
    // Points into the caller's array, which must outlive the span.
    return std::span(storage).first(count);
}

bool IsBackmost(const CTcb& object) {
    return object.drawFlags.Test(DrawFlag::Backmost);
}

void DrawBackToFront(std::span<CTcb*> sorted) {
    // The span ascends by key, so walking it backwards draws the highest key first and the lowest
    // on top. At equal keys the object earlier in the list ends up on top.
    for (const CTcb* object : sorted | std::views::reverse) {
        if (!IsBackmost(*object)) object->Draw(kHeightTint);
    }
}

float SortKeyOf(const CTcb* object) {
    return object->sortKey;
}

}  // namespace

void FollowOwnerPosition(CTcb& object) {
    const CFighter* owner = object.ownerFighter;
    if (owner == nullptr) return;
    // The first match wins: owner, then opponent, then attach parents. An object without an owner
    // is not moved here, even if it is attached.
    if (object.flags.TestAny(TcbFlag::FollowOwner, TcbFlag::FollowOwnerRaw)) {
        FollowBody(object, *owner->body);
    } else if (object.flags.TestAny(TcbFlag::FollowOpponent, TcbFlag::FollowOpponentRaw, TcbFlag::FollowOpponentOnly)) {
        FollowBody(object, *owner->Opponent().body);
    } else if (object.flags.TestAny(TcbFlag::StayAttached, TcbFlag::StayAttachedRaw)) {
        FollowAttachParents(object);
    }
}

void UpdateAfterImage(CTcb& object) {
    if (object.kind != TcbKind::AfterImage || object.ownerFighter == nullptr) return;
    const FighterHistory& oldest = object.ownerFighter->history.back();
    // linkAct holds the image's age in ticks, added up by InheritTcbTimeStep. After 10 frames
    // alpha is 200 - 50 = 150.
    const int alpha = std::max(kAfterImageAlpha - object.linkAct / kTicksPerFrame * kAfterImageFadePerFrame, 0);
    object.StopMove();
    object.SetPos(oldest.x, oldest.y);
    // Alpha goes into the top byte above the tint: 200 gives 0xC8C0C0FF.
    object.SetColor(static_cast<std::uint32_t>(alpha) << kAlphaShift | kAfterImageTint);
}

// A binary insertion sort: std::stable_sort would allocate in every frame.
void SortTcbsByPriority(std::span<CTcb*> objects) {
    for (auto next = objects.begin(); next != objects.end(); ++next) {
        // Moves the next object to just after the last key that is not greater. With 10, 20 sorted
        // and 15 next, the rotation gives 10, 15, 20; equal keys keep their order.
        std::rotate(std::ranges::upper_bound(objects.begin(), next, SortKeyOf(*next), {}, SortKeyOf), next, next + 1);
    }
}

void DrawBattleTcbs() {
    std::array<CTcb*, kTcbCount> storage{};
    const std::span<CTcb*> objects = CollectObjects(storage);
    SortTcbsByPriority(objects);

    // Backmost objects come before everything else whatever their key, and DrawBackToFront then
    // leaves them out.
    for (const CTcb& object : BattleTcbs()) {
        if (IsBackmost(object)) object.Draw(kHeightTint);
    }
    // Finds the first key above 60, so an object at exactly 60 is drawn in front of the HUD.
    const auto behindHud = std::ranges::upper_bound(objects, kUpperHudSortKey, {}, SortKeyOf);
    DrawBackToFront({behindHud, objects.end()});
    DrawUpperHud();
    DrawBackToFront({objects.begin(), behindHud});
}
