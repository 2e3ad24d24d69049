// The update check: when it asks, what it opens, and when it stays silent; and the download
// itself against a web server on the loopback interface with a certificate made here: a
// newer version, none, stalled servers that must time out, an oversize list, an untrusted
// certificate and redirects.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "CWebGrab.h"
#include "LoopbackHttpsServer.h"
#include "TestSupport.h"
#include "UpdateCheck.h"

namespace {

// The list parser finds the category column by the header word exactly as spelled here, so a
// corrected spelling would no longer match.
const std::string kNewerList = "Catetory,File Title,Version\nExecutable File,Vantrix,V1.020.00\n";
// Carries the version that VersionListTest treats as the running one: the list parses well, yet
// nothing in it is newer.
const std::string kSameList = "Catetory,File Title,Version\nExecutable File,Vantrix,V1.019.10\n";
// Compared in full with the message shown, so the wording, the line break and the V before the
// number all count. The parser itself hands back the version without its prefix.
constexpr const char* kQuestion = "New version (V1.020.00) is available !\nVisit download site ?";

// With `contentLength` false the size of the body is not announced, so a client can find it too
// large only while receiving it.
CannedAnswer Body(int status, const std::string& body, bool contentLength = true)
{
    CannedAnswer answer;
    answer.status = status;
    answer.body = body;
    answer.contentLength = contentLength;
    return answer;
}

CannedAnswer Redirect(int status, const std::string& location)
{
    CannedAnswer answer = Body(status, "");
    answer.location = location;
    return answer;
}

// Exactly one of the two stalls is set. The answer behind it is a good, newer list, so a fetch
// that got past the stall would succeed and fail the test.
CannedAnswer Stall(bool inHandshake)
{
    CannedAnswer answer = Body(200, kNewerList);
    answer.stallInHandshake = inHandshake;
    answer.stallAfterRequest = !inHandshake;
    return answer;
}

TEST(UpdateCheckTest, AsksAndOpensTheDownloadPageOfTheHost)
{
    // `fetched` and `list` steer the fake download; the last three fields are expectations.
    // `triedFetch` tells a check that never went to the network from one whose download failed,
    // since both stay silent.
    struct Case {
        const char* what;
        std::string host;
        bool fetched;     // the fetch succeeds
        std::string list;
        MsgAnswer answer;
        bool stops;       // the result: start-up ends
        bool asked;
        bool triedFetch;
    };
    // The last three rows offer a newer list and the answer Yes, so only the refusal of the host
    // can keep them silent. They expect no fetch at all, not merely no question.
    const Case cases[] = {
        {"newer, Yes", "updates.example", true, kNewerList, MsgAnswer::Yes, true, true, true},
        {"newer, No", "updates.example", true, kNewerList, MsgAnswer::No, false, true, true},
        {"not newer", "updates.example", true, kSameList, MsgAnswer::Yes, false, false, true},
        {"download failed", "updates.example", false, "", MsgAnswer::Yes, false, false, true},
        {"no host: the check is off", "", true, kNewerList, MsgAnswer::Yes, false, false, false},
        {"a host holding a path", "evil.example/x?", true, kNewerList, MsgAnswer::Yes, false, false, false},
        {"a host holding a user", "me@updates.example", true, kNewerList, MsgAnswer::Yes, false, false, false},
    };
    for (const Case& c : cases) {
        // A new context for each row lets the messages and opened pages be counted from zero. The
        // answer is queued even where no question is expected: a wrong question answered Yes would
        // then also show up as an opened page.
        HeadlessContext context;
        context.messages.answers.push_back(c.answer);
        std::vector<std::string> urls;
        const auto fetch = [&](const std::string& url, std::string& text) {
            urls.push_back(url);
            text = c.fetched ? c.list : "";
            return c.fetched;
        };
        EXPECT_EQ(CheckNewVersion(c.host, fetch), c.stops) << c.what;
        EXPECT_EQ(urls.size(), c.triedFetch ? 1u : 0u) << c.what;
        // The size check above does not end the test when it fails, so the emptiness is tested
        // again before `urls[0]` is read.
        if (c.triedFetch && !urls.empty()) {
            EXPECT_EQ(urls[0], "https://" + c.host + "/tools/releases/versions.csv") << c.what;
        }
        // An ASSERT, because `shown[0]` is read next and must exist. A failure here ends the whole
        // test, including the remaining rows.
        ASSERT_EQ(context.messages.shown.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(context.messages.shown[0].text, kQuestion);
            EXPECT_EQ(context.messages.shown[0].buttons, MsgButtons::YesNo);
        }
        // A page is expected only where start-up stops: "newer, Yes" gives one address, while
        // "newer, No" asks the question but gives an empty list.
        const std::vector<std::string> opened =
            c.stops ? std::vector<std::string>{"https://" + c.host + "/tools/download.php?category=vantrix"}
                    : std::vector<std::string>{};
        EXPECT_EQ(context.shell.opened, opened) << c.what;
    }
}

// Fetches through a real CWebGrab that trusts only the test certificate.
class FetchTest : public testing::Test {
protected:
    void SetUp() override { WriteFileBytes(dir_ / "ca.pem", trusted_.pem()); }

