/*
 * Runs GET requests as curl easy handles on one shared multi handle. get() and download() build a
 * Transfer, start() hands it to curl, and poll() drives them all: data arrives through onData()
 * into memory or a temporary file, then finish() records the outcome on the HttpRequest shared
 * with the caller. A Transfer owns its curl handle, descriptor and temporary file, so dropping it
 * at any stage cleans up after it. A request that cannot be started is returned already failed.
 */
#include "engine/http/Http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Http";
constexpr long kMaxRedirects = 5;

struct CurlGlobal {
    CurlGlobal() : ok(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlGlobal() {
        if (ok) curl_global_cleanup();
    }
    bool ok;
};

// The local static starts libcurl once, on first use, and cleans it up at program exit.
bool curlReady() {
    static CurlGlobal global;
    return global.ok;
}

// Query strings may carry tokens and addresses a user name and password: logs show neither.
std::string withoutQuery(std::string_view url) {
    return redactedUrl(url.substr(0, url.find_first_of("?#")));
}

}  // namespace

std::string redactedUrl(std::string_view url) {
    const auto scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const auto hostEnd = url.find_first_of("/?#", hostStart);
    const auto at = url.substr(hostStart, hostEnd - hostStart).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, hostStart)) + "***@" + std::string(url.substr(hostStart + at + 1));
}

// One GET and all it owns. curl keeps raw pointers to it (write target, error buffer), so it lives
// on the heap and is never copied; the vector moves only the owning pointer.
struct Http::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURLM* multi = nullptr;  // set once the transfer runs
    CURL* easy = nullptr;
    std::string body;
    std::size_t received = 0;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::filesystem::path target;  // downloads only: the file, and the temporary one beside it
    std::filesystem::path temp;
    int fd = -1;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    explicit Transfer(std::shared_ptr<HttpRequest> r) : request(std::move(r)) {}
    ~Transfer() {
        if (easy) {
            // The easy handle has to leave the multi handle before it is cleaned up.
            if (multi) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        closeFile();
        std::error_code ec;
        // A temp path still set means the download was never stored, so the partial file goes.
        if (!temp.empty()) std::filesystem::remove(temp, ec);
    }

    bool closeFile() {
        if (fd < 0) return true;
        int rc = ::close(fd);
        // Forgotten even if close() failed, so the descriptor is never closed twice.
        fd = -1;
        return rc == 0;
    }

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Subtracting cannot wrap, as received never passes maxBytes, while adding n to received
        // could overflow. With a limit of 10 and 8 received, a chunk of 3 is refused.
        if (n > t->maxBytes - t->received) {
            t->tooLarge = true;
            return 0;  // curl ends the transfer; nothing of it is kept
        }
        t->received += n;
        if (t->fd < 0)
            t->body.append(data, n);
        else if (!writeAllToFd(t->fd, std::string_view(data, n)))
            return 0;  // curl fails the transfer with a write error
        return n;
    }

    // Moves a complete download into place: synced first, so a crash leaves the old file or the new.
    bool store() {
        // The first failing step skips the rest and leaves temp set for the destructor to remove.
        // A failed close() counts, since write errors may only show up there.
        const bool ok = ::fsync(fd) == 0 && closeFile() && std::rename(temp.c_str(), target.c_str()) == 0;
        if (ok) temp.clear();
        return ok;
    }
};

Http::Http(std::chrono::milliseconds safetyLimit) : safetyLimit_(safetyLimit) {
    if (curlReady()) multi_ = curl_multi_init();
    if (!multi_) Log::error(kTag, "libcurl could not start; every request will fail");
}

Http::~Http() {
    // Cancelling first lets callers who still hold a request see it fail instead of pending
    // forever. The transfers must then go before the multi handle they are attached to.
    for (auto& t : transfers_) t->request->cancel();
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpRequest> Http::get(std::string url, std::size_t maxBytes) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url)));
    auto transfer = std::make_unique<Transfer>(std::move(request));
    transfer->maxBytes = maxBytes;
    return start(std::move(transfer));
}

