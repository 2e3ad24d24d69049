// What the families' clock configurators share.
#include "frame/ClockViewParts.h"

#include "AppContext.h"
#include "CDev_Parent.h"
#include "TextUtil.h"

void MakeClockControls(IClockView& view, std::span<const ClockControl> controls, MsgIcon icon)
{
    for (const ClockControl& c : controls) {
        const bool edit = c.texts.empty();
        if (!(edit ? view.createEdit(c.id, c.rect, c.editFlags, c.initialText) : view.createCombo(c.id, c.rect))) {
            ShowMessage("combo box 생성 error!", icon, MsgButtons::Ok);
            continue;
        }
        if (IComboControl* combo = edit ? nullptr : view.combo(c.id)) {
            combo->clear();
            for (const char* text : c.texts)
                combo->add(text);
            combo->setSelection(0);
        }
    }
}

double ClockEditNumber(const std::string& text)
{
    double value = 0.0;
    return ScanDouble(text, value) ? value : 0.0;
}

int ClockComboSelection(IClockView& view, int id)
{
    const IComboControl* combo = view.combo(id);
    return combo ? combo->selection() : -1;
}

void SelectClockCombo(IClockView& view, int id, int index)
{
    if (IComboControl* combo = view.combo(id))
        combo->setSelection(index);
}

void SetClockEditText(IClockView& view, int id, const std::string& text)
{
    if (IEditControl* edit = view.edit(id))
        edit->setText(text);
}

void StoreClockCombos(IClockView& view, std::span<const ClockComboField> combos, RegImage& block,
                      const PropDesc* fields)
{
    for (const ClockComboField& c : combos)
        if (const int index = ClockComboSelection(view, c.id); index >= 0)
            CDev_Parent::SetFieldValue(block, fields, c.field, static_cast<std::uint32_t>(index));
}

void ShowClockCombos(IClockView& view, std::span<const ClockComboField> combos, const RegImage& block,
                     const PropDesc* fields)
{
    for (const ClockComboField& c : combos)
        SelectClockCombo(view, c.id, static_cast<int>(CDev_Parent::GetFieldValue(block, fields, c.field)));
}

void StoreClockOutput(IClockView& view, const ClockOutputCombo& combo, RegImage& block, const PropDesc* fields,
                      bool offClearsDivider)
{
    const int index = ClockComboSelection(view, combo.id);
    if (index < 0)
        return;
    CDev_Parent::SetFieldValue(block, fields, combo.enableField, index == 0 ? 0 : 1);
    if (index > 0 || offClearsDivider)
        CDev_Parent::SetFieldValue(block, fields, combo.dividerField,
                                   index > 0 ? static_cast<std::uint32_t>(index - 1) : 0);
}

void ShowClockOutput(IClockView& view, const ClockOutputCombo& combo, const RegImage& block, const PropDesc* fields)
{
    const bool on = CDev_Parent::GetFieldValue(block, fields, combo.enableField) != 0;
    SelectClockCombo(view, combo.id,
                     on ? static_cast<int>(CDev_Parent::GetFieldValue(block, fields, combo.dividerField)) + 1 : 0);
}

void ClockPainter::UsePen(int width)
{
    const Pen pen{width, kClockBlack};
    if (!(dc_.pen() == pen))
        dc_.setPen(pen);
}

void ClockPainter::Coloured(int x, int y, const std::string& text, Rgb colour)
{
    dc_.setTextColour(colour);
    dc_.textOut(x, y, text);
}
