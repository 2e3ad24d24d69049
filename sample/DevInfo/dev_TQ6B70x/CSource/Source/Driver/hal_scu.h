/* System control unit driver of the TQ6B70x: oscillator enables with their start-up waits, the
 * PLL set-up that waits for the lock, and the clock output. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

typedef enum { LSIOSC_DIS = 0, LSIOSC_EN } LSIOSC_Type;
typedef enum { EXSOSC_DIS = 0, EXSOSC_EN } EXSOSC_Type;
typedef enum { HSIOSC_DIS = 0, HSIOSC_EN } HSIOSC_Type;
typedef enum { EXOSC_DIS = 0, EXOSC_EN } EXOSC_Type;

void SCU_SetLSIOSC(LSIOSC_Type lsi);
void SCU_SetSOSC(EXSOSC_Type sosc);
void SCU_SetHSIOSC(HSIOSC_Type hsi);
void SCU_SetMOSC(EXOSC_Type mosc);
void SCU_WaitForSOSCStartUp(void);
void SCU_WaitForMOSCStartUp(void);
/* Output = (fin + 1) x (input / (prediv + 1)) x (postdiv1 + 1) / (postdiv2 + 1) / (outdiv + 1);
 * SUCCESS once the PLL has locked. */
Status SCU_SetPLLandWaitForPLLStartUp(FunctionalState state, uint32_t bypass, uint32_t fin, uint32_t prediv,
                                      uint32_t postdiv1, uint32_t postdiv2, uint32_t outdiv);
/* CLKO = MCLK / (2 x (divider + 1)). */
void SCU_SetCOR(uint32_t divider, FunctionalState state);

#endif
