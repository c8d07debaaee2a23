/*
 * Calls the content getters one after another and drops their answers, since the call itself is
 * what gets a table built.
 */
#include "app/authored_tables.h"

#include "act/hit_content.h"
#include "act/voice_content.h"
#include "control/ai_content.h"
#include "control/command_content.h"
#include "effect/bullet_content.h"
#include "effect/effect_content.h"
#include "effect/particle_content.h"
#include "fighter/hooks/hook_content.h"
#include "fighter/move_content.h"
#include "fighter/moves/cancel_content.h"
#include "fighter/sequence/pair_seq_content.h"
#include "fighter/sequence/seq_content.h"
#include "fighter/states/reaction_content.h"
#include "hit/box_content.h"

void DeriveAuthoredTables() {
    // Tables that belong to no single character come first. A derived table missing from this
    // function would be built at its first use in play.
    GetCommonHitData();
    GetAiCommonRoutines();
    GetBulletTable();
    GetEffectTable();
    GetParticleTable();
    GetWeightedProjectiles();
    GetReachTable();
    // Covers ids 0 to kCharaCount - 1, so characters absent from the coming match are prepared
    // too.
    for (int chara = 0; chara < kCharaCount; ++chara) {
        GetCharaHitData(chara);
        GetCharaVoiceData(chara);
        GetCharaMoveData(chara);
        GetCharaReactionRecords(chara);
        GetCharaCommandData(chara);
        GetCharaBoxAttrs(chara);
        GetCancelTable(chara);
        GetChainRouteRows(chara);
        GetSeqSteps(chara);
        GetPairSeqSteps(chara);
        GetAiCharaTables(chara);
    }
}
