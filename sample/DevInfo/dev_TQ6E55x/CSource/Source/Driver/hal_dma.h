/* CRC and DMA of the TQ6E55x: the register values the generated code writes into the
 * control fields, and the debug print of the CRC example. */
#ifndef HAL_DMA_H
#define HAL_DMA_H

#include "hal_def.h"

/* CRC control register. */
#define MODS_UserMode (0u << 7)
#define MODS_AutoMode (1u << 7)
#define CRC_RLTCLR (1u << 6)
#define CRC_CRC (0u << 5)
#define CRC_CHECKSUM (1u << 5)
#define CRC_CCITT (0u << 4)
#define CRC_16 (1u << 4)
#define CRC_NOINC (0u << 3)
#define CRC_AUTOINC (1u << 3)
#define CRC_MSB (0u << 1)
#define CRC_LSB (1u << 1)

/* DMA channel control fields. */
enum {
    PERSEL_Idle, PERSEL_SPI0Rx, PERSEL_SPI0Tx, PERSEL_SPI1Rx, PERSEL_SPI1Tx, PERSEL_USART10Rx, PERSEL_USART10Tx,
    PERSEL_I2C0Rx, PERSEL_I2C0Tx, PERSEL_I2C1Rx, PERSEL_I2C1Tx, PERSEL_UART0Rx, PERSEL_UART0Tx, PERSEL_UART1Rx,
    PERSEL_UART1Tx, PERSEL_USART11Rx, PERSEL_USART11Tx, PERSEL_I2C2Rx, PERSEL_I2C2Tx, PERSEL_USART12Rx,
    PERSEL_USART12Tx
};
enum { DIR_MemToPeri, DIR_PeriToMem };
enum { SIZE_8bit, SIZE_16bit, SIZE_32bit };
enum { ERFGSTP_Disable, ERFGSTP_Enable };

/* Debug print of the example code: a text, then a value in hexadecimal. */
void _DBG(const char* text);
void _DBH(uint32_t value);

#endif
