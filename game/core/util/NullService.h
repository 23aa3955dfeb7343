#pragma once
// The shared half of every subsystem's stand-in while that subsystem is not built: it counts each
// call and logs the first one of each method, so a feature that silently does nothing shows in
// the log and in the tests that read the counts.
#include <map>
#include <string>
#include <string_view>

class NullService {
public:
    explicit NullService(std::string_view service) : service_(service) {}
    virtual ~NullService() = default;

    std::string_view ServiceName() const { return service_; }
    // Calls so far, by method name.
    const std::map<std::string, int, std::less<>>& Calls() const { return calls_; }
    int CallsOf(std::string_view method) const;

protected:
    void Called(std::string_view method) const;

private:
    std::string service_;
    mutable std::map<std::string, int, std::less<>> calls_;
};
