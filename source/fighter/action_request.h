// The action a fighter is performing and the one it has been asked to perform next.
#pragma once

#include <cstdint>

#include "fighter/actions.h"

struct ActionRequest {
    bool pending = false;  // the current action has yet to be begun, or begun again
    Action requested;
    Action current;
    std::uint16_t attributeFlags = 0;  // of the current action
    bool keepPush = false;             // the next action adds no push

    void Init();
    // The last request of a frame wins. Asking for the current action restarts it, unless it is a basic one.
    void Request(Action action);
    // A request exists and differs from the current action.
    bool IsPending() const;
    void Commit(std::uint16_t flags);
    void Cancel();

    // Reads the id of a current attack as a move index; IsCurrentExact compares plainly.
    bool IsCurrent(Action action) const;
    bool IsCurrentExact(Action action) const { return current == action; }
    bool IsCurrentSpecial(int number) const { return current == Action::Special(number); }
};
