#include "controls/pictures.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

struct Command {
    QString label;
    QString picture;
    QStringList buttons;
};

const QList<Command> commands{
    {"새로고침", "refresh", {"btnRcveRefresh", "btnCRefresh"}},
    {"초기화", "reset", {"btnRestart", "btnInit"}},
    {"인쇄", "print", {"btnPrint"}},
    {"영수증", "receipt", {"btnBillPrint", "btnRecPrint", "btnReceipt"}},
    {"문자", "message", {"btnSMS", "btnSend"}},
    {"엑셀", "sheet", {"btnExcel"}},
    {"도움말", "help", {"btnHelp", "bntHelpmark"}},
    {"저장", "save", {"cmdSave", "btnSave", "btnPay"}},
    {"조회", "search", {"btnQuery", "btnFind", "btnPQuery", "btnZipcode", "btnCusSearch", "btnCharge"}},
    {"추가", "add", {"btnRecAdd", "btnAdd", "btnFrePay", "btnBuldAdd"}},
    {"수정", "edit", {"btnRecEdit", "btnEdit"}},
    {"선택", "select", {"cmdSelect", "btnSel", "btnSelect"}},
    {"삭제", "delete", {"btnRecDel", "btnDel", "btnDelete", "btnProdDel", "btnBDDel", "btnPClsDel"}},
    {"확인", "confirm", {"btnOK"}},
    {"닫기", "close", {"cmdEnd", "cmdCancle", "btnCancel", "btnClose"}},
    {"팩스", "fax", {}},
    {"복사", "copy", {}},

    {"고객관리", "customers", {}},
    {"상품관리", "products", {}},
    {"매입등록", "purchase", {}},
    {"매출등록", "sale", {}},
    {"매입현황", "purchase_report", {}},
    {"판매현황", "sales_report", {}},
    {"재고현황", "stock", {}},
    {"그래프", "graph", {}},
    {"연간집계", "year", {}},
    {"POS화면", "till", {}},
    {"종료", "exit", {}},
};

template <class Matches>
QIcon pictureOfCommand(Matches matches) {
    const auto command = std::ranges::find_if(commands, matches);
    return command == commands.end() ? QIcon() : picture(command->picture);
}

} // namespace

QIcon labelPicture(const QString& label) {
    return pictureOfCommand([&](const Command& command) { return command.label == label; });
}

QIcon buttonPicture(const QString& buttonName) {
    return pictureOfCommand([&](const Command& command) { return command.buttons.contains(buttonName); });
}

QIcon programIcon() {
    return picture("program");
}
