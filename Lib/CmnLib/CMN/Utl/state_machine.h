// A machine that owns numbered states and runs one of them at a time. A change takes effect at the next update.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "base/trace.h"

namespace cmn::utl {

template <typename Context>
class State {
public:
    virtual ~State() = default;
    virtual void Enter(Context& context) = 0;
    virtual void Update(Context& context) = 0;
    virtual void Exit(Context& context) = 0;
    virtual void Draw(Context& context) = 0;

    // True when the state has handled the event.
    virtual bool OnMenu(Context& context, const typename Context::Event& event) = 0;
};

template <typename Context>
class StateMachine {
public:
    explicit StateMachine(Context& context) : context(context) {}

    // The first state registered under an id stays.
    void Register(int id, std::unique_ptr<State<Context>> state) {
        CmnAssert(states.try_emplace(id, std::move(state)).second, __FILE__, kRegisterAssertLine);
    }

    // False, with nothing changed, for an unknown id.
    bool Change(int id) {
        const auto found = states.find(id);
        if (!CmnAssert(found != states.end(), __FILE__, kChangeAssertLine)) return false;
        next = found->second.get();
        return true;
    }

    void Update() {
        if (next != nullptr) {
            if (current != nullptr) current->Exit(context);
            current = std::exchange(next, nullptr);
            current->Enter(context);
        }
        if (current != nullptr) current->Update(context);
    }

    State<Context>* Current() const { return current; }

private:
    // The assertions go by fixed numbers, so that logs of different builds read alike.
    static constexpr int kRegisterAssertLine = 90;
    static constexpr int kChangeAssertLine = 128;

    Context& context;
    State<Context>* current = nullptr;
    State<Context>* next = nullptr;
    std::map<int, std::unique_ptr<State<Context>>> states;
};

}  // namespace cmn::utl
