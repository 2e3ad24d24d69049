// CWebGrab: the download of the update check's version list over HTTPS with libcurl. Only
// https is spoken, also after a redirect; the server's certificate and name are verified;
// connecting and the whole transfer have time limits, and the body has a size cap.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

struct FetchLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    std::size_t maxBytes = 1024 * 1024;
    long maxRedirects = 3;
};

class CWebGrab {
public:
    explicit CWebGrab(const FetchLimits& limits = {});

    // Trusts only the certificates in this PEM file instead of the system's (tests).
    void setCaFile(const std::string& path) { caFile_ = path; }
    // A download stops soon after this flag is set (the user cancelled); it then fails.
    void setCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

    // Downloads `url` into `text`; false on any failure (the text is then empty). The HTTP
    // status is kept but not examined: an error page reads like any other text.
    bool GetFile(const std::string& url, std::string& text);

    const std::string& errorText() const { return error_; }
    long statusCode() const { return status_; }
    // Whether the last download stopped at the size cap.
    bool tooLarge() const { return tooLarge_; }

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);

    FetchLimits limits_;
    std::string caFile_;
    const std::atomic<bool>* cancel_ = nullptr;
    std::string* sink_ = nullptr;
    std::string error_;
    long status_ = 0;
    bool tooLarge_ = false;
};
