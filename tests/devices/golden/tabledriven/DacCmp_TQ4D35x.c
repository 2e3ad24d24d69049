//------------------------------------------------------
void Init_DAC0(void)
{
	struct dac_cfg cfg;
	
	/* DAC configuration */
	cfg.out = DAC_OUT_DISABLE;
	
	HAL_DAC_Init(DAC_ID_0, &cfg);
	HAL_DAC_Start(DAC_ID_0);
	
}

//------------------------------------------------------
void Init_DAC1(void)
{
	struct dac_cfg cfg;
	
	/* DAC configuration */
	cfg.out = DAC_OUT_ENABLE;
	
	HAL_DAC_Init(DAC_ID_1, &cfg);
	HAL_DAC_Start(DAC_ID_1);
	
}

static void CMP0_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_CMP0(void)
{
	struct cmp_cfg cfg;
	
	/* CMP configuration */
	cfg.input_pos = CMP_INPUT_SOURCE_CPnA0;
	cfg.input_neg = CMP_INPUT_REFERENCE_CPnB;
	cfg.irq_type = CMP_IRQ_NONE;
	cfg.hystresis = CMP_HYSTERESIS_40MV;
	cfg.filter_count = 0;
	cfg.filter_div = CMP_DIV_1;
	cfg.irq_prio = 0;
	
	HAL_CMP_Init(CMP_ID_0, &cfg, CMP0_IRQ_Callback, NULL);
	HAL_CMP_Start(CMP_ID_0);
	
}

static void CMP0_IRQ_Callback(uint32_t event, void *context)
{
	uint8_t status;

	HAL_CMP_GetStatus(CMP_ID_0, &status);

	if (status & CMP_STATUS_UP)
	{
		//TO DO: Add your code from here.
	}
	else
	{
		//TO DO: Add your code from here.
	}
}

static void CMP2_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_CMP2(void)
{
	struct cmp_cfg cfg;
	
	/* CMP configuration */
	cfg.input_pos = CMP_INPUT_SOURCE_VREF;
	cfg.input_neg = CMP_INPUT_REFERENCE_DACO1;
	cfg.irq_type = CMP_IRQ_BOTH_EDGE;
	cfg.hystresis = CMP_HYSTERESIS_120MV;
	cfg.filter_count = 62;
	cfg.filter_div = CMP_DIV_8;
	cfg.irq_prio = 9;
	
	HAL_CMP_Init(CMP_ID_2, &cfg, CMP2_IRQ_Callback, NULL);
	HAL_CMP_Start(CMP_ID_2);
	
}

static void CMP2_IRQ_Callback(uint32_t event, void *context)
{
	uint8_t status;

	HAL_CMP_GetStatus(CMP_ID_2, &status);

	if (status & CMP_STATUS_UP)
	{
		//TO DO: Add your code from here.
	}
	else
	{
		//TO DO: Add your code from here.
	}
}

