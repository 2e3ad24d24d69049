	/* Calls Init_UART0 before Init_GPIO; two plain text lines follow. */
	Init_UART0();
	Init_GPIO();
-keeps its dash
+keeps plus
