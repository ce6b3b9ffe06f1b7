#pragma once

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class VCFont;
namespace Story {
class CStyleSheet;
}

// A combo of the text toolbar (font 35108, size 35111, style 35112) as the
// text commands drive it. The control lives in the windows layer, which
// installs the finder; without one there is no combo to update.
class ITextToolbarCombo
{
public:
    virtual ~ITextToolbarCombo() = default;

    virtual bool HasFocus() const = 0;
    virtual bool IsDroppedDown() const = 0;
    // The pointer is over an entry of the open list.
    virtual bool IsHotHover() const = 0;

    // The edit part: an empty text clears it.
    virtual void SetEditText(const CString& text) = 0;
    virtual void SelectNone() = 0;
    // Whether the edit part shows the selected entry at all.
    virtual void SetEditOutput(bool on) = 0;
    // Selects the entry of that text; an embedded font is marked so.
    virtual void SelectItem(const CString& text, bool embedded = false) = 0;
    virtual bool HasItem(const CString& text) const = 0;
    // A style entry is previewed in the style when the sheet is given.
    virtual void AddItem(const CString& text, bool paragraphStyle = false,
                         const Story::CStyleSheet* sheet = nullptr) = 0;
    virtual void ClearItems(const Story::CStyleSheet* sheet = nullptr) = 0;
    virtual int GetItemCount() const = 0;
    virtual CString GetItemText(int index) const = 0;
    virtual void DeleteItem(int index) = 0;

    // The size combo: its unit (VCUnit kinds) and the size it shows, in
    // points.
    virtual void SetUnit(int unitType) = 0;
    virtual void ShowSize(double points) = 0;

    // The entry chosen, or the one pointed at in the open list.
    virtual CString GetEntryText(bool pointed) const = 0;
    virtual bool GetEntryFont(VCFont& font, bool pointed) const = 0;
    // The size typed or chosen, in points; false when it cannot be read.
    virtual bool ReadSize(double& points, bool pointed) const = 0;

    using Finder = std::function<ITextToolbarCombo*(UINT id)>;
    static void SetFinder(Finder finder);
    // The combo of that id on the text toolbar; null when none is shown.
    // While a scoped finder lives, it answers instead.
    static ITextToolbarCombo* Find(UINT id);

    // A window with text boxes of its own (the story editor) answers for
    // its commands while they run; the one before comes back after.
    class ScopedFinder
    {
    public:
        explicit ScopedFinder(Finder finder);
        ~ScopedFinder();
        ScopedFinder(const ScopedFinder&) = delete;
        ScopedFinder& operator=(const ScopedFinder&) = delete;

    private:
        Finder m_previous;
    };
};
