/*
 * Turns the fill attribute into the line's transparency by fixing its kind and its wording. The
 * fill values, their attribute rows and their archive record stay with ObStyleAtt_Fill, so the
 * constructors and the table just pass through to it.
 */
#include "model/styles/ObStyleAtt_LineTransparency.h"

#include "model/styles/ObStyle.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"

IMPLEMENT_SERIAL(ObStyleAtt_LineTransparency, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_LineTransparency>& ObStyleAtt_LineTransparency::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_LineTransparency> table(RUNTIME_CLASS(ObStyleAtt_LineTransparency),
                                                                   &ObStyleAtt_Fill::GetAttributeTable());
    return table;
}

// Starts with a null fill, because the run-time class makes the object before an archive read
// supplies the values.
ObStyleAtt_LineTransparency::ObStyleAtt_LineTransparency() : ObStyleAtt_Fill(nullptr, ObStyleKind::LineTransparency)
{
}

ObStyleAtt_LineTransparency::ObStyleAtt_LineTransparency(const VorelGDI::CFill* fill, int kindId) : ObStyleAtt_Fill(fill, kindId)
{
}

ObStyleAtt_LineTransparency::ObStyleAtt_LineTransparency(const ObStyleAtt_LineTransparency& other) : ObStyleAtt_Fill(other)
{
}

ObStyleAtt* ObStyleAtt_LineTransparency::CreateCopy() const
{
    // Made as this class, so the copy keeps these texts and its run-time class when it is stored.
    return new ObStyleAtt_LineTransparency(*this);
}

// The line's transparency has no command of its own.
SelectionCmd* ObStyleAtt_LineTransparency::CreateSelectionCommand(const ObStyle&, Selection*) const
{
    return nullptr;
}

void ObStyleAtt_LineTransparency::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Line Transparency";
}

CString ObStyleAtt_LineTransparency::GetTreeText() const
{
    return CString(u"Line Transparency");
}
