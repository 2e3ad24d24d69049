/* SPI driver of TQ6B75x: data size, clock, order, master or slave, SS control, delays and
 * interrupts. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"
#include "TQ6B75x.h"

/* Ordinals, not widths: 16 bits is 2 and 17 bits is 3. */
typedef enum { SPI_DS_8BITS = 0, SPI_DS_9BITS, SPI_DS_16BITS, SPI_DS_17BITS } SPI_DS_Type;
typedef enum { SPI_CPHA_LO = 0, SPI_CPHA_HI } SPI_CPHA_Type;
typedef enum { SPI_CPOL_LO = 0, SPI_CPOL_HI } SPI_CPOL_Type;
typedef enum { SPI_LSB_FIRST = 0, SPI_MSB_FIRST } SPI_DIR_Type;
typedef enum { SPI_SLAVE_MODE = 0, SPI_MASTER_MODE } SPI_MODE_Type;
typedef enum { SS_AUTO = 0, SS_MANUAL } SPI_SSMOD_Type;
typedef enum { SS_OUT_LO = 0, SS_OUT_HI } SPI_SSOUT_Type;

typedef struct {
    SPI_DS_Type Databit;
    SPI_CPHA_Type CPHA;
    SPI_CPOL_Type CPOL;
    SPI_DIR_Type DataDir;
    SPI_MODE_Type Mode;
    /* The divisor less one: 0 gives PCLK itself, and 4 MHz from a 48 MHz PCLK needs 48 / 4 - 1 =
       11. */
    uint32_t BaudRate;            /* PCLK / (BaudRate + 1) */
} SPI_CFG_Type;

/* Bits 14 to 18, clear of the SPI_CR_ positions 8 to 11 in the device header. They differ from the
   status positions below, so an interrupt mask cannot serve to test the status. */
#define SPI_INTCFG_RXIE (1UL << 14)
#define SPI_INTCFG_TXIE (1UL << 15)
#define SPI_INTCFG_SSCIE (1UL << 16)
#define SPI_INTCFG_RXDIE (1UL << 17)
#define SPI_INTCFG_TXDIE (1UL << 18)
#define SPI_STAT_RXBUF_READY (1UL << 0)
#define SPI_STAT_TXBUF_EMPTY (1UL << 1)
#define SPI_STAT_SS_DET (1UL << 5)

HAL_Status_Type HAL_SPI_Init(SPI_Type* spi, SPI_CFG_Type* config);
void HAL_SPI_ConfigSSOutputMode(SPI_Type* spi, SPI_SSMOD_Type mode);
void HAL_SPI_SetSSOutput(SPI_Type* spi, SPI_SSOUT_Type level);
/* Three adjacent arguments of one type, so a swapped start, burst or stop length compiles
   unnoticed. */
void HAL_SPI_ConfigDelay(SPI_Type* spi, uint32_t start, uint32_t burst, uint32_t stop);
void HAL_SPI_ConfigInterrupt(SPI_Type* spi, uint32_t interrupt, FunctionalState state);
void HAL_SPI_Enable(SPI_Type* spi, FunctionalState state);
uint32_t HAL_SPI_GetStatus(SPI_Type* spi);
uint32_t HAL_SPI_GetControl(SPI_Type* spi);
void HAL_SPI_ClearPending(SPI_Type* spi, uint32_t status);
/* A 32-bit argument holds the widest frame, 17 bits or 0x1FFFF, which a 16-bit type would cut. */
void HAL_SPI_TransmitData(SPI_Type* spi, uint32_t data);
uint32_t HAL_SPI_ReceiveData(SPI_Type* spi);

#endif
