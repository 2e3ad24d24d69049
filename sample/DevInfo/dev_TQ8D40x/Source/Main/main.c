/* Application entry: Init() sets up the clocks, pins and peripherals chosen in Vantrix. */
#include "main_conf.h"
#include "Init.h"

int main(void)
{
    Init();
    for (;;) {
    }
}
