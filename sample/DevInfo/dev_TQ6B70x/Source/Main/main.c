/* Application entry: Init() sets up the clocks, pins and peripherals chosen in Vantrix. */
#include "main_conf.h"
#include "Init.h"

int main(void)
{
    Init();
    for (;;) {
    }
}

/* Called by the generated code when a driver refuses a configuration. */
void Error_Handler(void)
{
    for (;;) {
    }
}
