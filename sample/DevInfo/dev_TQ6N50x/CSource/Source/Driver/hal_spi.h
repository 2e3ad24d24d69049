/* SPI driver of the TQ6N50x: configuration, data control, interrupt, enable and the slave-select
 * line driven by software. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"

/* Configures an SPI block given by register pointer: bit order, clock edges and baud rate come
   from a structure, while control bits, interrupt and enable are switched separately. */
typedef enum { SPIn_MSB_FIRST, SPIn_LSB_FIRST } SPIn_ORDER_Type;
typedef enum { SPIn_TX_RISING, SPIn_TX_FALLING } SPIn_ACK_Type;
typedef enum { SPIn_TX_LEADEDGE_SAMPLE, SPIn_TX_LEADEDGE_SETUP } SPIn_EDGE_Type;
typedef enum { SPIn_CONTROL_SPInMS, SPIn_CONTROL_FXCHn, SPIn_CONTROL_SSnEN } SPIn_CONTROL_Type;
typedef enum { SPIn_INTCFG_SPInIEN } SPIn_INTCFG_Type;

typedef struct {
    uint32_t Baudrate;
    SPIn_ORDER_Type Order;
    SPIn_ACK_Type ACK;
    SPIn_EDGE_Type Edge;
} SPIn_CFG_Type;

/* The pointer is not const, so the call can write the caller's structure before it goes to
   SPIn_Init. */
void SPIn_ConfigStructInit(SPIn_CFG_Type* config);
void SPIn_Init(SPIn_Type* spi, SPIn_CFG_Type* config);
void SPIn_DataControlConfig(SPIn_Type* spi, SPIn_CONTROL_Type control, FunctionalState state);
void SPIn_ConfigInterrupt(SPIn_Type* spi, SPIn_INTCFG_Type source, FunctionalState state);
void SPIn_Enable(SPIn_Type* spi, FunctionalState state);
/* The level is a plain integer, unlike the FunctionalState of the other switches. */
void SPI_SS_control(SPIn_Type* spi, uint32_t level);

#endif
