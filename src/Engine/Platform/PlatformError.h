#pragma once

#include "Base/Errors.h"

namespace Saltwake::Engine {

/// The operating system or a device refused something. The message names the file or device.
class PlatformError : public Error {
public:
    using Error::Error;
};

} // namespace Saltwake::Engine
