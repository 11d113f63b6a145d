/*
 * A window that lists the installed printers and saves the picked one for one kind of document.
 * InitForm has to set the kind and the own name before the user picks, since choose() saves under
 * them. A double click, the Enter key, btnOK and the default button all end in choose(), which
 * also closes the window.
 */
#include "grid/print/printer_chooser.h"

#include "controls/form_style.h"
#include "platform/print/print_system.h"
#include "platform/print/printer.h"
#include "platform/ui/input.h"

namespace {

const QString designedTitle = "프린터 드라이버 선택";

} // namespace

FrmPrn_selPRT::FrmPrn_selPRT() : Window("FrmPrn_selPRT", designedTitle) {
    // The default printer is saved as an empty device name.
    QPushButton* btnDefaultPrn = makeButton("btnDefaultPrn", "기본프린터 선택", [this] { choose({}); });
    QPushButton* btnCancel = makeCloseButton("btnCancel", "닫기 &C");
    List1->setMinimumSize(380, 180);
    setBody(ui::Column{List1, m_noPrinters, ui::Row{btnDefaultPrn, ui::Stretch{}, btnOK, btnCancel}});

    on(List1, &QListWidget::itemDoubleClicked, [this] { chooseSelected(); });
    // Goes through the button, so Enter does nothing while btnOK is disabled for want of printers.
    ui::onKey(List1, Qt::Key_Return, [this] { btnOK->click(); });
    bindKey(Qt::Key_Escape, btnCancel);
}

void FrmPrn_selPRT::InitForm(PrnKind kind, const QString& sECTName) {
    m_kind = kind;
    m_ownName = sECTName;
    setWindowTitle(documentKindName(kind, sECTName) + ' ' + designedTitle);
    select(documentPrinter(kind, sECTName));
}

void FrmPrn_selPRT::onLoad() {
    InitFormStyle(this);
    List1->addItems(printSystem().printerNames());
    select(printer().deviceName());
    m_noPrinters->setVisible(List1->count() == 0);
    btnOK->setEnabled(List1->count() > 0);
}

void FrmPrn_selPRT::select(const QString& deviceName) {
    // A name that is not in the list leaves the current item as it was.
    if (QListWidgetItem* item = List1->findItems(deviceName, Qt::MatchExactly).value(0))
        List1->setCurrentItem(item);
}

void FrmPrn_selPRT::chooseSelected() {
    // Without a current item nothing is saved and the window stays open.
    if (const QListWidgetItem* item = List1->currentItem())
        choose(item->text());
}

void FrmPrn_selPRT::choose(const QString& deviceName) {
    saveDocumentPrinter(deviceName, m_kind, m_ownName);
    close();
}

void chooseDocumentPrinter(PrnKind kind, QWidget* owner) {
    auto& chooser = ui::window<FrmPrn_selPRT>();
    chooser.InitForm(kind);
    chooser.showModal(owner);
}
