/* SPI driver of the TZ70D4x72: the configuration, interrupts, delays and enable. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"

typedef enum { SPI_DS_8BITS = 0, SPI_DS_9BITS, SPI_DS_16BITS, SPI_DS_17BITS } SPI_DS_Type;
typedef enum { SPI_CPHA_LO = 0, SPI_CPHA_HI } SPI_CPHA_Type;
typedef enum { SPI_CPOL_LO = 0, SPI_CPOL_HI } SPI_CPOL_Type;
typedef enum { SPI_LSB_FIRST = 0, SPI_MSB_FIRST } SPI_DIR_Type;
typedef enum { SPI_SLAVE_MODE = 0, SPI_MASTER_MODE } SPI_MODE_Type;

typedef enum {
    SPI_INTCFG_RXIE = 1u << 14,
    SPI_INTCFG_TXIE = 1u << 15,
    SPI_INTCFG_SSCIE = 1u << 16,
    SPI_INTCFG_RXDIE = 1u << 17,
    SPI_INTCFG_TXDIE = 1u << 18
} SPI_INTCFG_Type;

typedef struct {
    SPI_DS_Type Databit;
    SPI_CPHA_Type CPHA;
    SPI_CPOL_Type CPOL;
    SPI_DIR_Type DataDir;
    SPI_MODE_Type Mode;
    uint32_t BaudRate;  /* the clock is divided by BaudRate + 1 */
} SPI_CFG_Type;

HAL_Status_Type HAL_SPI_Init(SPI_Type* spi, SPI_CFG_Type* config);
void HAL_SPI_ConfigInterrupt(SPI_Type* spi, SPI_INTCFG_Type source, FunctionalState state);
/* Start, burst and stop delays in SPI clocks. */
void HAL_SPI_ConfigDelay(SPI_Type* spi, uint8_t start, uint8_t burst, uint8_t stop);
void HAL_SPI_Enable(SPI_Type* spi, FunctionalState state);

#endif
