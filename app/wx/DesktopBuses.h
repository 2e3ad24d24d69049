// DesktopBuses: the toolkit's dialogs reach desktop services over D-Bus: the file chooser and
// the print dialog save their state in the settings store (dconf, over the session bus), and
// the print dialog looks for network printers over the system bus. In a session without those
// buses (a bare X session, Xvfb) every such dialog warns on stderr. Where a bus cannot be
// reached, the toolkit is set up not to need it; a session that has the buses keeps the
// desktop's store and every printer backend, and so every real error.
#pragma once

#include <string>

class DesktopBuses {
public:
    // Before the toolkit starts: without a session bus, the toolkit's settings are kept in
    // memory for the run (a backend the user chose stays).
    static void BeforeToolkit();
    // Once the toolkit runs: without a system bus and without a print server, the print dialog
    // offers printing to a file only (all that can print there).
    static void AfterToolkit();

    // Whether the user's session bus, the system bus, a CUPS print server answer.
    static bool SessionBusReachable();
    static bool SystemBusReachable();
    static bool PrintServerReachable();

private:
    // Whether the D-Bus address in `variable` (or, when it is not set, the socket `fallback`)
    // takes a connection; an address of another kind than a socket path is taken as given.
    static bool BusReachable(const char* variable, const std::string& fallback);
    static bool SocketAnswers(const std::string& path);
};
