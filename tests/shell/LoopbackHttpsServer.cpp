// A web server on the loopback interface for the update check's tests.
#include "LoopbackHttpsServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// Parses `value` as OpenSSL's configuration text for the extension `nid` and appends the result to
// `cert`; text that does not parse throws.
void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as issuer and subject alike because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension)
        throw std::runtime_error("certificate extension");
    // X509_add_ext stores a copy, so the local extension still has to be freed; -1 appends it at
    // the end.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// Waits until `fd` is readable or the server stops; false when it stopped.
bool WaitReadable(int fd, const std::atomic<bool>& stop)
{
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        // The 20 ms limit bounds how long a stop goes unnoticed; a timeout and a failed poll both
        // lead back to the check of `stop`.
        if (::poll(&p, 1, 20) > 0)
            return true;
    }
    return false;
}

} // namespace

TestCertificate::TestCertificate()
{
    key_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    cert_ = X509_new();
    if (!key_ || !cert_)
        throw std::runtime_error("test certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows the extensions added
    // below.
    X509_set_version(cert_, 2);
    // Each certificate made in the process has the same issuer name, so the serial number is what
    // tells them apart.
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(cert_, name);
    // Clients connect to host(), which is a numeric address, so the IP entry is the one they
    // match.
    AddExtension(cert_, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    AddExtension(cert_, NID_basic_constraints, "critical,CA:TRUE");
    // Signing comes last because the signature covers every field and extension set above.
    if (X509_sign(cert_, key_, EVP_sha256()) <= 0)
        throw std::runtime_error("certificate signature");
}

TestCertificate::~TestCertificate()
{
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

std::string TestCertificate::pem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert_);
    char* data = nullptr;
    // `data` points into the BIO's own memory and has no terminating zero, so the text is copied
    // by length before the BIO is freed.
    const long length = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    return text;
}

struct LoopbackHttpsServer::Tls {
    SSL_CTX* ctx = nullptr;
    ~Tls() { SSL_CTX_free(ctx); }
};

LoopbackHttpsServer::LoopbackHttpsServer(const TestCertificate* certificate)
{
    // A client that hangs up mid-answer must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    if (certificate) {
        tls_ = std::make_unique<Tls>();
        tls_->ctx = SSL_CTX_new(TLS_server_method());
        // The context takes its own references to certificate and key, so it does not depend on
        // the TestCertificate outliving it.
        if (!tls_->ctx || SSL_CTX_use_certificate(tls_->ctx, certificate->cert()) != 1 ||
            SSL_CTX_use_PrivateKey(tls_->ctx, certificate->key()) != 1)
            throw std::runtime_error("server TLS context");
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in `address` is zero, so the kernel picks a free one at bind, and getsockname
    // writes it back for port_.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("loopback listener");
    port_ = ntohs(address.sin_port);
    // Started last, since Run uses the listener and tls_ as soon as it begins.
    thread_ = std::thread(&LoopbackHttpsServer::Run, this);
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    stop_ = true;
    // Run uses listener_ until it returns, so the join must precede the close. A receive in
    // progress does not see stop_ and can delay the join until its timeout.
    thread_.join();
    ::close(listener_);
}

void LoopbackHttpsServer::answer(const CannedAnswer& answer)
{
    std::lock_guard guard(mutex_);
    answer_ = answer;
}

// Returns a copy, so the lock is not held while an answer is sent or stalled.
CannedAnswer LoopbackHttpsServer::Current()
{
    std::lock_guard guard(mutex_);
    return answer_;
}

std::string LoopbackHttpsServer::host() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpsServer::Run()
{
    while (WaitReadable(listener_, stop_)) {
        // Connections queue in the kernel, unanswered, while the handshake is to stall.
        if (Current().stallInHandshake) {
            // The thread ends after this stall, so a later call of answer() cannot bring the
            // server back to serving.
            while (!stop_)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return;
        }
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // A client that stops talking must not hold the server for long.
        timeval timeout{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        Serve(client);
        ::close(client);
    }
}

void LoopbackHttpsServer::Serve(int client)
{
    SSL* ssl = nullptr;
    if (tls_) {
        ssl = SSL_new(tls_->ctx);
        SSL_set_fd(ssl, client);
        // A failed handshake ends the connection without counting a request.
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ERR_clear_error();
            return;
        }
    }
    const auto read = [&](char* buffer, int size) {
        return ssl ? SSL_read(ssl, buffer, size) : static_cast<int>(::recv(client, buffer, static_cast<size_t>(size), 0));
    };
    const auto write = [&](const std::string& bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            // Long answers go out in pieces: 40000 bytes become 16384, 16384 and 7232 if each is
            // taken whole. A shorter send only moves `at` forward by what was taken.
            const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - at, 16384));
            const int sent = ssl ? SSL_write(ssl, bytes.data() + at, chunk)
                                 : static_cast<int>(::send(client, bytes.data() + at, static_cast<size_t>(chunk), 0));
            if (sent <= 0)
                return;
            at += static_cast<std::size_t>(sent);
        }
    };
    std::string request;
    char buffer[4096];
    // The whole text is searched after each read, so a blank line split between two reads is still
    // found.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    if (request.find("\r\n\r\n") != std::string::npos) {
        // Counted before the answer is chosen, so a request left stalled is counted too.
        ++requests_;
        const CannedAnswer answer = Current();
        if (answer.stallAfterRequest) {
            while (!stop_)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nConnection: close\r\n";
            if (answer.contentLength)
                head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
            if (!answer.location.empty())
                head += "Location: " + answer.location + "\r\n";
            write(head + "\r\n" + answer.body);
        }
    }
    if (ssl) {
        // Tells the client that the stream ended on purpose, and must happen while the socket is
        // open; Run closes it afterwards.
        SSL_shutdown(ssl);
        SSL_free(ssl);
        ERR_clear_error();
    }
}
