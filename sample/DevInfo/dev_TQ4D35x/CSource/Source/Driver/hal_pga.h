/* PGA driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the PGA's generated code. */
#ifndef HAL_PGA_H
#define HAL_PGA_H

#include "hal_def.h"

enum pga_id {
    PGA_ID_0 = 0,
    PGA_ID_1,
    PGA_ID_2
};

struct pga_cfg;

enum driver_error HAL_PGA_Init(enum pga_id id, struct pga_cfg* cfg);

#endif
