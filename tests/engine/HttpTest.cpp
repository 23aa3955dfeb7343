/*
 * Tests the HTTP client against a local server, from plain replies to limits, cancelling and
 * downloads. A request starts out Pending and moves on only while http.poll() is called, so the
 * helpers poll in a loop until it is Done or Failed. Done means that a reply came, whatever its
 * status; Failed means there was none to use, and error() says why. Download tests also compare
 * the folder before and after, because an old file must survive everything but a successful reply.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/http/Http.h"
#include "engine/time/Clock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using State = engine::HttpRequest::State;
using namespace std::chrono_literals;

// One mebibyte of binary data, zero bytes included: byte 1 is 31, byte 9 is 279 % 251 = 28. The
// pattern repeats every 251 bytes, which does not line up with power-of-two buffers, so a lost or
// swapped block shows in the comparison.
std::string packBytes() {
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
    return bytes;
}

// Lists regular files below the folder by relative path. Directory order is unspecified, so the
// names are sorted to make the result comparable.
std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Polls once a frame, as the engine does, until the requests are finished (or a real-time guard
// runs out, so a fault fails the test instead of hanging it).
void pollUntilDone(Http& http, std::initializer_list<const HttpRequest*> requests) {
    // When this time runs out the function simply returns; the caller's check of the state is what
    // then fails.
    const auto guard = std::chrono::steady_clock::now() + 10s;
    auto pending = [&] {
        return std::any_of(requests.begin(), requests.end(), [](auto r) { return !r->isDone(); });
    };
    while (pending() && std::chrono::steady_clock::now() < guard) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
}

// Gives each test its own server with fixed replies. Requests to /slow stay open until the test
// releases them, which lets a test act while a transfer is under way.
class HttpTest : public testing::Test {
protected:
    // Loopback is exempted from any proxy set in the environment, which would otherwise receive
    // these requests. Routes are added before the server starts, and a failed start skips the test
    // body.
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        auto& server_ = server.routes();
        server_.set_keep_alive_timeout(1);
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        for (int status : {400, 414, 500}) {
            server_.Get("/status" + std::to_string(status),
                        [status](const httplib::Request&, httplib::Response& res) {
                            res.status = status;
                            res.set_content("no", "text/plain");
                        });
        }
        // The size matters to the limit test, which asks for this reply with limits of 2999 and
        // 3000.
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3000, 'x'), "text/plain");
        });
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/pack", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(packBytes(), "application/octet-stream");
        });
        // Answers only when the test lets it (at the latest when the test ends).
        server.addHeld("/slow", "late");
        ASSERT_TRUE(server.start());
    }

    std::string url(const std::string& path) const { return server.url(path); }
    void releaseSlowReplies() { server.release(); }

    // Polls until `n` requests are held by the slow handler.
    void waitForSlowArrivals(Http& http, int n) {
        // Polls while it waits, because the requests do not get to the server unless the client is
        // driven.
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (server.heldArrivals() < n && std::chrono::steady_clock::now() < guard) {
            http.poll();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(server.heldArrivals(), n);
    }

    testing_support::LocalHttpServer server;
};

// A port that refuses connections: bound, so nobody else takes it, but not listening.
class RefusingPort {
public:
    // Port 0 lets the system pick a free port, and getsockname then tells which one it was. The
    // socket stays open as long as this object, keeping the port taken; if either call fails,
    // port_ remains 0.
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), size) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size) == 0)
            port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_;
    int port_ = 0;
};

// A 404 is Done, with its body kept and no error, and a redirect is followed, so the status and
// body are those of its target. All requests are started before the first poll to show that get()
// alone does no work.
TEST_F(HttpTest, GetReportsEveryReplyWithItsStatus) {
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"/hello", 200, "hello world"},
        {"/missing", 404, "no such thing"},
        {"/redirect", 200, "hello world"},
    };
    Http http;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (const auto& c : cases) requests.push_back(http.get(url(c.path)));
    for (const auto& r : requests) EXPECT_EQ(r->state(), State::Pending) << "nothing happens before a poll";
    for (const auto& r : requests) pollUntilDone(http, {r.get()});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(requests[i]->state(), State::Done);
        EXPECT_EQ(requests[i]->status(), cases[i].status);
        EXPECT_EQ(requests[i]->body(), cases[i].body);
        EXPECT_EQ(requests[i]->error(), "");
    }
    // Finished transfers are let go by the client even though the test still holds the request
    // objects.
    EXPECT_EQ(http.transferCount(), 0u);
}

TEST_F(HttpTest, AnErrorStatusIsOneLogLineWithoutTheAddressSecrets) {
    Http http;
    for (const char* path : {"/missing", "/status400", "/status414", "/status500"}) {
        SCOPED_TRACE(path);
        testing_support::LogCapture log;
        std::string address = url(path);
        address.insert(address.find("://") + 3, "player:hunter2@");
        auto r = http.get(address + "?token=abc");
        pollUntilDone(http, {r.get()});
        EXPECT_EQ(r->state(), State::Done);
        // Dropping the 7 characters of "/status" leaves the number: "/status414" becomes "414".
        const std::string status = std::string(path) == "/missing" ? "404" : std::string(path).substr(7);
        EXPECT_EQ(log.count("answered HTTP " + status), 1u);
        EXPECT_EQ(log.count("***@127.0.0.1"), 1u);
        EXPECT_EQ(log.count("hunter2"), 0u);
        EXPECT_EQ(log.count("token"), 0u);
    }
    // The second "@" belongs to the path and stays; just the part before the host is replaced.
    EXPECT_EQ(engine::redactedUrl("http://user:pw@host:8/a@b"), "http://***@host:8/a@b");
    EXPECT_EQ(engine::redactedUrl("http://host/path"), "http://host/path");
}

// The limit is inclusive: 3000 bytes pass a limit of 3000 and fail one of 2999. A refused get()
// keeps no partial body, and a refused download leaves "old" in the file. Each refusal logs its
// own line, hence the count of 2.
TEST_F(HttpTest, AReplyPastItsLimitIsRefusedAndADownloadLeavesTheFileAsItWas) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "cache", "old"));
    Http http;
    testing_support::LogCapture log;
    auto get = http.get(url("/big"), 2999);
    auto download = http.download(url("/big"), dir / "cache", 2999);
    auto fits = http.get(url("/big"), 3000);
    pollUntilDone(http, {get.get(), download.get(), fits.get()});
    EXPECT_EQ(get->state(), State::Failed);
    EXPECT_EQ(get->body(), "");
    EXPECT_EQ(download->state(), State::Failed);
    EXPECT_EQ(engine::readFile(dir / "cache"), "old");
    EXPECT_EQ(log.count("larger than 2999 bytes"), 2u);
    EXPECT_EQ(fits->state(), State::Done);
    EXPECT_EQ(fits->body().size(), 3000u);
}

// A refused connection, a scheme other than HTTP, text that is no address and an empty string all
// end the same way: Failed, status 0, a reason in error() and no body.
TEST_F(HttpTest, NoReplyFails) {
    RefusingPort refusing;
    const std::string urls[] = {refusing.url(), "file:///etc/hostname", "not an address", ""};
    Http http;
    for (const auto& u : urls) {
        SCOPED_TRACE(u);
        auto r = http.get(u);
        pollUntilDone(http, {r.get()});
        EXPECT_EQ(r->state(), State::Failed);
        EXPECT_TRUE(r->isDone());
        EXPECT_EQ(r->status(), 0);
        EXPECT_NE(r->error(), "");
        EXPECT_EQ(r->body(), "");
    }
}

TEST_F(HttpTest, ASlowReplyIsGivenUpInFrameTimeAndCancelled) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "pack.bin", "old"));
    Http http;
    auto get = http.get(url("/slow"));
    auto download = http.download(url("/slow"), dir / "pack.bin");

    engine::ManualFrameClock clock;
    // The caller's patience is counted in game time, here about 30 frames of 1/60 s. The clock is
    // advanced by hand, so the outcome does not depend on how fast the machine is.
    constexpr double kFrame = 1.0 / 60, kGiveUpAfter = 0.5;
    const double start = clock.seconds();
    while (!get->isDone() && clock.seconds() - start < kGiveUpAfter) {
        http.poll();
        clock.advance(kFrame);
        if (server.heldArrivals() < 2) std::this_thread::sleep_for(2ms);  // let the requests reach the server
    }
    // Both requests must be held by the server before the cancel, otherwise the test would cancel
    // something that had not really begun.
    waitForSlowArrivals(http, 2);
    EXPECT_EQ(get->state(), State::Pending);
    EXPECT_EQ(download->state(), State::Pending);

    // Cancelling takes effect at once: the state is Failed before any further poll. The next poll
    // then drops both transfers.
    get->cancel();
    download->cancel();
    for (const auto& r : {get, download}) {
        EXPECT_EQ(r->state(), State::Failed);
        EXPECT_EQ(r->error(), "cancelled");
    }
    http.poll();
    EXPECT_EQ(http.transferCount(), 0u);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"pack.bin"}) << "the partial download is gone";
    EXPECT_EQ(engine::readFile(dir / "pack.bin"), "old");

    // The server now answers requests that were given up. Ten more polls must neither revive them
    // nor fill in a body.
    releaseSlowReplies();
    for (int frame = 0; frame < 10; ++frame) http.poll();
    EXPECT_EQ(get->state(), State::Failed) << "a late reply changes nothing";
    EXPECT_EQ(get->body(), "");
}

TEST_F(HttpTest, TheSafetyLimitStopsAHangingRequest) {
    // A limit of 150 ms of real time. The server holds the reply, so nothing else ends the request
    // before the polling guard.
    Http http(150ms);
    auto r = http.get(url("/slow"));
    pollUntilDone(http, {r.get()});
    EXPECT_EQ(r->state(), State::Failed);
    EXPECT_NE(r->error(), "");
}

TEST_F(HttpTest, DownloadReplacesTheFileOnlyOnSuccess) {
    testing_support::TempDir dir;
    // These folders do not exist yet; the download has to create them.
    const auto file = dir / "packs" / "de" / "pack.bin";
    const std::string pack = packBytes();
    RefusingPort refusing;
    Http http;

    auto fresh = http.download(url("/pack"), file);
    pollUntilDone(http, {fresh.get()});
    EXPECT_EQ(fresh->state(), State::Done);
    EXPECT_EQ(fresh->status(), 200);
    EXPECT_EQ(fresh->body(), "") << "the reply went to the file";
    EXPECT_TRUE(engine::readFile(file) == pack);

    struct Case {
        std::string url;
        State state;
        int status;
    };
    // The missing page is Done with 404, yet its body must not replace the file. Callers therefore
    // need the status as well as the state to know whether a download worked.
    const Case failures[] = {
        {url("/missing"), State::Done, 404},
        {refusing.url(), State::Failed, 0},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.url);
        auto r = http.download(c.url, file);
        pollUntilDone(http, {r.get()});
        EXPECT_EQ(r->state(), c.state);
        EXPECT_EQ(r->status(), c.status);
        EXPECT_TRUE(engine::readFile(file) == pack) << "the old file stays";
    }
    // An exact listing also catches a leftover partial file under another name.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"packs/de/pack.bin"})
        << "no temporary file is left";
}

// The requests are shared, so they outlive the client and can still be read. Destroying it marks
// them as cancelled, just as cancel() would, which keeps a caller from waiting on a request that
// nobody polls any more.
TEST_F(HttpTest, DestroyingHttpCancelsWhatIsPending) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "pack.bin", "old"));
    std::shared_ptr<HttpRequest> get, download;
    {
        Http http;
        get = http.get(url("/slow"));
        download = http.download(url("/slow"), dir / "pack.bin");
        // Makes sure both transfers are open when the client goes, so that the partial download
        // has to be cleaned up by its destructor.
        waitForSlowArrivals(http, 2);
    }
    for (const auto& r : {get, download}) {
        EXPECT_EQ(r->state(), State::Failed);
        EXPECT_EQ(r->error(), "cancelled");
    }
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"pack.bin"});
    EXPECT_EQ(engine::readFile(dir / "pack.bin"), "old");
}

}  // namespace
