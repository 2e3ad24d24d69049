// OPTION of the TQ8B80x variant: the record (nothing built yet, a zeroed block is its default).
#include "kinds/option_tq8b80/OptionTq8b80.h"

const Kind kOptionTq8b80{};
