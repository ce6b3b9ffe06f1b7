#pragma once

#include <QWidget>

#include <array>

#include "model/ColourScheme.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"

class BaseColourTransferStore;
class DornelDoc;

// The scheme being designed as eleven labelled rows of colour: each row
// opens a colour flyout from its arrow, colours drag out of it and drop
// onto it.
class SchemeMapPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDragKind = 2;
    static constexpr int kRowCount = int(ColourScheme::kColourCount);
    // Rows 0 to 10 show these slots: the five scheme colours, the four
    // hyperlink colours, background, on-page colour.
    static constexpr std::array<UINT, ColourScheme::kColourCount> kRowSlots = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 10};
    static constexpr int kArrowWidth = 24;

    SchemeMapPanel(BaseColourTransferStore* store, QWidget* parent = nullptr);
    ~SchemeMapPanel() override;

    // A copy of the scheme; with none the default colours under the name
    // "Default" (flags and picture stay).
    void SetScheme(const ColourScheme* scheme);
    ColourScheme* GetScheme() const { return m_pScheme.get(); }

    // The colour of the row under the client point.
    virtual DWORD GetColourAt(int x, int y) const;
    // Gives the row under the screen point the colour.
    virtual void SetColourAt(DWORD rgb, const QPoint& screen);
    // Opens the colour flyout under the row and takes what is chosen.
    void EditRowColour(int row);

    int RowAt(int y) const;
    static CString GetSlotLabel(UINT slot);
    // The document whose palette the flyouts offer.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    bool IsBusy() const { return m_bBusy; }

protected:
    virtual void Draw(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetDefaultColours();
    bool ShowsNoColour(UINT slot) const;
    // The sunken frame around a row and its drop-down arrow.
    void DrawRowFrame(QPainter& painter, const QRect& row);

    Kernel::CPtr<ColourScheme> m_pScheme;
    BaseColourTransferStore* m_pStore;
    DornelDoc* m_pDocument = nullptr;
    bool m_bBusy = false;
};
