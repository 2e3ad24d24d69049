// The update check of start-up.
#include "UpdateCheck.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "AppContext.h"
#include "Shell.h"
#include "TextUtil.h"
#include "VersionList.h"

// Finds out whether a newer release exists and offers its download page. CheckNewVersion ties the
// steps together: it validates the host, gets the list through the given fetch or its own
// CWebGrab, parses it against the running version, then asks the user. FetchWhileWaiting and
// HttpsVersionListFetch supply a cancellable download on a worker thread for callers that must
// stay responsive. The host check must come first, because both URL builders paste the host in
// unescaped.
bool IsValidUpdateHost(std::string_view host)
{
    // Brackets and colons let an IPv6 literal with a port through, such as "[::1]:8443". The cast
    // matters because isalnum is undefined for negative char values.
    const auto allowed = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' ||
               c == ']';
    };
    return !host.empty() && host.front() != '-' && std::all_of(host.begin(), host.end(), allowed);
}

std::string VersionListUrl(const std::string& host)
{
    return "https://" + host + kVersionListPath;
}

std::string DownloadPageUrl(const std::string& host)
{
    return "https://" + host + kDownloadPagePath;
}

CancellableFetch HttpsVersionListFetch()
{
    return [](const std::string& url, std::string& text, const std::atomic<bool>& cancel) {
        FetchLimits limits;
        limits.connectTimeoutMs = kUpdateConnectTimeoutMs;
        CWebGrab grab(limits);
        grab.setCancel(&cancel);
        return grab.GetFile(url, text);
    };
}

bool FetchWhileWaiting(const std::string& url, std::string& text, const CancellableFetch& fetch,
                       const std::function<bool()>& keepWaiting)
{
    // Shared with the thread, which may outlive this call when its download ignores the cancel.
    struct Run {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::mutex mutex;
        std::string text;
        bool ok = false;
    };
    auto run = std::make_shared<Run>();
    // The URL and the fetch are captured by value, since a detached worker can outlive the
    // caller's arguments.
    std::thread worker([run, url, fetch] {
        std::string got;
        const bool ok = fetch(url, got, run->cancel);
        {
            std::lock_guard<std::mutex> lock(run->mutex);
            run->text = std::move(got);
            run->ok = ok;
        }
        // Set last, so whoever sees done also finds text and ok filled in.
        run->done = true;
    });
    while (!run->done) {
        if (keepWaiting && !keepWaiting()) {
            run->cancel = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!run->done) {
        // A cancelled download ends within a moment; one that does not is not waited for.
        for (int i = 0; i < 40 && !run->done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        if (!run->done) {
            worker.detach();
            return false;
        }
    }
    worker.join();
    // A download that finished despite the cancel still counts as failed, and text stays
    // untouched.
    if (run->cancel)
        return false;
    std::lock_guard<std::mutex> lock(run->mutex);
    text = run->text;
    return run->ok;
}

bool CheckNewVersion(const std::string& host, const VersionListFetch& fetch, const FetchLimits& limits)
{
    if (!IsValidUpdateHost(host))
        return false;
    std::string list;
    if (fetch) {
        if (!fetch(VersionListUrl(host), list))
            return false;
    } else {
        CWebGrab grab(limits);
        if (!grab.GetFile(VersionListUrl(host), list))
            return false;
    }
    // Seeding with the running version makes the parser report only versions that compare higher.
    std::string newest = kProgramVersion;
    if (!ParseVersionList(list, newest))
        return false;
    const std::string question = Sprintf("New version (V%s) is available !\nVisit download site ?", newest);
    if (ShowMessage(question, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    // Only the fixed page of the configured host is opened, never an address from the list.
    if (App().shell)
        App().shell->openWithDefaultApp(DownloadPageUrl(host));
    return true;
}
