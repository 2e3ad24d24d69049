//------------------------------------------------------
void Init_AFE0(void)
{
	void app_afe0_irq_handler(uint32_t event, void *context);

	/* AFE Comparator Polling mode */
	HAL_AFE_Init(AFE_ID_0, NULL, NULL);
	HAL_AFE_COMP_DebounceFilter(AFE_ID_0, 0);
	// No callback was registered above, which fits AFE_COMP_IRQ_NONE. The comparator start sits at
	// the end of this line, so it runs before the status clear.
	HAL_AFE_COMP_Interrupt(AFE_ID_0, DRIVER_PRIORITY_0, AFE_COMP_STATUS_LOW, AFE_COMP_IRQ_NONE); 	HAL_AFE_COMP_Start(AFE_ID_0);
	HAL_AFE_COMP_ClearStatusAll(AFE_ID_0);
}

//------------------------------------------------------
void Init_AFE2(void)
{
	// Makes the handler defined further down visible to HAL_AFE_Init; keep both signatures the
	// same.
	void app_afe2_irq_handler(uint32_t event, void *context);

	/* AFE Comparator Polling mode */
	HAL_AFE_Init(AFE_ID_2, app_afe2_irq_handler, NULL);
	HAL_AFE_COMP_DebounceFilter(AFE_ID_2, 7);
	// Both edges are selected, with app_afe2_irq_handler registered above as callback. The start
	// call again ends this line.
	HAL_AFE_COMP_Interrupt(AFE_ID_2, DRIVER_PRIORITY_6, AFE_COMP_STATUS_HIGH, AFE_COMP_IRQ_BOTH_EDGE); 	HAL_AFE_COMP_Start(AFE_ID_2);
	HAL_AFE_COMP_ClearStatusAll(AFE_ID_2);
}

void app_afe2_irq_handler(uint32_t event, void *context)
{
	// Tests one bit, so other event bits are ignored.
	if (event & AFE_EVENT_CMP0INTF)
	{
		/* AFE sequence conversion event*/
	}
}
//------------------------------------------------------
void Init_AFE3(void)
{
	void app_afe3_irq_handler(uint32_t event, void *context);

	/* AFE OPAMP mode */
	HAL_AFE_Init(AFE_ID_3, app_afe3_irq_handler, NULL);
	// Only the amplifier is started here; no comparator filter, interrupt or start call is made
	// for this unit.
	HAL_AFE_OPAMP_UGAIN_Start(AFE_ID_3);
}

void app_afe3_irq_handler(uint32_t event, void *context)
{
	if (event & AFE_EVENT_CMP0INTF)
	{
		/* AFE sequence conversion event*/
	}
}
