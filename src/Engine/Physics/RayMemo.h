#pragma once

#include "Engine/Physics/Physics.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace Saltwake::Engine {

/// The answers of rays of no hit or one, kept so that a ray that is asked again, bit for bit, is answered
/// without looking at a collider: a character that stands still asks its probes the same questions frame
/// after frame. It knows nothing of changes. Each answer carries the moment at which it was found, and the
/// world takes it only while none of the ray's layers has changed since. Only the physics sources include
/// it.
class RayMemo {
public:
    /// A ray as it was asked, compared bit for bit.
    struct Question {
        Vector2 Origin{};
        Vector2 Direction{};
        float Length = 0;
        uint32_t LayerMask = 0;
        /// How many hits the asker could take.
        uint16_t Capacity = 0;
        uint8_t IncludesTriggers = 0;
        uint8_t Unused = 0;
    };

    /// One cache line: the question, the moment at which it was answered and the hit, if there was one.
    struct alignas(64) Slot {
        Question Asked;
        float Distance = 0;
        uint64_t FoundAt = 0;
        /// Null when the ray hit nothing.
        Collider* HitCollider = nullptr;
        Vector2 Point{};
        Vector2 Normal{};
    };

    static constexpr size_t Slots = 4096;

    RayMemo();

    /// The one slot in which the question can be kept. It may hold another question, and an answer found
    /// before a change.
    Slot& SlotFor(const Question& question) { return _slots[SlotOf(question)]; }
    static bool Holds(const Slot& slot, const Question& question);

private:
    static uint64_t Word(const unsigned char* bytes) {
        uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static size_t SlotOf(const Question& question);

    std::unique_ptr<Slot[]> _slots;
};

inline size_t RayMemo::SlotOf(const Question& question) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&question);
    uint32_t last = 0;
    std::memcpy(&last, bytes + 24, sizeof last);
    // Each word times a constant of its own, folded and spread again, so that rays that differ in a sign
    // alone, as a probe to the left and one to the right do, land apart.
    uint64_t hash = Word(bytes) * 0x9e3779b97f4a7c15ull + Word(bytes + 8) * 0xbf58476d1ce4e5b9ull +
                    Word(bytes + 16) * 0x94d049bb133111ebull + last * 0xc2b2ae3d27d4eb4full;
    hash = (hash ^ (hash >> 29)) * 0x165667b19e3779f9ull;
    return static_cast<size_t>(hash >> 40) & (Slots - 1);
}

inline bool RayMemo::Holds(const Slot& slot, const Question& question) {
    // An empty slot's question has room for no hit, which no question asked has.
    const auto* kept = reinterpret_cast<const unsigned char*>(&slot.Asked);
    const auto* asked = reinterpret_cast<const unsigned char*>(&question);
    uint32_t keptLast = 0;
    uint32_t askedLast = 0;
    std::memcpy(&keptLast, kept + 24, sizeof keptLast);
    std::memcpy(&askedLast, asked + 24, sizeof askedLast);
    return Word(kept) == Word(asked) && Word(kept + 8) == Word(asked + 8) &&
           Word(kept + 16) == Word(asked + 16) && keptLast == askedLast;
}

} // namespace Saltwake::Engine
