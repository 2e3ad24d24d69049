//------------------------------------------------------
void Init_QEI0(void)
{
	// Block-scope prototype, needed because the handler is defined after this function but passed
	// to HAL_QEI_Init inside it.
	void app_qei0_irq_handler(uint32_t event, void *context);

	struct qei_cfg cfg;

	cfg.enable_position = 0;
	cfg.enable_velocity = 0;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	HAL_QEI_Init(QEI_ID_0, &cfg, app_qei0_irq_handler, NULL);
	HAL_QEI_DisablePositionCompare(QEI_ID_0, QEI_POS_COMP_0);
	HAL_QEI_DisablePositionCompare(QEI_ID_0, QEI_POS_COMP_1);
	HAL_QEI_DisablePositionCompare(QEI_ID_0, QEI_POS_COMP_2);
	
	HAL_QEI_Start(QEI_ID_0);
}

void app_qei0_irq_handler(uint32_t event, void *context)
{
}
//------------------------------------------------------
void Init_QEI1(void)
{
	void app_qei1_irq_handler(uint32_t event, void *context);

	struct qei_cfg cfg;

	cfg.enable_position = 1;
	cfg.enable_velocity = 0;
	cfg.irq_prio = DRIVER_PRIORITY_5;
	HAL_QEI_Init(QEI_ID_1, &cfg, app_qei1_irq_handler, NULL);
	HAL_QEI_DisablePositionCompare(QEI_ID_1, QEI_POS_COMP_0);
	// The one compare channel armed on this unit, at 1000; the handler tests QEI_EVENT_POS1 for
	// it.
	HAL_QEI_EnablePositionCompare(QEI_ID_1, QEI_POS_COMP_1, 1000);
	HAL_QEI_DisablePositionCompare(QEI_ID_1, QEI_POS_COMP_2);
	
	HAL_QEI_Start(QEI_ID_1);
}

void app_qei1_irq_handler(uint32_t event, void *context)
{
	// Either direction bit leads to a position read. Forward is tested first inside, so it wins if
	// both bits are set.
	if (event & QEI_EVENT_FORWARD || event & QEI_EVENT_BACKWARD)
	{
		int32_t count;
	
		HAL_QEI_Read(QEI_ID_1, &count);
		if (event & QEI_EVENT_FORWARD)
		{
			/* QEI foward */
		}
		else
		{
			/* QEI backward */
		}
	}
	
	// Tested apart from direction, so one call can handle both kinds of event.
	if (event & QEI_EVENT_POS1)
	{
		/* QEI Position 1 */
	}
}
