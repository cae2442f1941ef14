#include "Runtime/AssetsManagement/ContentSource.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"

namespace Saltwake::AssetsManagement {

Ref<OperationOf<int64_t>> ContentSource::GetDownloadSize(const std::string& address) {
    return Assets::GetDownloadSizeAsync(address);
}

Ref<Operation> ContentSource::Download(const std::string& address) {
    return Assets::DownloadAsync(address);
}

int64_t ContentSource::FreeSpace() {
    return Files::FreeSpace(Folders::Data());
}

} // namespace Saltwake::AssetsManagement
