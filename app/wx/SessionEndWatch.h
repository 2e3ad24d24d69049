// SessionEndWatch: a desktop logout ends the program by SIGTERM or SIGHUP, or takes its X
// server away. Either way the session's settings are saved before the process goes, as a
// normal close saves them but without a question (nobody could answer it then). A Ctrl+C in
// the terminal the program was started from (SIGINT) is taken the same way.
#pragma once

#include <functional>
#include <memory>

class SessionEndWatch {
public:
    // `save` runs on the GUI thread once, before the process ends; `displayGone` says that the
    // X server is gone, so that nothing may be asked of the display.
    using Save = std::function<void(bool displayGone)>;

    // One watch at a time: the signals and the display's handler are the process's own.
    explicit SessionEndWatch(Save save);
    // Gives the signals their default actions back.
    ~SessionEndWatch();
    // At the program's end, once its own save is done: the signals get their default actions
    // back, and a signal that came while the program was ending (its close saving, its event
    // loop over) ends the process now, by that signal, after `save` ran: its sender is told how
    // the program ended.
    void Finish();
    SessionEndWatch(const SessionEndWatch&) = delete;
    SessionEndWatch& operator=(const SessionEndWatch&) = delete;

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
    Save save_;
};
