// Lets the user choose the printer for one kind of document; documentPrinter() reads the choice.
#pragma once

#include "grid/print/document_printer.h"
#include "platform/ui/window.h"

#include <QListWidget>

class FrmPrn_selPRT : public ui::Window {
public:
    FrmPrn_selPRT();

    void InitForm(PrnKind kind, const QString& sECTName = {});

private:
    void onLoad() override;
    void select(const QString& deviceName);
    void chooseSelected();
    void choose(const QString& deviceName);

    QListWidget* List1 = make<QListWidget>("List1");
    QLabel* m_noPrinters = ui::hint("설치된 프린터가 없습니다.");
    QPushButton* btnOK = makeButton("btnOK", "선택 &O", [this] { chooseSelected(); });
    PrnKind m_kind = PrnKind::Own;
    QString m_ownName;
};

// Shows that window and waits.
void chooseDocumentPrinter(PrnKind kind, QWidget* owner);
