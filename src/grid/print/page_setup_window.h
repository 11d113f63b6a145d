// Margins, orientation and preview zoom of the report being printed, stored for its later prints.
#pragma once

#include "platform/ui/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

class FrmSPPrint_PageSetup : public ui::Window {
public:
    FrmSPPrint_PageSetup();

private:
    void onLoad() override;
    QLineEdit* makeMarginBox(const QString& name);
    void accept();

    QLineEdit* m_left = makeMarginBox("pagemargin_0");
    QLineEdit* m_right = makeMarginBox("pagemargin_1");
    QLineEdit* m_top = makeMarginBox("pagemargin_2");
    QLineEdit* m_bottom = makeMarginBox("pagemargin_3");
    QRadioButton* m_portrait = make<QRadioButton>("porientation_0", "세로");
    QRadioButton* m_landscape = make<QRadioButton>("porientation_1", "가로");
    QComboBox* m_zoom = make<QComboBox>("Combo1");
};
