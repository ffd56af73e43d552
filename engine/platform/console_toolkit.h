#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A console maker's network toolkit (trophies): started once, then asked for requests whose
// answers come back as events. Desktop and mobile builds have none; the only implementation
// here says so at start-up and refuses every request.
struct ConsoleToolkitStartParams {
    std::vector<std::pair<std::string, int>> ageRestrictions;  // (country code, age)
    long long memoryPoolBytes = 0;
    int poolScale = 1;  // the further pools, as a multiple of their default size
};

struct ConsoleToolkitStartResult {
    bool ready = false;
    std::string message;
};

struct ConsoleToolkitEvent {
    std::string service;
    int callNumber = 0;
    std::string call;
    int requestId = 0;
    std::string user;
    bool hasResponse = false;
    int returnCode = 0;
};

// Raised by a toolkit call that fails; extendedMessage says what the toolkit reported.
class ConsoleToolkitError : public std::runtime_error {
public:
    ConsoleToolkitError(const std::string& what, std::string extended)
        : std::runtime_error(what), extendedMessage(std::move(extended)) {}
    std::string extendedMessage;
};

class ConsoleToolkit {
public:
    using EventHandler = std::function<void(const ConsoleToolkitEvent&)>;

    virtual ~ConsoleToolkit() = default;
    virtual ConsoleToolkitStartResult Initialize(const ConsoleToolkitStartParams& params) = 0;
    virtual std::string SdkVersion() const = 0;
    virtual std::string WrapperVersion() const = 0;
    // Each returns the request number the toolkit gave the request.
    virtual int RegisterTrophyPack() = 0;
    virtual int UnlockTrophy(int trophyId) = 0;
    // A response code as the toolkit words it.
    virtual std::string ReturnCodeText(int code) const = 0;
    virtual int Subscribe(EventHandler handler) = 0;
    virtual void Unsubscribe(int id) = 0;

    // The toolkit of this platform; tests may put another in (null puts the platform's back).
    static ConsoleToolkit& Current();
    static void SetCurrent(ConsoleToolkit* toolkit);
};

// Where no console toolkit exists: start-up reports that it is not there, requests throw.
class NoConsoleToolkit : public ConsoleToolkit {
public:
    static constexpr const char* kMessage = "no console toolkit on this platform";

    ConsoleToolkitStartResult Initialize(const ConsoleToolkitStartParams&) override { return {false, kMessage}; }
    std::string SdkVersion() const override { return "none"; }
    std::string WrapperVersion() const override { return "none"; }
    int RegisterTrophyPack() override { throw ConsoleToolkitError("RegisterTrophyPack failed", kMessage); }
    int UnlockTrophy(int) override { throw ConsoleToolkitError("UnlockTrophy failed", kMessage); }
    std::string ReturnCodeText(int code) const override { return "code " + std::to_string(code); }
    int Subscribe(EventHandler) override { return ++lastId_; }
    void Unsubscribe(int) override {}

private:
    int lastId_ = 0;
};

}  // namespace engine
