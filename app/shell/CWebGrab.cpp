// CWebGrab: the version list's download over HTTPS.
#include "CWebGrab.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace {

// The once flag makes a second thread wait until the first has finished the global set-up, so no
// handle is made before it is complete.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Anything but 0 makes libcurl stop, also while it connects.
int OnProgress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

CWebGrab::CWebGrab(const FetchLimits& limits) : limits_(limits) {}

// libcurl hands over the body in pieces, and each is checked before it is appended, so the text
// never passes maxBytes. With the default cap of 1048576 and 1048000 bytes held, a piece of 576
// still fits and one of 577 ends the transfer.
std::size_t CWebGrab::OnData(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* grab = static_cast<CWebGrab*>(self);
    const std::size_t bytes = size * count;
    if (grab->sink_->size() + bytes > grab->limits_.maxBytes) {
        // Anything but the full count makes libcurl stop the transfer.
        grab->tooLarge_ = true;
        return 0;
    }
    grab->sink_->append(data, bytes);
    return bytes;
}

bool CWebGrab::GetFile(const std::string& url, std::string& text)
{
    // OnData appends and counts what the text already holds, so the cap is only right from an
    // empty text.
    text.clear();
    error_.clear();
    status_ = 0;
    tooLarge_ = false;
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        error_ = "no transfer handle";
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Plain http is refused, on the first request and on every redirect.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Refuses a body whose announced length is over the cap; when none is announced, OnData's
    // count has to catch it.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    // Time-outs must not be signals: the check may run beside other threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CWebGrab::OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    // Without a flag, libcurl's progress calls stay off, as by default.
    if (cancel_) {
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel_));
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }

    sink_ = &text;
    const CURLcode result = curl_easy_perform(h);
    sink_ = nullptr;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status_);
    // A refusal by announced length may never reach OnData, so the flag is set here too; OnData's
    // own stop comes back as a write error.
    if (result == CURLE_FILESIZE_EXCEEDED)
        tooLarge_ = true;
    if (result != CURLE_OK) {
        // The buffer stays empty when libcurl has no detail to give; the code's general text then
        // serves.
        error_ = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        // Drops the part that arrived before the failure.
        text.clear();
        return false;
    }
    return true;
}
