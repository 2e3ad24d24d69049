//------------------------------------------------------
void init_TIMER0(void)
{
	TIMER_Type *timer_type;
	NVIC_IntrConfig nvic_config;
	
	TIMER_Stop(0);
	timer_type = TIMER_Get_Object(0);
	timer_type->CON = 0x7 << 12;		//Clear Interrupt flags
	// Full assignment, so it replaces the whole register; keep it after the flag clear above.
	timer_type->CON = 0x00000599;
	timer_type->PRS = 16 - 1;
	// 0x1F3 is 499 and 0x7C is 124. Counting from zero that is 500 and 125 counts, a ratio of 4 to
	// 1.
	timer_type->GRA = 0x000001F3;
	timer_type->GRB = 0x0000007C;
	
	nvic_config.nIRQ_Number = IRQ_TIMER0;
	nvic_config.Preemption_Priority= PRIO_TIMER0_PREEMPTION;
	nvic_config.Subpriority= PRIO_TIMER0_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
	
	// The counter is cleared after the interrupt is configured and just before the start, so the
	// first period is full length and its interrupt is already routed.
	timer_type->CMD = 0x00000002;	// Clear counter
	TIMER_Start(0);	// Timer run
}

void TIMER0_Handler(void)
{
	TIMER_Type	*timer_type;
	timer_type = TIMER_Get_Object(0);
	// Sets bits 12 to 14 together, clearing the three flags whichever one caused the entry, and
	// keeps the other CON bits.
	timer_type->CON |= (0x07 << 12);
	//TO DO: Add your code from here. for error processing
	
}

	
#define UART0_TX_BUF_SIZE 64
#define UART0_RX_BUF_SIZE 64
// One block of 64 + 64 + 1 = 129 bytes serves both directions. The extra byte keeps the array
// length above zero when both sizes are 0, as for UART1.
static uint8_t UART0_Buffer[UART0_TX_BUF_SIZE + UART0_RX_BUF_SIZE + 1]; 

//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UART_InitStruct;
	NVIC_IntrConfig nvic_config;
	
	memset(&UART_InitStruct, 0, sizeof(UART_InitStruct));
	UART_InitStruct.Baud_rate = 115200;
	UART_InitStruct.Databits =  UART_DATABIT_8;
	UART_InitStruct.Parity = UART_PARITY_EVEN;
	UART_InitStruct.Stopbits = UART_STOPBIT_2;
	UART_InitStruct.RxTxBuffer = UART0_Buffer;
	// These sizes are literals, so change them together with the two size macros; larger values
	// here would claim more than the array holds.
	UART_InitStruct.RxBufferSize = 64;
	UART_InitStruct.TxBufferSize = 64;
	UART_Init((UART_Type*)UART0, &UART_InitStruct);
	
	// From here on bits are ORed in after UART_Init, adding to the values it programmed.
	UART0->FCR |= 0x87;
	UART_IFDelayConfig((UART_Type*)UART0, 2);
	UART0->DTR |= 0x10;	//TXINV = 1:	Inverted Tx polarity
	UART0->DTR |= 0x40;	//DMS = 1:		Data multisampling is enabled
	
	UART_IntConfig((UART_Type*)UART0, UART_INTCFG_RLS, DISABLE);
	UART_IntConfig((UART_Type*)UART0, UART_INTCFG_TXE, DISABLE);
	
	nvic_config.nIRQ_Number = UART0_IRQn;
	nvic_config.Preemption_Priority= PRIO_UART0_PREEMPTION;
	nvic_config.Subpriority= PRIO_UART0_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
	// This later call sets the final priority to 5, over the one configured just above.
	NVIC_SetPriority(UART0_IRQn, 5);
}

	
#define UART1_TX_BUF_SIZE 0
#define UART1_RX_BUF_SIZE 0
static uint8_t UART1_Buffer[UART1_TX_BUF_SIZE + UART1_RX_BUF_SIZE + 1]; 

//------------------------------------------------------
void Init_UART1(void)
{
	UART_CFG_Type UART_InitStruct;
	NVIC_IntrConfig nvic_config;
	
	memset(&UART_InitStruct, 0, sizeof(UART_InitStruct));
	UART_InitStruct.Baud_rate = 38400;
	UART_InitStruct.Databits =  UART_DATABIT_8;
	UART_InitStruct.Parity = UART_PARITY_NONE;
	UART_InitStruct.Stopbits = UART_STOPBIT_1;
	UART_InitStruct.RxTxBuffer = UART1_Buffer;
	// With both sizes 0 the buffer is only its single spare byte and must not be used for data.
	UART_InitStruct.RxBufferSize = 0;
	UART_InitStruct.TxBufferSize = 0;
	UART_Init((UART_Type*)UART1, &UART_InitStruct);
	
	UART1->FCR |= 0x01;
	UART_IFDelayConfig((UART_Type*)UART1, 0);
	
	UART_IntConfig((UART_Type*)UART1, UART_INTCFG_RLS, ENABLE);
	UART_IntConfig((UART_Type*)UART1, UART_INTCFG_TXE, DISABLE);
	
	nvic_config.nIRQ_Number = UART1_IRQn;
	nvic_config.Preemption_Priority= PRIO_UART1_PREEMPTION;
	nvic_config.Subpriority= PRIO_UART1_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
	NVIC_SetPriority(UART1_IRQn, 3);
}

//------------------------------------------------------
void Init_I2C0(void)
{
	I2C_CONFIG	i2c_config;
	
	i2c_config.slave_addr = 0x2A;
	i2c_config.general_call = I2C_GENERAL_CALL_ENABLE;
	
	// Equal low and high durations ask for a symmetrical clock.
	i2c_config.scl_low_duration = 18;
	i2c_config.scl_high_duration = 18;
	i2c_config.sda_hold_duration = 5;
	i2c_config.interval = 0x02;
	_I2C_Init(0, I2C_MASTER, &i2c_config);
}

// Passes the interrupt to the master routine, matching I2C_MASTER in Init_I2C0. Changing the mode
// there needs a matching change here.
void	I2C0_Handler(void)
{
	/* Master Mode */
	I2C0_Master_Transmit_Receive_ISR();
	//I2C0_Master_Transmit_Receive_ISR2(); 	// RESTART supported
}

