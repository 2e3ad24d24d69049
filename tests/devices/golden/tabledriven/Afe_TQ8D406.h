/* Declares the set-up entry points for AFE units 0, 2 and 3. */
void Init_AFE0(void);
void Init_AFE2(void);
void Init_AFE3(void);
