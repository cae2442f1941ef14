/*
 * Holds the session, sign-in and start-up values that the application shares, in one struct behind
 * plain getters and setters. A setter replaces its own value without checking it and tells nobody,
 * so code that depends on a change has to read the value again.
 */
#include "Shell/Game/Common/GlobalState.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::Game::GlobalState {
namespace {

struct Values {
    std::string Session;
    RawNode RawNodeRepositories;
    std::string AuthType;
    std::string AuthId;
    std::string ServerKey;
    std::string ClientKey;
    // The two flags start as false and are independent here: setting one does not touch the other.
    bool Initialized = false;
    bool CrucialInitialized = false;
    Ref<IContext> Context;
};

ApplicationStatic<Values> values;

} // namespace

// The reference is to the stored string itself, so it shows whatever the next SetSession puts
// there; copy the string to keep the old value. The other string getters work alike.
const std::string& Session() {
    return values->Session;
}

void SetSession(std::string folder) {
    values->Session = std::move(folder);
}

const RawNode& RawNodeRepositories() {
    return values->RawNodeRepositories;
}

void SetRawNodeRepositories(RawNode repositories) {
    values->RawNodeRepositories = std::move(repositories);
}

const std::string& AuthType() {
    return values->AuthType;
}

void SetAuthType(std::string type) {
    values->AuthType = std::move(type);
}

const std::string& AuthId() {
    return values->AuthId;
}

void SetAuthId(std::string id) {
    values->AuthId = std::move(id);
}

const std::string& ServerKey() {
    return values->ServerKey;
}

void SetServerKey(std::string key) {
    values->ServerKey = std::move(key);
}

const std::string& ClientKey() {
    return values->ClientKey;
}

void SetClientKey(std::string key) {
    values->ClientKey = std::move(key);
}

bool Initialized() {
    return values->Initialized;
}

void SetInitialized(bool initialized) {
    values->Initialized = initialized;
}

bool CrucialInitialized() {
    return values->CrucialInitialized;
}

void SetCrucialInitialized(bool initialized) {
    values->CrucialInitialized = initialized;
}

// Copy the Ref to keep using a context across SetContext, which releases the one held here.
const Ref<IContext>& Context() {
    return values->Context;
}

void SetContext(Ref<IContext> context) {
    values->Context = std::move(context);
}

} // namespace Saltwake::Game::GlobalState
