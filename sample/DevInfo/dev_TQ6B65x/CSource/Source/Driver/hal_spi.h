/* SPI driver of the TQ6B65x: the configuration of data size, clock phase and polarity, bit order,
 * mode and baud divider, the interrupt sources and the enable. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"

typedef enum { SPI_DS_8BITS = 0, SPI_DS_9BITS, SPI_DS_16BITS, SPI_DS_17BITS } SPI_DS_Type;
typedef enum { SPI_CPHA_LO = 0, SPI_CPHA_HI } SPI_CPHA_Type;
typedef enum { SPI_CPOL_LO = 0, SPI_CPOL_HI } SPI_CPOL_Type;
typedef enum { SPI_LSB_FIRST = 0, SPI_MSB_FIRST } SPI_DataDir_Type;
typedef enum { SPI_SLAVE_MODE = 0, SPI_MASTER_MODE } SPI_Mode_Type;
typedef enum {
    SPI_INTCFG_RXIE = 0,
    SPI_INTCFG_TXIE,
    SPI_INTCFG_SSCIE,
    SPI_INTCFG_RXDIE,
    SPI_INTCFG_TXDIE
} SPI_INTCFG_Type;

typedef struct {
    SPI_DS_Type Databit;
    SPI_CPHA_Type CPHA;
    SPI_CPOL_Type CPOL;
    SPI_DataDir_Type DataDir;
    SPI_Mode_Type Mode;
    uint32_t BaudRate;  /* BR: the clock divided by BR + 1 */
} SPI_CFG_Type;

HAL_Status_Type HAL_SPI_Init(SPI_Type* spi, SPI_CFG_Type* config);
HAL_Status_Type HAL_SPI_IntConfig(SPI_Type* spi, SPI_INTCFG_Type source, FunctionalState state);
HAL_Status_Type HAL_SPI_Cmd(SPI_Type* spi, FunctionalState state);

#endif
