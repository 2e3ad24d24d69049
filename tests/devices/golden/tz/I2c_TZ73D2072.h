/* Declares the setup that makes the I2C block a 100 kbps master. */
void Init_I2C0(void);
