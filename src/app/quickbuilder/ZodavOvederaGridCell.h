#pragma once

#include <QPixmap>
#include <QString>

#include "platform/ui/grids/CGridCell.h"

class ZodavOvederaCommand;

// One tile of the quick builder bar: its picture over its caption, and the
// command a drop of it on the page runs.
class ZodavOvederaGridCell : public VorelUiGdi::CGridCell
{
public:
    // The picture and the command stay the bar's.
    ZodavOvederaGridCell(VorelUiGdi::CGridCtrl* grid, const QPixmap* picture, ZodavOvederaCommand* command,
                         const QString& caption, const QString& tooltip);

    static constexpr int kPictureSize = 64;
    static constexpr int kCaptionHeight = 16;

    ZodavOvederaCommand* GetCommand() const { return m_pCommand; }
    const QString& GetCaption() const { return m_strCaption; }
    QString GetToolTip() const override { return m_strTooltip; }
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    const QPixmap* m_pPicture;
    ZodavOvederaCommand* m_pCommand;
    QString m_strCaption;
    QString m_strTooltip;
};
