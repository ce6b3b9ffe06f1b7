#pragma once

#include <QString>

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QWidget;

// Tool tips whose text a dialog gives when the pointer rests on a control,
// so that a tip can say what the control holds now (a path, a summary).
// The dialog mixes this in, switches the tips on for its window and answers
// OnGetTooltipText. Long tips are wrapped to the tip width.
class VUITooltipHelper
{
public:
    VUITooltipHelper();
    virtual ~VUITooltipHelper();
    VUITooltipHelper(const VUITooltipHelper&) = delete;
    VUITooltipHelper& operator=(const VUITooltipHelper&) = delete;

    // Switches the tips on or off for the window and every control in it,
    // also those added later.
    void EnableTooltips(QWidget* window, bool enable = true);
    bool AreTooltipsEnabled() const { return m_bEnabled; }

    // The widest a tip grows before it wraps, in pixels; 0 never wraps.
    void SetTooltipWidth(int pixels) { m_nWidth = pixels; }
    int GetTooltipWidth() const { return m_nWidth; }

    // The text the tip of the control shows now, wrapped; empty when the
    // control has none (or tips are off).
    QString GetTooltipFor(QWidget* control);

    // Wraps the text at blanks so that no line is wider than the width in
    // the tips' font (a single longer word keeps its line).
    static QString WrapToWidth(const QString& text, int width);

protected:
    // The tip of the control with that id (its object name as a number; 0
    // when it has none). The default is the control's own tool tip.
    virtual CString OnGetTooltipText(UINT controlId, QWidget* control);

private:
    class Filter;
    std::unique_ptr<Filter> m_pFilter;
    bool m_bEnabled = false;
    int m_nWidth = 0;
};
