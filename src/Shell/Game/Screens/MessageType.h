#pragma once

#include "Base/Enum.h"

namespace Saltwake::Game {

/// The kind of an overlay. Approve and Warning can be cancelled.
enum class OverlayUIType { None, Approve, Info, Update, Warning };
SALTWAKE_ENUM_NAMES(OverlayUIType, None, Approve, Info, Update, Warning)

/// What an overlay says.
enum class MessageType {
    None,
    PrivacyPolicy,
    AuthError,
    NoInternet,
    NotEnoughSpace,
    ExitGoogleAcc,
    DeleteAcc1,
    DeleteAcc2,
    Upgrade,
    ChangeLocale,
    OpenAppSettings,
    DownloadError,
    DataError,
    RepoError,
    /// The request did not complete.
    ServerError1,
    /// The server refused it.
    ServerError2,
    AuthNoUserError,
    /// The offline player's file could not be written.
    SaveError,
    /// Another copy of the game has the same files open.
    AlreadyRunning,
    /// The device's key could not be kept in the game's folder, and the game cannot start without it.
    CannotKeepFiles,
};

} // namespace Saltwake::Game