    // Each call uses a new CWebGrab, so nothing carries over between fetches. Its `tooLarge`
    // result is copied into the fixture because the object is gone once this returns; the next
    // call overwrites it.
    bool Fetch(const std::string& url, std::string& text, const FetchLimits& limits = Quick())
    {
        CWebGrab grab(limits);
        grab.setCaFile(dir_ / "ca.pem");
        const bool ok = grab.GetFile(url, text);
        tooLarge_ = grab.tooLarge();
        return ok;
    }

    // Short enough that a stalled server costs a test about 1.5 seconds at most, and small enough
    // that the 64 KiB list below is four times over the limit.
    static FetchLimits Quick()
    {
        FetchLimits limits;
        limits.connectTimeoutMs = 800;
        limits.totalTimeoutMs = 1500;
        limits.maxBytes = 16 * 1024;
        return limits;
    }

    static std::string ListUrl(const LoopbackHttpsServer& server, const char* scheme = "https")
    {
        return std::string(scheme) + "://" + server.host() + "/tools/releases/versions.csv";
    }

    TempDir dir_;
    TestCertificate trusted_;
    bool tooLarge_ = false;
};

TEST_F(FetchTest, DownloadsTheListOrFailsWithinItsLimits)
{
    // Its PEM is never written to `ca.pem`, so this row differs from the first one in trust alone.
    TestCertificate untrusted;
    LoopbackHttpsServer plain(nullptr);
    plain.answer(Body(200, kNewerList));
    // It begins with a valid list, so a download merely cut off at the limit would leave readable
    // text; the rows expect an empty text instead.
    const std::string bigList = kSameList + std::string(64 * 1024, '#');
    struct Case {
        const char* what;
        const TestCertificate* certificate;
        CannedAnswer answer;
        bool ok;
        std::string text;
        bool tooLarge;
    };
    // An error status still counts as a successful fetch: the 404 row returns true with the page
    // as text. Callers therefore cannot take true to mean that a version list arrived.
    const Case cases[] = {
        {"a newer version", &trusted_, Body(200, kNewerList), true, kNewerList, false},
        {"no newer version", &trusted_, Body(200, kSameList), true, kSameList, false},
        {"an error page is read as text", &trusted_, Body(404, "not here"), true, "not here", false},
        {"oversize, announced", &trusted_, Body(200, bigList), false, "", true},
        {"oversize, not announced", &trusted_, Body(200, bigList, false), false, "", true},
        {"an untrusted certificate", &untrusted, Body(200, kNewerList), false, "", false},
        {"a redirect to plain http", &trusted_, Redirect(302, ListUrl(plain, "http")), false, "", false},
        {"a stalled handshake", &trusted_, Stall(true), false, "", false},
        {"a stalled answer", &trusted_, Stall(false), false, "", false},
    };
    for (const Case& c : cases) {
        LoopbackHttpsServer server(c.certificate);
        server.answer(c.answer);
        // Filled beforehand so that the failing rows prove the text is emptied, not just left
        // untouched.
        std::string text = "left over";
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(Fetch(ListUrl(server), text), c.ok) << c.what;
        const auto took = std::chrono::steady_clock::now() - begin;
        EXPECT_EQ(text, c.text) << c.what;
        // The failing rows all give false and an empty text; only this flag sets the oversize ones
        // apart from a refused certificate or a time-out.
        EXPECT_EQ(tooLarge_, c.tooLarge) << c.what;
        // The time limits hold: nothing waits much beyond the total time-out.
        EXPECT_LT(took, std::chrono::milliseconds(4000)) << c.what;
    }
    // The plain server would have served a newer list: it was never asked.
    EXPECT_EQ(plain.requests(), 0);
}

TEST_F(FetchTest, FollowsRedirectsOnlyOverHttps)
{
    LoopbackHttpsServer target(&trusted_);
    target.answer(Body(200, kNewerList));
    LoopbackHttpsServer moved(&trusted_);
    moved.answer(Redirect(301, ListUrl(target)));
    std::string text;
    EXPECT_TRUE(Fetch(ListUrl(moved), text));
    EXPECT_EQ(text, kNewerList);

    // Plain http is refused as a first address too, not only as the target of a redirect, and
    // before any request is sent.
    LoopbackHttpsServer plain(nullptr);
    plain.answer(Body(200, kNewerList));
    EXPECT_FALSE(Fetch(ListUrl(plain, "http"), text));
    EXPECT_EQ(plain.requests(), 0);
}

TEST_F(FetchTest, CheckNewVersionOverTheLoopbackServer)
{
    LoopbackHttpsServer server(&trusted_);
    server.answer(Body(200, kNewerList));
    HeadlessContext context;
    // Set once for the whole test: the third check below asks again and relies on the same answer.
    context.messages.answerWhen("New version", MsgAnswer::Yes);
    const auto fetch = [this](const std::string& url, std::string& text) { return Fetch(url, text); };
    EXPECT_TRUE(CheckNewVersion(server.host(), fetch));
    EXPECT_EQ(context.messages.texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(context.shell.opened,
              std::vector<std::string>{"https://" + server.host() + "/tools/download.php?category=vantrix"});

    // The same server with nothing newer: no question, start-up goes on.
    server.answer(Body(200, kSameList));
    context.messages.shown.clear();
    EXPECT_FALSE(CheckNewVersion(server.host(), fetch));
    EXPECT_TRUE(context.messages.shown.empty());

    // A server on another system ends the lines with CR LF; the version is the last column.
    server.answer(Body(200, "Catetory,File Title,Version\r\nExecutable File,Vantrix,V1.020.00\r\n"));
    // The page opened by the first check is still recorded and would make the count 2. The
    // messages need no clearing, as the second check showed none.
    context.shell.opened.clear();
    EXPECT_TRUE(CheckNewVersion(server.host(), fetch));
    EXPECT_EQ(context.messages.texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(context.shell.opened.size(), 1u);
}

} // namespace

// The wait of start-up: the download runs beside the waiting thread, which may give it up.
TEST(FetchWhileWaiting, GivesTheTextOrGivesUpWhenTheWaitEnds)
{
    const CancellableFetch answers = [](const std::string& url, std::string& text, const std::atomic<bool>&) {
        text = "list of " + url;
        return true;
    };
    std::string text;
    // The wait callback returns true for 99 calls, ample for a fetch that returns at once; a true
    // return means keep waiting.
    int waits = 0;
    EXPECT_TRUE(FetchWhileWaiting("u", text, answers, [&] { return ++waits < 100; }));
    EXPECT_EQ(text, "list of u");

    // Atomic because the download's thread writes it while the test's thread reads it.
    std::atomic<bool> sawCancel{false};
    // The awkward case: it ends only once `cancel` is set, and then still claims success with some
    // text. FetchWhileWaiting must set the flag and also discard that result.
    const CancellableFetch stalls = [&](const std::string&, std::string& out, const std::atomic<bool>& cancel) {
        while (!cancel)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sawCancel = true;
        out = "partial";
        return true;
    };
    text.clear();
    waits = 0;
    const auto begin = std::chrono::steady_clock::now();
    // The callback returns true twice and false on the third call, which ends the wait.
    EXPECT_FALSE(FetchWhileWaiting("u", text, stalls, [&] { return ++waits < 3; }));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1000));
    // Read straight after the return, so the download must have ended by then, not just been told
    // to stop.
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(text, "") << "a cancelled download gives nothing";
}

// The HTTPS download stops when cancelled, also while the server holds the answer back.
TEST_F(FetchTest, ACancelledDownloadStopsAtOnce)
{
    LoopbackHttpsServer server(&trusted_);
    server.answer(Stall(false));
    // Does not use Fetch(): the 1500 ms total of Quick() would end the download within the 2000 ms
    // allowed below, and a cancel without effect would go unnoticed.
    const CancellableFetch fetch = [this](const std::string& url, std::string& text, const std::atomic<bool>& cancel) {
        FetchLimits limits;
        limits.connectTimeoutMs = kUpdateConnectTimeoutMs;
        CWebGrab grab(limits);
        grab.setCaFile(dir_ / "ca.pem");
        grab.setCancel(&cancel);
        return grab.GetFile(url, text);
    };
    std::string text;
    const auto begin = std::chrono::steady_clock::now();
    // The 300 ms give the request time to reach the server, so the cancel falls into the held-back
    // answer; the single request counted below confirms it.
    EXPECT_FALSE(FetchWhileWaiting(ListUrl(server), text, fetch, [&] {
        return std::chrono::steady_clock::now() - begin < std::chrono::milliseconds(300);
    }));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(2000));
    EXPECT_EQ(server.requests(), 1);
}
