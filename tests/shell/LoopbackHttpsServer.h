// A web server on the loopback interface for the update check's tests: HTTPS with a
// certificate made in the test (or plain HTTP), one canned answer, served one connection at a
// time on its own thread. It can also stall: never finish the TLS handshake, or never answer.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// A self-signed certificate for "localhost" and 127.0.0.1 with its key.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    EVP_PKEY* key() const { return key_; }
    X509* cert() const { return cert_; }
    // The certificate as PEM text (what a client is told to trust).
    std::string pem() const;

private:
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

struct CannedAnswer {
    int status = 200;
    std::string body;
    bool contentLength = true;  // false: the body ends when the connection closes
    std::string location;       // a Location header when not empty
    bool stallInHandshake = false;
    bool stallAfterRequest = false;
};

class LoopbackHttpsServer {
public:
    // HTTPS with `certificate`, or plain HTTP when it is null.
    explicit LoopbackHttpsServer(const TestCertificate* certificate);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    void answer(const CannedAnswer& answer);
    int port() const { return port_; }
    // "127.0.0.1:<port>"
    std::string host() const;
    // Requests read so far.
    int requests() const { return requests_; }

private:
    struct Tls;
    void Run();
    void Serve(int client);
    CannedAnswer Current();

    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    CannedAnswer answer_;
    std::thread thread_;
};
