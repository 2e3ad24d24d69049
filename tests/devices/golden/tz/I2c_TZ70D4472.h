/* Declares the setup that makes the I2C block a 400 kbps slave. */
void Init_I2C(void);
