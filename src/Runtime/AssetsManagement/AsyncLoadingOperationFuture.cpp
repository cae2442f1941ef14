#include "Runtime/AssetsManagement/AsyncLoadingOperationFuture.h"

namespace Saltwake::AssetsManagement {

void AsyncLoadingOperationFuture::OnRun() {
    _handle = _start();
    if (_handle->IsDone()) Complete();
    else _handle->Completed.Add({this, &AsyncLoadingOperationFuture::OnOperationCompleted});
}

void AsyncLoadingOperationFuture::StopListening() {
    if (_handle) _handle->Completed.Remove({this, &AsyncLoadingOperationFuture::OnOperationCompleted});
}

} // namespace Saltwake::AssetsManagement
