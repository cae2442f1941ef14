#pragma once

#include <utility>

namespace Saltwake::Engine {

/// Gives each service one current instance, reached as `Browser::Current()`.
template <class Service>
class PlatformService {
public:
    virtual ~PlatformService() = default;

    static Service& Current() {
        static Service desktopForm;
        return _replacement ? *_replacement : desktopForm;
    }

    /// Makes `replacement` the current instance for as long as this lives.
    class Override {
    public:
        explicit Override(Service& replacement) : _previous(std::exchange(_replacement, &replacement)) {}
        ~Override() { _replacement = _previous; }

        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Service* _previous;
    };

private:
    static inline Service* _replacement = nullptr;
};

} // namespace Saltwake::Engine
