// Each fighter's acts and sprites, and the figures of the select screen.
#include "act/chara_id.h"
#include "content/fighters/cast.h"
#include "content/fighters/kit/common_clips.h"
#include "content/fighters/roster.h"
#include "tools/assets/fighter_bank.h"
#include "tools/assets/jobs/jobs.h"

namespace assets {
namespace {

using namespace content;

// The select screen adds the character number to these.
constexpr int kChosenBeforeAct = 2304;
// The first two blocks are 32 apart, as are the last two, so character numbers must stay from 0 to
// 31. Number 32 added to kChosenBeforeAct would already be 2336, the first act here.
constexpr int kDecideAct = 2336;
constexpr int kChoosingAct = 2368;
constexpr int kDecideHoldTicks = 30;

// What the fighters and the select screen have in common: a change to one of these reruns each of
// their jobs.
std::vector<std::string> KitSources() {
    std::vector<std::string> sources{"content/fighters/kit",      "content/fighters/sounds",
                                     "tools/assets/fighter_bank", "tools/assets/jobs/fighter_jobs",
                                     "source/act/act_file",       "source/effect/effect_ids"};
    for (const char* file : {"energy", "look", "outline", "palette", "parts", "shape", "tone_image"})
        sources.push_back(std::string("content/fighters/art/") + file);
    return sources;
}

void BuildFighter(Output& output, int chara) {
    // The character must have both a design and a look, as the results of the lookups are used
    // without a test.
    const Design& design = *FindDesign(chara);
    FighterBank bank;
    for (const Scheme& scheme : FindLook(chara)->schemes)
        bank.AddScheme(scheme);
    // Row 0 is the first scheme added above, so the schemes must go in before this.
    bank.Cast(design, 0);
    const ClipTable clips = AllClips(design);
    bank.FitToPages(clips);
    for (const auto& [act, clip] : clips)
        bank.AddAct(act, clip);
    // The number is padded to two digits: 3 gives "act/chara/chara_03" and 12 gives
    // "act/chara/chara_12".
    bank.Write(output, (chara < 10 ? "act/chara/chara_0" : "act/chara/chara_") + std::to_string(chara), kFighterRoom,
               chara);
}

// These figures belong to no fighter, so their frames only show.
Clip Mute(Clip clip) {
    // The clip came by value, so only this copy loses its keys.
    for (Frame& frame : clip.frames)
        frame.Ghostly().key = {};
    return clip;
}

// For review: each fighter's stance in each of its colour schemes, side by side.
void AddSchemeSamples(Output& output, const CastMember& member, const Design& design) {
    if (!output.WantsSamples()) return;
    const Look& look = *FindLook(member.id);
    // Painted once and only recoloured below, as the pixels are palette indices that hold for each
    // scheme. The idle clip needs at least one frame.
    const IndexedSprite sprite =
        ToIndexed(PaintShapes(Dress(look, design.body.build, *IdleClip(design.body).frames.front().pose)));
    IndexedImage image(sprite.width, sprite.height);
    image.pixels = sprite.pixels;
    for (std::size_t scheme = 0; scheme < look.schemes.size(); ++scheme) {
        output.AddSample(std::string(member.name) + " scheme " + std::to_string(scheme),
                         Colorize(image, PaletteOf(look.schemes[scheme])));
    }
}

// All members share one bank, each with its first scheme only. Cast gets the row that AddScheme
// has just returned, and must come before the member's acts so that they are drawn with that
// figure and palette. Member 5 gets acts 2309 and 2373, both the idle clip, and 2341 for the
// victory.
void BuildSelectFigures(Output& output) {
    FighterBank bank;
    for (const CastMember& member : Cast()) {
        const Design& design = *FindDesign(member.id);
        AddSchemeSamples(output, member, design);
        bank.Cast(design, bank.AddScheme(FindLook(member.id)->schemes.front()));
        bank.AddAct(kChosenBeforeAct + member.id, Mute(IdleClip(design.body)));
        bank.AddAct(kChoosingAct + member.id, Mute(IdleClip(design.body)));
        bank.AddAct(kDecideAct + member.id, Mute(VictoryClip(design.body, kDecideHoldTicks)));
    }
    bank.Write(output, "act/charas/charas_00_", kSharedActorRoom, Chara::kSelectBank);
}

}  // namespace

// Names only this member's moves and look beside the shared kit, so editing one fighter leaves the
// jobs of the others alone.
std::vector<std::string> FighterSources(const CastMember& member) {
    const std::string name = FileNameOf(member);
    std::vector<std::string> sources = KitSources();
    sources.insert(sources.end(), {"content/fighters/moves/" + name, "content/fighters/art/looks/" + name});
    return sources;
}

void AddFighterJobs(JobList& jobs) {
    for (const CastMember& member : Cast()) {
        const std::string name = FileNameOf(member);
        // The number is captured by value, since the job runs after this loop has ended.
        jobs.push_back({"fighter/" + name, FighterSources(member),
                        [chara = member.id](Output& output) { BuildFighter(output, chara); }});
    }
    // The select screen draws the whole cast, so it depends on the full folders.
    std::vector<std::string> sources = KitSources();
    sources.insert(sources.end(), {"content/fighters/moves", "content/fighters/art/looks"});
    jobs.push_back({"fighter/select", sources, BuildSelectFigures});
}

}  // namespace assets
