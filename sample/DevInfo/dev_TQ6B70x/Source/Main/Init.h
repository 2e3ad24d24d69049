/* Initialisation entry points written by the code generator. */
#ifndef INIT_H
#define INIT_H

#include "main_conf.h"

void Init(void);
void SystemClock_Config(void);

#endif
