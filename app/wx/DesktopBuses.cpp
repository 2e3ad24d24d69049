// DesktopBuses: the toolkit set up for a session without D-Bus.
#include "DesktopBuses.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtk/gtk.h>

namespace {

// A socket file left behind by a dead server refuses the connection, so only a listening one
// counts. The descriptor is closed on both outcomes and no data is sent.
bool Connects(int domain, const sockaddr* address, socklen_t size)
{
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, address, size) == 0;
    ::close(fd);
    return reached;
}

} // namespace

bool DesktopBuses::SocketAnswers(const std::string& path)
{
    sockaddr_un where{};
    // The length test leaves room for the terminating zero copied below; a longer path would
    // overrun sun_path.
    if (path.empty() || path.size() >= sizeof where.sun_path)
        return false;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
    return Connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&where), sizeof where);
}

bool DesktopBuses::BusReachable(const char* variable, const std::string& fallback)
{
    const char* address = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (!address || !*address)
        return SocketAnswers(fallback);
    constexpr std::string_view kUnixPath = "unix:path=";
    const std::string_view given(address);
    // An abstract socket, a TCP address or a list of several: taken as given.
    if (!given.starts_with(kUnixPath) || given.find(';') != std::string_view::npos)
        return true;
    // The path ends at the first comma: in "unix:path=/run/bus,guid=ab" the comma is at 18, and 18
    // - 10 gives the 8 characters "/run/bus". Without a comma the count stays huge and substr
    // takes the rest.
    return SocketAnswers(std::string(given.substr(kUnixPath.size(), given.find(',') - kUnixPath.size())));
}

bool DesktopBuses::SessionBusReachable()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return BusReachable("DBUS_SESSION_BUS_ADDRESS", runtime && *runtime ? std::string(runtime) + "/bus" : "");
}

bool DesktopBuses::SystemBusReachable()
{
    return BusReachable("DBUS_SYSTEM_BUS_ADDRESS", "/run/dbus/system_bus_socket");
}

bool DesktopBuses::PrintServerReachable()
{
    // A server named elsewhere is taken as given.
    if (const char* server = std::getenv("CUPS_SERVER"); server && *server)
        return true;
    // The local socket is tried first, then TCP on the loopback address.
    if (SocketAnswers("/run/cups/cups.sock"))
        return true;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(631);
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return Connects(AF_INET, reinterpret_cast<const sockaddr*>(&local), sizeof local);
}

void DesktopBuses::BeforeToolkit()
{
    // The final 0 leaves a value already in the environment alone.
    if (!SessionBusReachable())
        ::setenv("GSETTINGS_BACKEND", "memory", 0);
}

void DesktopBuses::AfterToolkit()
{
    // Either one is enough to keep the print backends; the print server is probed only when the
    // system bus fails.
    if (SystemBusReachable() || PrintServerReachable())
        return;
    g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
}
