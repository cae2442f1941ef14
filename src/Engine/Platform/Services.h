#pragma once

#include "Base/Enum.h"
#include "Engine/Platform/LocalTime.h"
#include "Engine/Platform/PlatformService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What a platform may or may not offer. Each class here is both the interface and its desktop form,
// which (the browser aside) reports the service unavailable. A port or a test overrides what it needs.
// Callbacks come on the main thread, possibly before the call returns.

namespace Saltwake::Engine {

class Browser : public PlatformService<Browser> {
public:
    /// Opens an http, https or mailto address and tells whether that worked. Any other is refused,
    /// because the desktop would as gladly open a local file or start a program.
    bool Open(const std::string& address);

protected:
    virtual bool Launch(const std::string& address);
};

/// The application's own pages outside the game. Each call tells whether the page was opened.
class AppPages : public PlatformService<AppPages> {
public:
    virtual bool OpenStorePage(const std::string& address);
    virtual bool OpenSystemSettings();
};

enum class SignInStatus { Success, Canceled, InternalError, Unavailable };
SALTWAKE_ENUM_NAMES(SignInStatus, Success, Canceled, InternalError, Unavailable)

/// The platform's player account, which proves itself to our server with a one-time code.
class GameServices : public PlatformService<GameServices> {
public:
    virtual bool IsAvailable() const;
    virtual void Authenticate(std::function<void(SignInStatus)> finished);
    /// Answers with the server auth code, or with nothing when there is none to be had.
    virtual void RequestServerSideAccess(bool forceRefreshToken,
                                         std::function<void(std::optional<std::string>)> finished);
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool HighImportance = false;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    LocalTime FireTime;
};

enum class NotificationPermission { Granted, Denied, DeniedForGood };

/// Notifications that the system shows while the game is not running.
class NotificationScheduler : public PlatformService<NotificationScheduler> {
public:
    virtual bool IsAvailable() const;

    /// The version of the system's programming interface; 0 where it has no such number.
    virtual int ApiLevel() const;
    /// Whether notifications need the player's consent, asked for by `RequestPermission`.
    virtual bool AsksForPermission() const;
    virtual bool HasPermission() const;
    virtual void RequestPermission(std::function<void(NotificationPermission)> answered);

    virtual bool HasChannel(const std::string& id) const;
    virtual void RegisterChannel(const NotificationChannel& channel);

    /// Gives the notification's id, or nothing when it was not scheduled.
    virtual std::optional<int> Schedule(const LocalNotification& notification, const std::string& channelId);
    virtual void Cancel(int id);
    /// Also those of earlier runs.
    virtual void CancelAll();
};

/// `std::monostate` stands for a text without a value.
using AnalyticsValue = std::variant<std::monostate, std::string, bool, std::int64_t, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsConfiguration {
    std::string ApplicationVersion;
    std::string UserId;
    int CurrentLevel = 1;
    bool TrackingEnabled = true;
    bool LoggingEnabled = false;
};

/// The client of an analytics service. The desktop form sends nothing anywhere.
class AnalyticsSink : public PlatformService<AnalyticsSink> {
public:
    virtual bool IsAvailable() const;
    virtual void Initialize(const std::string& applicationKey, const AnalyticsConfiguration& configuration);
    virtual void SetUserId(const std::string& userId);
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters);
};

enum class DependencyStatus { Available, Missing, NeedsUpdate };
SALTWAKE_ENUM_NAMES(DependencyStatus, Available, Missing, NeedsUpdate)

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };

/// The client of a crash-reporting service and its usage events. The desktop form sends nothing anywhere.
class CrashSink : public PlatformService<CrashSink> {
public:
    virtual bool IsAvailable() const;
    /// Checks what the client needs of the device, and repairs what it can.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> finished);
    virtual void SetConsent(ConsentType type, bool granted);
    virtual void SetCollectionEnabled(bool enabled);
    virtual void Initialize();
    virtual void SetUncaughtExceptionsFatal(bool fatal);
    virtual void SetUserId(const std::string& userId);
    virtual void SetCustomKey(const std::string& key, const std::string& value);
    virtual void AppendLog(const std::string& line);
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters);
};

} // namespace Saltwake::Engine
