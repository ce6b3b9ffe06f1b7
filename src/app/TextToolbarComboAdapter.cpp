/*
 * Translates the text commands' requests into calls on one toolbar combo. The constructor finds
 * out whether the combo is a face, size or style box, and the methods branch on that: special
 * boxes get their own calls, and other combos are handled as plain lists of strings. Sizes cross
 * this border as points on the command side and as whole thousandths of a point in the size box.
 */
#include "app/TextToolbarComboAdapter.h"

#include <cmath>

#include "platform/gdi/fonts/VCFont.h"
#include "ui/DNFontFaceToolbarCombo.h"
#include "ui/DNFontSizeToolbarCombo.h"
#include "ui/DNFontStyleToolbarCombo.h"

// A cast that fails leaves null, which is how the other methods tell the kinds apart.
TextToolbarComboAdapter::TextToolbarComboAdapter(CXTPControlComboBox& combo)
    : m_combo(combo),
      m_pFace(dynamic_cast<DNFontFaceToolbarCombo*>(&combo)),
      m_pSize(dynamic_cast<DNFontSizeToolbarCombo*>(&combo)),
      m_pStyle(dynamic_cast<DNFontStyleToolbarCombo*>(&combo))
{
}

bool TextToolbarComboAdapter::HasFocus() const
{
    return m_combo.HasFocus();
}

bool TextToolbarComboAdapter::IsDroppedDown() const
{
    return m_combo.IsDroppedDown();
}

bool TextToolbarComboAdapter::IsHotHover() const
{
    return m_combo.GetHotIndex() >= 0;
}

void TextToolbarComboAdapter::SetEditText(const CString& text)
{
    // Empty text also drops the selected row, so no entry stays chosen behind a blank box.
    if (text.IsEmpty())
        m_combo.SetCurSel(-1);
    m_combo.SetEditText(text.ToQString());
}

void TextToolbarComboAdapter::SelectNone()
{
    m_combo.SetCurSel(-1);
}

void TextToolbarComboAdapter::SetEditOutput(bool on)
{
    // Only switching off acts, by blanking the text; switching on waits for the next text to be
    // set.
    if (!on)
        m_combo.SetEditText(QString());
}

void TextToolbarComboAdapter::SelectItem(const CString& text, bool embedded)
{
    const QString shown = text.ToQString();
    bool found = false;
    if (m_pFace)
        found = m_pFace->SelectFace(shown);
    else if (m_pStyle)
        found = m_pStyle->SelectStyleName(shown);
    else if (const int row = m_combo.FindStringExact(shown); row >= 0) {
        m_combo.SetCurSel(row);
        found = true;
    }
    // A face the machine lacks, or a name not listed, still shows.
    if (!found) {
        // The selection is dropped before the text is set, so the old row does not stay selected
        // under a name it does not match.
        m_combo.SetCurSel(-1);
        m_combo.SetEditText(shown);
    }
    (void)embedded;
}

bool TextToolbarComboAdapter::HasItem(const CString& text) const
{
    return m_combo.FindStringExact(text.ToQString()) >= 0;
}

void TextToolbarComboAdapter::AddItem(const CString& text, bool paragraphStyle, const Story::CStyleSheet* sheet)
{
    if (m_pStyle)
        m_pStyle->AddStyle(text.ToQString(), paragraphStyle, sheet);
    else if (m_pSize) {
        int value = 0;
        // The text is read in the box's current unit, so SetUnit belongs before the sizes are
        // added; text that does not parse adds nothing.
        if (DNFontSizeToolbarCombo::ParseSize(text.ToQString(), value, m_pSize->GetUnit()))
            m_pSize->AddSize(value);
    } else
        m_combo.AddString(text.ToQString());
}

void TextToolbarComboAdapter::ClearItems(const Story::CStyleSheet* sheet)
{
    if (m_pStyle)
        m_pStyle->BeginStyles(sheet);
    else
        m_combo.ResetContent();
}

int TextToolbarComboAdapter::GetItemCount() const
{
    return m_combo.GetCount();
}

CString TextToolbarComboAdapter::GetItemText(int index) const
{
    return CString(m_combo.GetLBText(index));
}

void TextToolbarComboAdapter::DeleteItem(int index)
{
    m_combo.DeleteString(index);
}

void TextToolbarComboAdapter::SetUnit(int unitType)
{
    if (m_pSize)
        m_pSize->SetUnit(unitType);
}

void TextToolbarComboAdapter::ShowSize(double points)
{
    if (m_pSize)
        m_pSize->SetSize(int(std::lround(points * 1000.0)));
    else
        m_combo.SetEditText(QString::number(points));
}

CString TextToolbarComboAdapter::GetEntryText(bool pointed) const
{
    if (pointed) {
        const int hot = m_combo.GetHotIndex();
        // With no row under the pointer the answer is empty text, not the edit text.
        return hot >= 0 ? CString(m_combo.GetLBText(hot)) : CString();
    }
    return CString(m_combo.GetEditText());
}

bool TextToolbarComboAdapter::GetEntryFont(VCFont& font, bool pointed) const
{
    const CString face = GetEntryText(pointed);
    return DNFontFaceToolbarCombo::FindFont(face.ToQString(), font);
}

bool TextToolbarComboAdapter::ReadSize(double& points, bool pointed) const
{
    int value = 0;
    const bool read = m_pSize ? m_pSize->GetSize(value, pointed)
                              : DNFontSizeToolbarCombo::ParseSize(GetEntryText(pointed).ToQString(), value);
    // On failure the caller's points stay untouched; a read value of 10500 gives 10.5.
    if (!read)
        return false;
    points = value / 1000.0;
    return true;
}
