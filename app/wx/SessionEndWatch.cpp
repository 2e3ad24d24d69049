// SessionEndWatch: the save when a logout ends the program.
#include "SessionEndWatch.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

// Last: Xlib's macros (None, Status, Bool) would clash with the toolkit's names.
#include <X11/Xlib.h>

namespace {

constexpr int kSessionSignals[] = {SIGINT, SIGHUP, SIGTERM};

// The pipe through which a signal reaches the GUI thread: the handler only writes a byte.
int g_pipe[2] = {-1, -1};
SessionEndWatch::Save* g_save = nullptr;
XIOErrorHandler g_previousIoHandler = nullptr;
bool g_ending = false;

extern "C" void OnSessionSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to be handled: the byte is not needed.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Saves once, then ends the process: with the signal's own default action, so that whoever
// sent it sees the program ended by it, or as the toolkit ends when its display is gone.
[[noreturn]] void EndSession(int signal)
{
    if (!g_ending) {
        g_ending = true;
        if (g_save && *g_save)
            (*g_save)(signal == 0);
    }
    std::fflush(nullptr);
    if (signal != 0) {
        std::signal(signal, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, signal);
        ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
        ::raise(signal);
    }
    ::_exit(signal != 0 ? 128 + signal : 1);
}

// Xlib calls this when the connection to the X server breaks; it must not return. Nothing of
// the display may be used any more: the save touches files only.
int OnDisplayGone(Display*)
{
    EndSession(0);
}

} // namespace

class SessionEndWatch::Reader : public wxEventLoopSourceHandler {
public:
    Reader() : source_(wxEventLoopBase::AddSourceForFD(g_pipe[0], this, wxEVENT_SOURCE_INPUT)) {}
    ~Reader() override { delete source_; }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    void OnReadWaiting() override
    {
        unsigned char signal = 0;
        if (::read(g_pipe[0], &signal, 1) == 1)
            EndSession(signal);
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    wxEventLoopSource* source_;
};

SessionEndWatch::SessionEndWatch(Save save) : save_(std::move(save))
{
    g_save = &save_;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
    } else {
        reader_ = std::make_unique<Reader>();
        struct sigaction action {};
        action.sa_handler = OnSessionSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kSessionSignals)
            ::sigaction(signal, &action, nullptr);
    }
    g_previousIoHandler = XSetIOErrorHandler(OnDisplayGone);
}

void SessionEndWatch::Finish()
{
    // Default actions first: a signal from now on ends the process at once, one before it
    // waits in the pipe.
    for (const int signal : kSessionSignals)
        std::signal(signal, SIG_DFL);
    unsigned char signal = 0;
    if (g_pipe[0] >= 0 && ::read(g_pipe[0], &signal, 1) == 1)
        EndSession(signal);
}

SessionEndWatch::~SessionEndWatch()
{
    XSetIOErrorHandler(g_previousIoHandler);
    for (const int signal : kSessionSignals)
        std::signal(signal, SIG_DFL);
    reader_.reset();
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    g_save = nullptr;
}
