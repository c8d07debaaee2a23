/*
 * Turns a Shot into clips and bullet records. FlightClip makes the warning, the flight and, for a
 * limited lifetime, the fading; RecordOf fills the record to match the hit that AddBoxes puts on
 * the frames. AddShot registers both with the design, together with a burst for a shot that a hit
 * ends. A flying shot with several hits becomes a chain of bullets, registered from the last to
 * the first because each record needs the id of its successor.
 */
#include "content/fighters/kit/shots.h"

namespace content {
namespace {

constexpr int kBeat = 3;
// One round of the glyph's phases. A spin should come back to a matching picture in this time: 30
// degrees a frame makes a full turn in 12.
constexpr int kLoopTicks = kBeat * kGlyphPhases;
constexpr int kRehitDelay = 4;

bool Stands(Glyph glyph) {
    return glyph == Glyph::Flame || glyph == Glyph::Pillar || glyph == Glyph::Spikes;
}

Area AreaOf(const Shot& shot) {
    const int width = static_cast<int>(shot.size.x);
    const int height = static_cast<int>(shot.size.y);
    // An area set on the hit wins. Otherwise a 70 by 70 shot gets {-35, -35, 70, 70}, while a beam
    // starts at the origin and a standing glyph has its bottom there.
    return shot.hit.area.value_or(Area{shot.look.glyph == Glyph::Beam ? 0 : -width / 2,
                                       Stands(shot.look.glyph) ? 0 : -height / 2, width, height});
}

// `growth` 1 is full size.
Frame Picture(const Shot& shot, int beat, float growth) {
    Sprite look = shot.look;
    if (look.glyph != Glyph::Prop) look.phase = beat % kGlyphPhases;
    look.angle += shot.spin * static_cast<float>(beat * kBeat);
    const bool upright = Stands(look.glyph);
    const bool level = look.glyph == Glyph::Beam;
    // A beam keeps its full length and changes only in thickness. A standing glyph loses less
    // height than width: at 0.45 it is still about 0.67 as tall.
    look.scale = {look.scale.x * (level ? 1 : growth), look.scale.y * (upright ? std::sqrt(growth) : growth)};
    Frame frame(kBeat);
    if (look.glyph != Glyph::Prop && !level) {
        const Vec glow = Vec{std::max(shot.size.x, 60.0F), std::max(shot.size.y, 60.0F)} * (0.024F * growth);
        frame.Showing({Glyph::Halo, glow, look.at + Vec{0, upright ? shot.size.y * 0.4F : 0}, 0, 0.8F});
    }
    return frame.Showing(look);
}

Clip Warning(const Shot& shot) {
    Clip clip;
    for (int beat = 0; beat * kBeat < shot.delay; ++beat) {
        Frame glimmer = Picture(shot, beat, 0.45F);
        if (Stands(shot.look.glyph)) {
            glimmer.sprites = {{Glyph::Seal, {shot.size.x / 70, 0.3F}, {0, 4}, 0, beat % 2 == 0 ? 1 : 0.6F}};
        }
        clip.Add(glimmer);
    }
    return clip;
}

void AddBoxes(Frame& frame, const Shot& shot) {
    frame.boxes = shot.boxes;
    // A shot without damage keeps its own boxes but gets no attack box and no projectile body.
    if (shot.hit.damage == 0) return;
    frame.Hitting(shot.hit).With({KeyFlag::NotCatchable, KeyFlag::OneHitPerAct});
    frame.hit->area = AreaOf(shot);
    if (!frame.hit->type) frame.hit->type = BoxType::SpecialAttack;
    if (!shot.lingers) frame.Boxed(BoxType::ProjectileBody, AreaOf(shot));
}

BulletData RecordOf(const Shot& shot, int flyingAct, int burstAct) {
    BulletData record = shot.record;
    const BoxAttr attr = AttributesOf(shot.hit);
    record.attackBytes = {static_cast<std::uint8_t>(attr.kind), attr.hitLevel, attr.blow, attr.punishBlow,
                          attr.hitSound};
    record.acts.flying = flyingAct;
    // The life must cover each of the hits, so a smaller value in the given record is raised.
    record.life = std::max(record.life, shot.hits);
    record.flagsA.Assign(BulletFlagA::EndsWithAct, shot.lifetime > 0);
    record.flagsA.Assign(BulletFlagA::EndsOffScreenWithAct, shot.lifetime == 0);
    record.flagsB.Set(BulletFlagB::ReportsContactToOwner, BulletFlagB::HitsDuringCombo);
    if (shot.limited) record.group = kLimitedShotGroup;
    if (shot.lingers) {
        record.flagsA.Set(BulletFlagA::NoHitStop);
        return record;
    }
    OutcomeRow& end = record.acts.end;
    end.hit = end.blocked = end.spent = burstAct;
    // Only a shot that moves or accelerates downwards bursts on landing; for others the given
    // record's value stays.
    if (shot.velocity.y < 0 || shot.acceleration.y < 0) end.landed = burstAct;
    return record;
}

}  // namespace

Clip FlightClip(const Shot& shot) {
    Clip clip = Warning(shot);
    const std::size_t first = clip.frames.size();
    const int beats = (shot.lifetime > 0 ? shot.lifetime : kLoopTicks) / kBeat;
    // 30 frames with 3 hits are 10 beats, 3 to a hit, so the attack is rearmed at beats 0, 3 and
    // 6. The check against `hits` keeps beat 9 from adding a fourth. `hits` must not be 0.
    const int beatsPerHit = std::max(beats / shot.hits, 1);
    for (int beat = 0; beat < beats; ++beat) {
        Frame& frame = clip.Add(Picture(shot, beat, shot.lingers && beat == 0 ? 0.7F : 1));
        AddBoxes(frame, shot);
        if (shot.lingers && beat % beatsPerHit == 0 && beat / beatsPerHit < shot.hits) frame.With(KeyFlag::RearmAttack);
    }
    // Set on the first frame after the warning, so the shot stays in place while it glimmers. This
    // frame must exist, so a lifetime is either 0 or at least 3.
    clip.frames[first].Moving(shot.velocity, shot.acceleration);
    if (shot.delay > 0) clip.frames[first].Playing(Sfx::Blast);
    if (shot.lifetime == 0) {
        // The loop leaves out the warning.
        clip.loopStart = static_cast<int>(first);
        return clip.Looping();
    }
    // These two frames get no boxes, so the shot no longer hits while it fades.
    for (const float growth : {0.65F, 0.3F})
        clip.Add(Picture(shot, beats, growth));
    return clip;
}

Clip BurstClip(float scale) {
    Clip clip;
    for (int phase = 0; phase < kGlyphPhases; ++phase) {
        const float age = static_cast<float>(phase) / kGlyphPhases;
        const float size = scale * (1 + age * 0.6F);
        clip.Add(Frame(kBeat)).Showing({Glyph::Burst, {size, size}, {}, 0, 1 - age * 0.7F, phase});
    }
    return clip;
}

int AddShot(Design& design, const Shot& shot, std::optional<int> globalId) {
    const int burst = shot.lingers ? kNoBulletAct : design.AddClip(BurstClip(std::max(shot.size.y, 70.0F) / 90));
    if (shot.lingers || shot.hits == 1) {
        return design.AddBullet(RecordOf(shot, design.AddClip(FlightClip(shot)), burst), globalId);
    }
    // Each hit of a flying shot hands over to a copy with one hit fewer, and only the last has the full impact.
    Shot link = shot;
    int next = kNoBullet;
    for (link.hits = 1; link.hits <= shot.hits; ++link.hits) {
        // `first` means the one that is fired. For 3 hits the loop makes the bullet with 1 hit,
        // then the one with 2, then the one with 3, whose id is returned and may be pinned.
        const bool isFirst = link.hits == shot.hits;
        link.hit.impact = link.hits == 1 ? shot.hit.impact : Impact::Flurry;
        Clip clip = FlightClip(link);
        if (!isFirst) {
            // A follow-up drops the warning and opens with 4 slow ticks without boxes, so that it
            // can't hit again at once. Its loop starts after this pause.
            Frame pause = Picture(link, 0, 1);
            pause.ticks = kRehitDelay;
            clip.frames.erase(clip.frames.begin(), clip.frames.begin() + link.delay / kBeat);
            clip.frames.insert(clip.frames.begin(), pause.Moving(shot.velocity * 0.3F));
            clip.loopStart = 1;
        }
        BulletData record = RecordOf(link, design.AddClip(clip), burst);
        if (!isFirst) record.createType = BulletType::Plain;
        if (next != kNoBullet) {
            // The next bullet takes over in place of the burst, which is left for the last hit.
            record.acts.end.hit = record.acts.end.blocked = kNoBulletAct;
            record.nextIds.hit = record.nextIds.blocked = next;
        }
        next = design.AddBullet(record, isFirst ? globalId : std::nullopt);
    }
    return next;
}

}  // namespace content
