/*
 * Hands out views into the tables of GetCharaDialogue, without copying rows or checking that a
 * list is in range.
 */
#include "mode/message/dialogue.h"

#include "base/random.h"

std::span<const MessageRow> GetSceneMessage(StoryScene kind, int chara) {
    const CharaDialogue& dialogue = GetCharaDialogue(chara);
    // Every kind but Ending shares the one scenes table.
    if (kind == StoryScene::Ending) return dialogue.ending;
    return dialogue.scenes;
}

const MessageRow* GetEventMessage(int chara, int list) {
    return &GetCharaDialogue(chara).gameOver[list];
}

const MessageRow* GetStoryMessage(int chara, int list) {
    return &GetCharaDialogue(chara).winner[list];
}

const MessageRow* GetRandomMessage(int chara) {
    return &GetCharaDialogue(chara).challenger[RandBelow(kChallengerLists)];
}
