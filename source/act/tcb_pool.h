// The one block that all battle objects live in, split into the battle pool and the particle pool.
#pragma once

#include <span>

#include "act/tcb.h"

inline constexpr int kBattleTcbCount = 200;
inline constexpr int kParticleTcbCount = 300;
inline constexpr int kTcbCount = kBattleTcbCount + kParticleTcbCount;

enum class TcbPool : bool { Battle, Particle };

void AllocTcbBlock();
void FreeTcbBlock();
// Frees every record, which invalidates all pointers to objects.
void InitTcbPools();
void ResetTcbPools();

// Null when all records are live.
CTcb* NewBattleTcb(int group);
// Never fails: when all records are live, a random particle other than the spared one gives up its own.
CTcb* NewParticleTcb(int group, const CTcb* spared = nullptr);
// Null, and a record that is free already, are ignored.
void DeleteBattleTcb(CTcb* object);
void DeleteParticleTcb(CTcb* object);

// Every record, live or free.
std::span<CTcb> GetTcbBlock();

// A live list, newest first, for use in a range-based for. The visited object may be deleted on the way.
class TcbList {
public:
    struct Iterator {
        CTcb* object;

        CTcb& operator*() const { return *object; }
        void operator++() { object = object->next; }
        bool operator==(const Iterator&) const = default;
    };

    explicit TcbList(CTcb* newest) : head(newest) {}
    Iterator begin() const { return {head}; }
    static Iterator end() { return {nullptr}; }

private:
    CTcb* head;
};

TcbList BattleTcbs();
TcbList ParticleTcbs();
