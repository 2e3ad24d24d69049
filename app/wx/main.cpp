// The desktop program: starts the wx application.
#include "VantrixWxApp.h"

wxIMPLEMENT_APP(VantrixWxApp);
