#pragma once

#include "platform/ui/VUIWrappedLabel.h"

// A dialog's hint: its first line a bold heading, the rest wrapped below.
class VUIHintCtrl : public VUIWrappedLabel
{
    Q_OBJECT

public:
    explicit VUIHintCtrl(QWidget* parent = nullptr);
    ~VUIHintCtrl() override;

    // The heading and text, split at the first line break.
    void SetHintText(const QString& text);
    const QString& GetHintText() const { return m_text; }

private:
    QString m_text;
};
