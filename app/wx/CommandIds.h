// Command ids of the main window, its ribbon, panes and context menus. The small numbers are
// the program's own; wx takes menu ids only up to 32767, so the copy, clear, new and about
// commands use wx's standard ids and the two project buttons numbers of their own; so do the
// file, print and edit commands of the accelerators and the pane moves.
#pragma once

#include <wx/defs.h>

enum CommandId : int {
    ID_myVIEW_PERI_WND = 107,
    ID_WINDOW_MANAGER = 131,
    ID_VIEW_OUTPUTWND = 149,
    ID_VIEW_PROPERTIESWND = 150,
    ID_PROPERTIES_SORT = 151,
    ID_PROPERTIES_PROPS1 = 152,
    ID_PROPERTIES_PROPS2 = 153,
    ID_PROPERTIES_EXPAND = 154,
    ID_VIEW_APPLOOK_WIN_2000 = 205,
    ID_VIEW_APPLOOK_OFF_XP = 206,
    ID_VIEW_APPLOOK_WIN_XP = 207,
    ID_VIEW_APPLOOK_OFF_2003 = 208,
    ID_VIEW_APPLOOK_VS_2005 = 209,
    ID_VIEW_APPLOOK_VS_2008 = 210,
    ID_VIEW_APPLOOK_OFF_2007_BLUE = 215,
    ID_VIEW_APPLOOK_OFF_2007_BLACK = 216,
    ID_VIEW_APPLOOK_OFF_2007_SILVER = 217,
    ID_VIEW_APPLOOK_OFF_2007_AQUA = 218,
    ID_VIEW_APPLOOK_WINDOWS_7 = 219,
    ID_TOOLS_OPTIONS = 220,
    ID_VIEW_CAPTION_BAR = 221,
    ID_BTN_newProject = 32001,
    ID_BTN_sourceGeneration = 32002,
    ID_STYLE_MENU = 32003,
    ID_VIEW_STATUS_BAR = 32004,
    ID_NEXT_PANE = 32005,
    ID_PREV_PANE = 32006,
    ID_FILE_PRINT_DIRECT = 32007,
    // The "Viewer" menu's entries that bring a closed or hidden document view back.
    ID_VIEW_PACKAGE = 32008,
    ID_VIEW_CLOCK = 32009,
    ID_EDIT_CLEAR = wxID_CLEAR,
    ID_EDIT_COPY = wxID_COPY,
    ID_FILE_NEW = wxID_NEW,
    ID_FILE_OPEN = wxID_OPEN,
    ID_FILE_SAVE = wxID_SAVE,
    ID_FILE_PRINT = wxID_PRINT,
    ID_FILE_PRINT_PREVIEW = wxID_PREVIEW,
    ID_FILE_MRU_FILE1 = wxID_FILE1,
    ID_FILE_MRU_FILE4 = wxID_FILE4,
    ID_EDIT_UNDO = wxID_UNDO,
    ID_EDIT_CUT = wxID_CUT,
    ID_EDIT_PASTE = wxID_PASTE,
    ID_APP_ABOUT = wxID_ABOUT,
};

// The window look used when the profile holds none.
inline constexpr int kDefaultLook = ID_VIEW_APPLOOK_WINDOWS_7;
