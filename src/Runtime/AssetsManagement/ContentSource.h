#pragma once

#include "Engine/Assets/Operation.h"
#include "Runtime/AssetsManagement/Library.h"

#include <cstdint>
#include <string>

namespace Saltwake::AssetsManagement {

/// Where content that is not on the device yet comes from. This one asks the engine; tests derive their own.
class ContentSource : public Object {
public:
    /// The bytes still to fetch for the address and what it depends on.
    virtual Ref<OperationOf<int64_t>> GetDownloadSize(const std::string& address);
    virtual Ref<Operation> Download(const std::string& address);

    /// The bytes that are free for downloads, or -1 when that is unknown.
    virtual int64_t FreeSpace();
};

} // namespace Saltwake::AssetsManagement
