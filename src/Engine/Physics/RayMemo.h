#pragma once

#include "Engine/Physics/Physics.h"

#include <cstdint>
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

    /// The slot that holds the question, if one does; its answer may have been found before a change.
    const Slot* Find(const Question& question) const;
    /// Keeps the answer in the question's slot, in place of what the slot held. A question is asked with
    /// room for at least one hit.
    void Keep(const Slot& answered);

private:
    static size_t SlotOf(const Question& question);

    std::unique_ptr<Slot[]> _slots;
};

} // namespace Saltwake::Engine
