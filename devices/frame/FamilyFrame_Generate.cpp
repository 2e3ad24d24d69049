// FamilyFrame: GenerateCode runs the family's generation order: its own steps, and one Init_
// function per enabled instance of each kind in the order's place.
#include "TextUtil.h"
#include "frame/FamilyFrame.h"

bool FamilyFrame::GenerateCode(CDev_Parent* device, const std::string& projectDir)
{
    if (!CDev_Parent::GenerateCode(device, projectDir))
        return false;
    for (const GenStep& step : desc_.generation)
        RunGenStep(step);
    WritingEntry("");
    CloseCodeFiles();
    return true;
}

void FamilyFrame::RunGenStep(const GenStep& step)
{
    if (step.form == GenForm::Own) {
        WritingEntry("");
        if (step.own)
            step.own(*this);
        return;
    }
    const Slot* slot = step.blocks ? FindSlot(step.blocks) : nullptr;
    if (!slot || !slot->blockSpec->kind)
        return;
    const Kind& kind = *slot->blockSpec->kind;
    for (int i = 0; i < slot->blockSpec->count; ++i) {
        const std::string entry = InstanceName(*slot->blockSpec, i);
        if (EnabledEntry(entry) < 0)
            continue;
        WritingEntry(entry);
        if (step.form == GenForm::Kind) {
            if (kind.generate)
                kind.generate(*this, BlocksOf(*slot)[static_cast<std::size_t>(i)], i);
        } else {
            GenerateInline(step, *slot, i);
        }
    }
}

// An Init_ function the family writes from a kind's tables: form A runs a handler table after
// the function, form B writes the kind's handler template.
void FamilyFrame::GenerateInline(const GenStep& step, const Slot& slot, int instance)
{
    const Kind& kind = *slot.blockSpec->kind;
    if (!kind.fields || !kind.body || !step.function)
        return;
    const RegImage& block = BlocksOf(slot)[static_cast<std::size_t>(instance)];
    if (step.form == GenForm::InlineB && kind.callback)
        DeclareHandlerTemplate(kind.callback, 0);
    PutBeginInitFunction(Sprintf(step.function, instance));
    EmitCodeTable(block, 0, kind.fields, kind.body, false);
    PutEndInitFunction("");
    if (step.form == GenForm::InlineA && kind.handler)
        EmitCodeTable(block, 0, kind.fields, kind.handler, false);
    else if (step.form == GenForm::InlineB && kind.callback)
        WriteHandlerTemplate(kind.callback, 0);
}
