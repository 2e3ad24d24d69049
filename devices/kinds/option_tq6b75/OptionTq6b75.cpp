// The OPTION page of TQ6B75x: no Init_ function; its define list is the last recompute step.
#include "kinds/option_tq6b75/OptionTq6b75.h"

const Kind kOptionTq6b75{};
