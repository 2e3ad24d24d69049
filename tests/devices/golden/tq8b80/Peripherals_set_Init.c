	init_WDT();
	init_FRT();
	init_ADC();
	init_PWM0();
	init_PWM5();
	init_SPI1();
}

