#pragma once

#include "Runtime/Futures/IFuture.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// One attempt to tie the account to an outside one, or to undo that: made by the factory, run once, and
/// read. Success also stores the method that the next sign-in uses.
class IBindingMethod : public Object {
public:
    // The futures are running, and complete when the attempt is over, whatever came of it.
    virtual Ref<IFuture> Bind() = 0;
    virtual Ref<IFuture> Unbind() = 0;

    virtual bool Status() const = 0;
    /// The answer to a Bind that succeeded, which AccountKeys::Parse accepts; otherwise empty.
    virtual const std::string& ServerKey() const = 0;
};

/// Binds to the player's account of the platform's game services.
class GoogleGameBindingMethod final : public IBindingMethod {
public:
    Ref<IFuture> Bind() override;
    Ref<IFuture> Unbind() override;

    bool Status() const override { return _status; }
    const std::string& ServerKey() const override { return _serverKey; }

private:
    Routine RequestBind();
    Routine RequestUnbind();

    bool _status = false;
    std::string _serverKey;
};

namespace BindingMethodFactory {

/// Knows AuthMethodConstants::GoogleGame, and throws for any other name.
Ref<IBindingMethod> Create(std::string_view name);

} // namespace BindingMethodFactory

} // namespace Saltwake::Game
