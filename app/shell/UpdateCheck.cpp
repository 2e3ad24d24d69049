// The update check of start-up.
#include "UpdateCheck.h"

#include <algorithm>
#include <cctype>

#include "AppContext.h"
#include "Shell.h"
#include "TextUtil.h"
#include "VersionList.h"

bool IsValidUpdateHost(std::string_view host)
{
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
