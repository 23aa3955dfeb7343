#pragma once
// HTTP GET on libcurl's multi interface. Nothing blocks: poll(), called once a frame, moves every
// transfer on and finishes those that are complete. Time-outs are counted in frame time by the
// callers; the safety limit here only stops transfers that would otherwise hang for good.
// Destroying Http cancels what is still pending.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpRequest.h"

namespace engine {

// The address as logs may show it: a user name and password in it become "***".
std::string redactedUrl(std::string_view url);

class Http {
public:
    // A reply past its limit is refused whole (the request fails, a download's file stays as it was).
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;
    static constexpr std::size_t kMaxDownloadBytes = 128u << 20;

    explicit Http(std::chrono::milliseconds safetyLimit = std::chrono::seconds(60));
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    std::shared_ptr<HttpRequest> get(std::string url, std::size_t maxBytes = kMaxBodyBytes);
    // The body goes to a temporary file beside `file`, which replaces `file` only on a 2xx reply;
    // on anything else `file` stays as it was.
    std::shared_ptr<HttpRequest> download(std::string url, std::filesystem::path file,
                                          std::size_t maxBytes = kMaxDownloadBytes);

    void poll();
    std::size_t transferCount() const { return transfers_.size(); }  // started and not yet dropped

private:
    struct Transfer;

    std::shared_ptr<HttpRequest> start(std::unique_ptr<Transfer> transfer);
    void finish(Transfer& transfer, int curlResult);

    void* multi_ = nullptr;  // CURLM
    std::chrono::milliseconds safetyLimit_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
