// The update check of start-up: the maker's list of released versions is fetched over HTTPS
// and, when it names a newer release of this program, the user may go to the download page
// (start-up then ends). The server's host is a setting; without one the check is off. Any
// failure on the way lets the program start.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "CWebGrab.h"

inline constexpr const char* kVersionListPath = "/tools/releases/versions.csv";
inline constexpr const char* kDownloadPagePath = "/tools/download.php?category=vantrix";
// The profile value holding the host ("name" or "name:port"); empty or missing: no check.
inline constexpr const char* kUpdateHostKey = "UpdateHost";

// A host name or address with an optional port, and nothing that could change the rest of the
// address (no "/", "@", "?", "#", blanks or scheme).
bool IsValidUpdateHost(std::string_view host);
std::string VersionListUrl(const std::string& host);
std::string DownloadPageUrl(const std::string& host);

// Downloads a URL into a text; false on failure.
using VersionListFetch = std::function<bool(const std::string& url, std::string& text)>;

// A download that stops (and fails) soon after `cancel` is set.
using CancellableFetch = std::function<bool(const std::string& url, std::string& text, const std::atomic<bool>& cancel)>;

// The start-up's connect limit: a server that never answers is given up quickly.
inline constexpr long kUpdateConnectTimeoutMs = 3000;

// The download over HTTPS with the start-up's limits, stopping when cancelled.
CancellableFetch HttpsVersionListFetch();

// Runs `fetch` on a thread of its own while the calling thread calls `keepWaiting` about every
// 50 ms; its false (the user cancelled) cancels the download and ends the wait at once. True
// with the text when the download succeeded; a cancelled one counts as failed. A download
// that ignores the cancel is left to finish on its own.
bool FetchWhileWaiting(const std::string& url, std::string& text, const CancellableFetch& fetch,
                       const std::function<bool()>& keepWaiting);

// True when the user chose to visit the download site (start-up then stops). Asks through the
// program's message boxes and opens the page through its shell. Without `fetch` the list is
// downloaded by a CWebGrab with `limits`.
bool CheckNewVersion(const std::string& host, const VersionListFetch& fetch = {}, const FetchLimits& limits = {});
