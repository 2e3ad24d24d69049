// CDev_Parent: generated-file writers, the code-template engine and the message log.
// (stub: to be written)
#include "CDev_Parent.h"

void CDev_Parent::PutInitLine(const std::string&) {}
void CDev_Parent::PutBeginInitFunction(const std::string&) {}
void CDev_Parent::PutPeriLine(const std::string&) {}
void CDev_Parent::PutPeriText(const std::string&) {}
void CDev_Parent::PutClockLine(const std::string&) {}
void CDev_Parent::PutEndInitFunction(const std::string&) {}
void CDev_Parent::PutHandlerStub(const std::string&) {}
int CDev_Parent::PutLogMessage(const std::string&) { return -1; }
void CDev_Parent::WriteHandlerTemplate(const char*, int) {}
std::string CDev_Parent::ExpandTemplate(const std::string& text, int) { return text; }
bool CDev_Parent::EmitCodeTable(const RegImage&, int, const PropDesc*, const CodeLine*, bool) { return false; }
