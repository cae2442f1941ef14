#pragma once

namespace Saltwake::SharedUtils {

/// A service with something to let go of. Its container calls Destroy when it gives the service up.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    virtual void Destroy() = 0;
};

} // namespace Saltwake::SharedUtils
