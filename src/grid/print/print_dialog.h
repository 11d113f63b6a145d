// Chooses what to print of the previewed grid, how often and with which options, and prints it.
#pragma once

#include "grid/print/print_state.h"
#include "platform/ui/window.h"

#include <QLineEdit>
#include <QRadioButton>

// Holds the range, copies and options of one print run. The member initialisers create the input
// boxes before the constructor body arranges and connects them, so makeNumberBox must not rely on
// anything that body sets up.
class FrmSPPrint_PrintDlg : public ui::Window {
public:
    FrmSPPrint_PrintDlg();

private:
    QLineEdit* makeNumberBox(const QString& name, const QString& text);
    ui::Item makeOptionBoxes();
    void enablePageBoxes(bool enabled);
    PrintRange chosenRange() const;
    void PrintSpread();
    void printAndClose();

    QRadioButton* m_all = make<QRadioButton>("Option1_0", "전체");
    QRadioButton* m_selection = make<QRadioButton>("Option1_1", "선택된 셀들");
    QRadioButton* m_currentPage = make<QRadioButton>("Option1_2", "현재 페이지");
    QRadioButton* m_pages = make<QRadioButton>("Option1_3", "Pages");
    QLineEdit* m_firstPage = makeNumberBox("Text1_0", "1");
    QLineEdit* m_lastPage = makeNumberBox("Text1_1", "1");
    // Starts with the stored number of copies, unlike the page boxes, which start at 1.
    QLineEdit* txtCopies = makeNumberBox("txtCopies", storedCopies());
};
