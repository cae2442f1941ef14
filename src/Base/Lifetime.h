#pragma once

#include <atomic>
#include <cstdint>

namespace Saltwake {

class Object;

/// The reference counts of one Object; only Ref, Weak and Object deal with it.
///
/// It lives apart from its object so that handles stay safe after the object is gone, which also
/// covers handles that were given out by a constructor that went on to throw.
class Lifetime {
public:
    explicit Lifetime(Object& object) : _object(&object) {}

    void Retain() { _strong.fetch_add(OneReference, std::memory_order_relaxed); }
    /// The last release queues the object for Object::Collect; it never frees on the spot.
    void Release();

    void RetainWeak() { _weak.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseWeak();

    /// False once the object's memory is gone.
    bool Exists() const { return _object != nullptr; }
    /// True once weak handles are to test as empty.
    bool IsExpired() const { return _isExpired; }

private:
    friend class Object;

    // The count and the "queued for collection" flag share a word, so that a release on a worker
    // thread and a collection on the main thread always agree on who touches the object last.
    static constexpr uint32_t Queued = 1;
    static constexpr uint32_t OneReference = 2;

    static void CollectQueued();
    void FreeUnlessRevived();

    Object* _object;
    std::atomic<uint32_t> _strong{OneReference}; // The constructor's own, until New adopts the object.
    std::atomic<uint32_t> _weak{1};              // All strong references together hold one.
    bool _isExpired = false;
};

} // namespace Saltwake
