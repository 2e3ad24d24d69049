/* Declares setup for two I2C blocks, one master and one slave. */
void Init_I2C0(void);
void Init_I2C1(void);
