#pragma once

namespace Saltwake::BL {

/// A place in a circular list that the members themselves make up, so that joining allocates nothing and a
/// member leaves by being destructed. One node that belongs to no member serves as the head.
class RingNode {
public:
    RingNode() = default;
    RingNode(const RingNode&) = delete;
    RingNode& operator=(const RingNode&) = delete;

    explicit RingNode(RingNode* head) : _previous(head->_previous), _next(head) {
        _previous->_next = this;
        _next->_previous = this;
    }

    ~RingNode() {
        _previous->_next = _next;
        _next->_previous = _previous;
    }

    RingNode* NextInRing() const { return _next; }

private:
    RingNode* _previous = this;
    RingNode* _next = this;
};

} // namespace Saltwake::BL