std::shared_ptr<HttpRequest> Http::download(std::string url, std::filesystem::path file,
                                            std::size_t maxBytes) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url)));
    auto transfer = std::make_unique<Transfer>(request);
    transfer->maxBytes = maxBytes;
    std::error_code ec;
    // The error is ignored here: if the folder is missing, creating the temporary file fails and
    // reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Placed beside the target so that the final rename stays within one file system. mkostemp()
    // replaces the X's in place, so pattern then holds the real name.
    std::string pattern = file.string() + ".part-XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        request->fail("cannot create " + pattern + ": " + std::strerror(errno));
        Log::warning(kTag, request->error());
        return request;
    }
    ::fchmod(fd, 0644);
    transfer->fd = fd;
    transfer->temp = pattern;
    transfer->target = std::move(file);
    return start(std::move(transfer));
}

std::shared_ptr<HttpRequest> Http::start(std::unique_ptr<Transfer> transfer) {
    auto request = transfer->request;
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        request->fail("HTTP unavailable");
        return request;
    }
    transfer->easy = easy;
    CURLcode rc = CURLE_OK;
    // After the first option that fails, the others are skipped and rc keeps that error.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request->url().c_str());
    // Addresses may come from downloaded configuration: never let them reach local files.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(safetyLimit_.count()));
    set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
    set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
    set(CURLOPT_ERRORBUFFER, transfer->errorText);
    if (rc != CURLE_OK || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        request->fail(std::string("cannot start request: ") + curl_easy_strerror(rc));
        return request;
    }
    // Set only once the handle has been added, as the destructor uses it to decide whether to
    // detach.
    transfer->multi = multi_;
    transfers_.push_back(std::move(transfer));
    return request;
}

void Http::poll() {
    if (!multi_) return;
    // cancel() only marks the request; dropping it before curl runs keeps finish() from
    // overwriting its cancelled state.
    std::erase_if(transfers_, [](const auto& t) { return t->request->cancelled_; });
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Copied out because msg does not survive the cleanup of its easy handle, which the erase
        // below triggers.
        const CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& t) { return t->easy == easy; });
        if (it == transfers_.end()) continue;
        finish(**it, result);
        transfers_.erase(it);
    }
}

void Http::finish(Transfer& t, int curlResult) {
    HttpRequest& r = *t.request;
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    r.status_ = static_cast<int>(code);
    // Comes before the curl result, since refusing data in onData() also surfaces there as a plain
    // write error.
    if (t.tooLarge) {
        r.fail("refused: the reply is larger than " + std::to_string(t.maxBytes) + " bytes");
        Log::error(kTag, "GET " + withoutQuery(r.url()) + " " + r.error());
        return;
    }
    if (curlResult != CURLE_OK) {
        // curl's buffer holds the more detailed text when it wrote one; otherwise the generic text
        // for the code is used.
        r.fail(t.errorText[0] ? t.errorText : curl_easy_strerror(static_cast<CURLcode>(curlResult)));
        Log::info(kTag, "GET " + withoutQuery(r.url()) + " failed: " + r.error());
        return;
    }
    const bool success = code >= 200 && code < 300;
    if (!success)
        Log::warning(kTag, "GET " + withoutQuery(r.url()) + " answered HTTP " + std::to_string(code));
    // A download answered with, say, 404 skips the store and still ends as Done; its temporary
    // file is removed with the transfer.
    if (t.fd >= 0 && success && !t.store()) {
        r.fail("cannot store download in " + t.target.string() + ": " + std::strerror(errno));
        Log::warning(kTag, r.error());
        return;
    }
    if (t.fd < 0) r.body_ = std::move(t.body);
    r.state_ = HttpRequest::State::Done;
}

}  // namespace engine
