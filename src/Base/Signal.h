#pragma once

#include "Base/Delegate.h"

#include <memory>
#include <vector>

namespace Saltwake {

/// An ordered list of handlers; duplicates are allowed.
///
/// Raising it calls the handlers that it held at that moment: one that is removed meanwhile still
/// runs, one that is added does not. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (handler) Editable().push_back(std::move(handler));
    }

    /// Removes the most recently added equal handler, if there is one.
    void Remove(const Handler& handler) {
        for (size_t i = Count(); i-- > 0;) {
            if ((*_handlers)[i] == handler) {
                Handlers& handlers = Editable();
                handlers.erase(handlers.begin() + static_cast<ptrdiff_t>(i));
                return;
            }
        }
    }

    void Clear() { _handlers = nullptr; }
    size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

    void operator()(Args... args) const {
        if (!_handlers) return;
        const std::shared_ptr<const Handlers> snapshot = _handlers;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    using Handlers = std::vector<Handler>;

    /// The list, copied first if a call in progress is walking it.
    Handlers& Editable() {
        if (!_handlers) _handlers = std::make_shared<Handlers>();
        else if (_handlers.use_count() > 1) _handlers = std::make_shared<Handlers>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

} // namespace Saltwake
