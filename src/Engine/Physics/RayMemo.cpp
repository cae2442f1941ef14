#include "Engine/Physics/RayMemo.h"

#include <cstring>

namespace Saltwake::Engine {
namespace {

static_assert(sizeof(RayMemo::Question) == 28, "a question is compared as bytes, so it has no padding");

uint64_t Word(const void* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// Spreads every bit of the word over all of them (the finaliser of splitmix64), so that rays that differ
/// in a sign alone, as a probe to the left and one to the right do, land apart.
uint64_t Mixed(uint64_t word) {
    word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ull;
    word = (word ^ (word >> 27)) * 0x94d049bb133111ebull;
    return word ^ (word >> 31);
}

} // namespace

RayMemo::RayMemo() : _slots(std::make_unique<Slot[]>(Slots)) {
    static_assert(sizeof(Slot) == 64);
    static_assert((Slots & (Slots - 1)) == 0);
}

size_t RayMemo::SlotOf(const Question& question) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&question);
    uint32_t last = 0;
    std::memcpy(&last, bytes + 24, sizeof last);
    uint64_t hash = Mixed(Word(bytes) ^ Mixed(Word(bytes + 8) ^ Mixed(Word(bytes + 16) ^ last)));
    return static_cast<size_t>(hash) & (Slots - 1);
}

const RayMemo::Slot* RayMemo::Find(const Question& question) const {
    // An empty slot's question has room for no hit, which no question asked has.
    const Slot& slot = _slots[SlotOf(question)];
    return std::memcmp(&slot.Asked, &question, sizeof question) == 0 ? &slot : nullptr;
}

void RayMemo::Keep(const Slot& answered) {
    _slots[SlotOf(answered.Asked)] = answered;
}

} // namespace Saltwake::Engine
