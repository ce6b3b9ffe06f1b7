#pragma once

#include <QPointer>
#include <QSplitter>

#include <vector>

// The splitter of the resizable start-up pages: its panes follow the bar
// on every move of the pointer, not only when the button is let go, and
// dialog controls attached to a pane keep their place in it (half their
// slack on the left, the rest of the pane's width and height less the
// slack). Its bar is drawn with a shaded grip of dots.
class WizardSplitterCtrl : public QSplitter
{
    Q_OBJECT

public:
    // The longest grip, and the dots' spacing along it.
    static constexpr int kGripLength = 26;
    static constexpr int kDotSpacing = 4;

    explicit WizardSplitterCtrl(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~WizardSplitterCtrl() override;

    // The control keeps its offset within the pane (row 0; column the pane's
    // index), measured now in its parent's coordinates.
    void AttachControl(QWidget* control, int row, int column);
    int GetAttachedCount() const { return int(m_attached.size()); }
    // Puts every attached control where its pane now is.
    void RecalcLayout();

    // The offsets of the grip's dots from the start of a grip of this
    // length: one every 4 pixels, centred, none when the grip is shorter
    // than 8.
    static std::vector<int> GripDots(int length);

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Attached
    {
        QPointer<QWidget> control;
        int row = 0;
        int column = 0;
        int slackX = 0;
        int slackY = 0;
    };

    // The pane's rectangle in the control's parent's coordinates.
    QRect PaneRect(int column, const QWidget* parent) const;

    std::vector<Attached> m_attached;
};
