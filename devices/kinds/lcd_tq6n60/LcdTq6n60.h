// The LCD of TQ6N60x: its descriptor table and page, and Init_LCD.
#pragma once

#include "frame/Kind.h"

extern const Kind kLcdTq6n60;
