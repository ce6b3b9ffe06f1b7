#pragma once

#include <array>

#include "themegraphics/ui/ThemeGraphicUserParamsPage.h"

class QCheckBox;
class QGridLayout;
class QWidget;

// A page with a value at each of three levels: this object, the graphics
// of its type (the definition) and those of its set. An unticked level has
// no value of its own and takes the next level's.
class ThemeGraphicUserParamsLevels : public ThemeGraphicUserParamsPage
{
    Q_OBJECT

public:
    enum Level
    {
        ObjectLevel,
        DefinitionLevel,
        SetLevel,
        LevelCount
    };

    ThemeGraphicUserParamsLevels(UINT templateId, ThemeGraphicUserParamsDlg* dialog, const CString& name);
    ~ThemeGraphicUserParamsLevels() override;

    void ApplyToParams(ThemeGraphicParams& object, ThemeGraphicParams& definition, ThemeGraphicParams& set) override;

protected:
    struct Row
    {
        UINT checkId;
        const char* text;
        UINT controlId;
    };
    // The three rows' controls, object level first.
    void BuildRows(const std::array<Row, LevelCount>& rows);
    bool IsOwn(int level) const { return m_bOwn[level]; }
    void SetOwn(int level, bool own) { m_bOwn[level] = own; }
    QCheckBox* GetCheck(int level) const { return m_pChecks[level]; }

    // The level's value control, made once by BuildRows.
    virtual QWidget* MakeControl(int level) = 0;
    // Shows the level's value and enables its controls while it is ticked.
    virtual void RefreshLevel(int level) = 0;
    // Reads the control into the page's value of the level.
    virtual void ReadLevel(int level) = 0;
    // The page's value of a ticked level into the values; an unticked
    // level's name leaves them.
    virtual void StoreLevel(int level, ThemeGraphicParams& params) = 0;

private:
    std::array<bool, LevelCount> m_bOwn{};
    std::array<QCheckBox*, LevelCount> m_pChecks{};
};
