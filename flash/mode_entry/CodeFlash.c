/* FLM entries of the TQ6B754 code flash. Every address and size is checked before the
 * controller is touched, and a busy wait that times out fails the entry. */
#include "FlashOS.h"
#include "ModeEntryController.h"

/* Selects the configuration sector (otp 8) for the next erase, or the main array again (0). */
static void __SET_OTP(uint32_t otp)
{
    EnterFlashMode();
    ME_REG(ME_FMCR) = otp << ME_OTP_SHIFT;
    if (otp != 0) {
        MeSet(ME_BV_CFGRDEN);
        MeClear(ME_BV_4KEN);
    }
}

int Init(unsigned long adr, unsigned long clk, unsigned long fnc)
{
    (void)adr;
    (void)clk;
    (void)fnc;
    MeInit();
    return 0;
}

int UnInit(unsigned long fnc)
{
    (void)fnc;
    ME_REG(ME_SCU1) = (ME_SCU1_KEY << 16) | ME_SCU1_IDLE;
    ME_REG(ME_SCU0) = (ME_SCU0_KEY << 16) | ME_SCU0_IDLE;
    return 0;
}

int EraseSector(unsigned long adr)
{
    if (MeOutside(adr, 1))
        return 1;
    return MeEraseSector(adr);
}

/* The configuration sector first, so a protected part is opened, then the whole array. */
int EraseChip(void)
{
    __SET_OTP(ME_OTP_CONFIG);
    int failed = MeEraseSector(0);
    __SET_OTP(0);
    if (failed) {
        MeCloseFmmr();
        return 1;
    }
    ClearWriteProtection();
    ConfigFlashAccessTime();
    EnterFlashMode();
    MeSet(ME_BV_PMOD);
    MeSet(ME_BV_MAS);
    MeSet(ME_BV_LOCKSEL);
    MeSet(ME_BV_ERS);
    failed = MePulse();
    MeClear(ME_BV_ERS);
    MeClear(ME_BV_LOCKSEL);
    MeClear(ME_BV_MAS);
    ExitFlashMode();
    ConfigFlashAccessTime();
    return failed;
}

int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    if (((adr | sz) & 3u) != 0 || MeOutside(adr, sz))
        return 1;
    return MeProgram(adr, buf, sz);
}

/* Two passes over the range: a word that reads wrong in either is reported, the second
 * pass's address winning. */
unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    if (((adr | sz) & 3u) != 0 || MeOutside(adr, sz))
        return 1;
    unsigned long result = adr + sz;
    const volatile uint32_t *flash = (const volatile uint32_t *)adr;
    const uint32_t *expected = (const uint32_t *)buf;
    ConfigFlashAccessTime();
    EnterFlashMode();
    for (int pass = 0; pass < 2; ++pass) {
        for (unsigned long i = 0; i < sz / 4; ++i) {
            if (flash[i] != expected[i]) {
                result = adr + 4 * i;
                break;
            }
        }
    }
    ME_REG(ME_FMCR) = 0;
    ConfigFlashAccessTime();
    return result;
}
