// The effect bank's pictures and acts, and the backdrop of the super moves.
#include "battle/stage/bg_disp.h"
#include "content/effects/art/effect_act.h"
#include "tools/assets/formats/sprite_set.h"
#include "tools/assets/jobs/jobs.h"

namespace assets {
namespace {

namespace effects = content::effects;

void WritePictures(Output& output) {
    SpriteSet set;
    set.AddPalette({});  // every cell has its own colours, but the bank needs its palette file
    for (int i = 0; i < effects::kPictureCount; ++i) {
        const auto picture = static_cast<effects::Picture>(i);
        const bool translucent = effects::GetPictureInfo(picture).medium == effects::Medium::Translucent;
        set.AddDirect(effects::PaintPicture(picture), translucent ? PageKind::Translucent : PageKind::Dxt1);
    }
    set.Write(output, "act/effect/effect_00_", kEffectRoom);
}

void WriteActs(Output& output) {
    output.WritePacked("act/effect/act_00.pk3", EncodeActFile(effects::BuildEffectActs()));
}

// The stage uses only the last of the special textures.
void WriteBackdrop(Output& output) {
    constexpr int kBlankSide = 4;
    std::array<content::Image, CBgDisp::kBackdropSlot + 1> textures;
    textures.fill(content::Image(kBlankSide, kBlankSide));
    textures[CBgDisp::kBackdropSlot] = effects::PaintSuperBackdrop();
    WriteSpecialBank(output, textures);
}

}  // namespace

void AddEffectJob(JobList& jobs) {
    jobs.push_back({.name = "effects/bank",
                    .sources = {"tools/assets/jobs/effect_jobs.cpp", "content/effects", "content/kit/ornaments",
                                "source/effect/effect_ids.h", "source/act/act_file", "source/act/act_records.h"},
                    .build = [](Output& output) {
                        WritePictures(output);
                        WriteActs(output);
                        WriteBackdrop(output);
                    }});
}

}  // namespace assets
