/* AES-128 driver of the TQ6N60x: configuration, key expansion, interrupt and status. */
#ifndef HAL_AES_H
#define HAL_AES_H

#include "hal_def.h"

/* Collects the chaining, direction and data-swap choices in one AES_CFG_Type that HAL_AES_Init
   takes by pointer. Interrupt control and flag clearing are separate calls that take plain
   uint32_t masks. */
typedef enum { AES_ECB_MODE, AES_CBC_MODE, AES_CTR_MODE } AES_CHAIN_Type;
typedef enum { AES_ENCRYPTION, AES_DECRYPTION, AES_KEY_EXPANSION } AES_MODE_Type;
typedef enum { AES_NO_SWAP, AES_HALF_WORD_SWAP, AES_BYTE_SWAP, AES_BIT_SWAP } AES_SWAP_Type;

typedef struct {
    AES_CHAIN_Type Chain;
    AES_MODE_Type Mode;
    AES_SWAP_Type Swap;
} AES_CFG_Type;

/* The enable is bit 12 (0x1000) and the flag bit 13 (0x2000), so one mask cannot stand in for the
   other. */
#define AES_INTCFG_AESIEN (1u << 12)
#define AES_STATUS_AESIFLAG (1u << 13)

HAL_StatusTypeDef HAL_AES_Init(AES_CFG_Type* config);
void HAL_AES_ConfigInterrupt(uint32_t interrupt, FunctionalState state);
void HAL_AES_ClearStatus(uint32_t status);
/* Neither pointer carries a length; a 128-bit key fills four uint32_t words. */
HAL_StatusTypeDef HAL_AES_KeyExpansion(uint32_t* key, uint32_t* expanded);
void AES_OprModSel(AES_MODE_Type mode);

#endif
