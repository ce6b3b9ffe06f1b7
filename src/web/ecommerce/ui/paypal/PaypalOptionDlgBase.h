#pragma once

#include <QComboBox>
#include <QLayout>

#include "model/links/ECommOptionInfo.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ui/ECommOptionText.h"

// What PayPal's option dialogs add to the shared ones: the option's name,
// which PayPal receives with the choice, at most 64 characters and kept in
// its own history. The name is taken only when the dialog closes with OK.
template <typename Base> class PaypalOptionDlgBase : public Base
{
public:
    static constexpr int kMaxName = 64;
    static constexpr const char16_t* kNameHistory = u"ECommOptionName%d";

    template <typename... Args>
    explicit PaypalOptionDlgBase(ECommOptionInfo& option, Args&&... args)
        : Base(option, std::forward<Args>(args)...), m_Option(option)
    {
    }

    QComboBox* GetNameBox() const { return m_pName; }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL answer = Base::OnInitDialog();
        m_pName = new QComboBox(this);
        m_pName->setEditable(true);
        m_pName->clear();
        VUIDlgUtils::FillHistory(m_pName, ECommOptionText::kSection, kNameHistory);
        m_pName->setCurrentText(m_Option.m_strName.ToQString());
        if (QLayout* layout = this->layout())
            if (auto* box = qobject_cast<QBoxLayout*>(layout))
                box->insertWidget(0, m_pName);
        return answer;
    }

    void OnOK() override
    {
        CString name;
        if (!ECommOptionText::ReadLimited(m_pName, name, kMaxName))
            return;
        Base::OnOK();
        if (!this->IsEnded())
            return;
        m_Option.m_strName = name;
        VUIDlgUtils::SaveHistory(name, ECommOptionText::kSection, kNameHistory);
    }

private:
    ECommOptionInfo& m_Option;
    QComboBox* m_pName = nullptr;
};
