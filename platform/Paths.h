// Well-known folders of the user's session.
#pragma once

#include <string>

// The user's documents folder: $VANTRIX_DOCUMENTS, then XDG_DOCUMENTS_DIR (environment or
// ~/.config/user-dirs.dirs), then $HOME/Documents when it exists, then $HOME. Empty when none is known.
std::string DocumentsDir();

// The user's configuration folder: $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is known.
std::string ConfigDir();

// The process's working directory, read once and kept.
const std::string& WorkingDir();

// The folder holding the running program, "" when the system does not tell.
const std::string& ProgramDir();

// The installed program's data folder (<prefix>/share/vantrix).
std::string InstalledDataDir();

// The data folder of the tree the running program stands in (<bin>/../share/vantrix), wherever
// that tree was installed or moved; "" when the program's folder is not known.
std::string ProgramDataDir();
