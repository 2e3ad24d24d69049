// What a device family reads of the program around it: the selected peripheral-list line, the
// open clock view and the project data file. The shell owns the program's context and keeps it
// current; a device reads it through CDev_Parent::Context(), so a test may hand one device a
// context of its own.
#pragma once

#include <string>

class IClockView;

struct FamilyContext {
    int selectedEntry = 0;            // line selected in the peripheral list
    IClockView* clockView = nullptr;  // the open clock configurator view, or nullptr
    std::string projectFile;          // full path of the current project data file (.vda)
};

// The program's context; the shell's g_nSelPeri, g_pClockView and g_strVdaPath are its fields.
FamilyContext& ProgramContext();
