/*
 * Declares the adapter between the text commands' combo interface and one toolbar combo, whose
 * kind is settled at construction and does not change afterwards.
 */
#pragma once

#include "text/commands/ITextToolbarCombo.h"

class CXTPControlComboBox;
class DNFontFaceToolbarCombo;
class DNFontSizeToolbarCombo;
class DNFontStyleToolbarCombo;

// A combo of the text context toolbar as the text commands drive it: the
// font face, font size or text style box on the bar.
class TextToolbarComboAdapter : public ITextToolbarCombo
{
public:
    explicit TextToolbarComboAdapter(CXTPControlComboBox& combo);

    bool HasFocus() const override;
    bool IsDroppedDown() const override;
    bool IsHotHover() const override;
    void SetEditText(const CString& text) override;
    void SelectNone() override;
    void SetEditOutput(bool on) override;
    void SelectItem(const CString& text, bool embedded = false) override;
    bool HasItem(const CString& text) const override;
    void AddItem(const CString& text, bool paragraphStyle = false,
                 const Story::CStyleSheet* sheet = nullptr) override;
    void ClearItems(const Story::CStyleSheet* sheet = nullptr) override;
    int GetItemCount() const override;
    CString GetItemText(int index) const override;
    void DeleteItem(int index) override;
    void SetUnit(int unitType) override;
    void ShowSize(double points) override;
    // With pointed, the hovered list row is read; otherwise the text in the edit field.
    CString GetEntryText(bool pointed) const override;
    bool GetEntryFont(VCFont& font, bool pointed) const override;
    bool ReadSize(double& points, bool pointed) const override;

    CXTPControlComboBox& GetCombo() const { return m_combo; }

private:
    // Held by reference and not owned: the combo must outlive the adapter.
    CXTPControlComboBox& m_combo;
    // These three are the same combo seen by its kind. A null one means the combo is not of that
    // kind, so each must be checked before use.
    DNFontFaceToolbarCombo* m_pFace;
    DNFontSizeToolbarCombo* m_pSize;
    DNFontStyleToolbarCombo* m_pStyle;
};
