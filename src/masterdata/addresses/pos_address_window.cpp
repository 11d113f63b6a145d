#include "masterdata/addresses/pos_address_window.h"

#include "common/focus.h"
#include "common/messages.h"
#include "core/connection.h"
#include "grid/touch_list.h"
#include "masterdata/addresses/parcel_addresses.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"

#include <QFile>

using namespace ui;

namespace {

enum { PostalCode = 1, ProvinceName, District, Town };

} // namespace

fPZipcode::fPZipcode() : PosWindow("fPZipcode", "♣우편번호♣") {
    designTouchList(*m_list,
                    {
                        {"우편번호", 11, ColumnKind::Code, "ZIPCODE"},
                        {"시/도", 10, ColumnKind::Text, "SIDO"},
                        {"시/군/구", 17, ColumnKind::Text, "GUGUN"},
                        {"읍/면/동", 22, ColumnKind::Text, "DONG", Stretched},
                        {"번지", 12, ColumnKind::Text, "BUNJI"},
                    },
                    {700, 384});
    m_list->setShowsScrollBars(true); // the whole country is too long to step through
    setBody(Column{
        Row{sized(makeLabel("pnlSearch", "우편번호검색", PosLabel::Caption), 124), grow(m_input)},
        makeLabel("pnlHelp", "읍/면/동으로 검색하세요. [전체검색 : 빈칸]"),
        grow(m_list),
        Row{rowStepButtons(*m_list), Stretch{},
            sized(makeButton("cmdSelect", "선택", [this] { PickCurrentRow(); }), 120),
            sized(makeCloseButton("cmdEnd", "닫기"), 120)},
    }
                .spacing(8));

    onKey(m_input, Qt::Key_Return, [this] { SearchAddress(); });
    bindKey(Qt::Key_F3, [this] { SafeSetFocus(m_input); });
    bindKey(Qt::Key_F5, [this] { SearchAddress(); });
    on(m_list, &Sheet::rowActivated, [this] { PickCurrentRow(); });
}

void fPZipcode::onLoad() {
    const QString path = addressFilePath("dbPost.mdb");
    if (QFile::exists(path)) {
        OpenZipDB(m_file, path);
        return;
    }
    MsgWarn("우편번호파일이 없어졌거나 옮겨졌습니다.\r\n\r\n우편번호파일을 확인하세요.\r\n" + path);
    close();
}

void fPZipcode::onActivate() {
    SafeSetFocus(m_list->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_input);
}

fPZipcode::Found fPZipcode::InitForm(const QString& sData) {
    if (!isLoaded())
        return Found::Nothing;
    if (sData.isEmpty())
        return Found::UserChooses;

    m_input->setText(sData);
    RefreshSheet();
    if (m_list->rowCount() != 1)
        return m_list->rowCount() == 0 ? Found::Nothing : Found::UserChooses;
    if (TakeRow(1))
        return Found::Taken;
    MsgInfo("데이터에 문제가 있어 우편번호를 찾을 수 없습니다.");
    return Found::Nothing;
}

void fPZipcode::RefreshSheet() {
    const WaitCursor hourglass;
    m_list->clearRows();
    if (const auto rows = OpenZipRecordset(m_file, parcelQuery(m_input->Text())))
        fillSheet(*m_list, *rows);
}

void fPZipcode::SearchAddress() {
    if (m_input->Text().isEmpty() &&
        !MsgYesNo("우편번호 전체 검색을 하시겠습니까?\r\n※시스템에 따라 시간이 다소 걸릴 수도 있습니다.",
                  "우편번호 검색", DefaultButton::Second))
        return;

    RefreshSheet();
    if (m_list->rowCount() > 0)
        return SafeSetFocus(m_list);
    MsgInfo("'" + m_input->Text() + "' 를 찾을 수 없습니다.");
    SafeSetFocus(m_input);
}

void fPZipcode::PickCurrentRow() {
    if (TakeRow(m_list->activeRow()))
        close();
    else
        MsgInfo("리스트에서 선택하세요.");
}

bool fPZipcode::TakeRow(int row) {
    const auto cell = [&](int column) { return m_list->text(row, column); };
    if (row == 0 || cell(PostalCode).isEmpty())
        return false;
    m_taken = {dashedPostalCode(cell(PostalCode)), cell(ProvinceName) + u' ' + cell(District) + u' ' + cell(Town)};
    return true;
}

void posZipFieldLookup(HCText* postalCode, HCText* address, QWidget* next) {
    auto& search = ui::window<fPZipcode>();
    const fPZipcode::Found found = search.InitForm(postalCode->Text());
    if (found == fPZipcode::Found::UserChooses)
        search.showModal(postalCode->window());
    search.close();

    if (found == fPZipcode::Found::Nothing) {
        MsgInfo("해당하는 주소가 검색되지 않습니다.");
        postalCode->reset();
        return SafeSetFocus(address);
    }
    if (!search.Post().isEmpty()) {
        postalCode->setText(search.Post());
        address->setText(search.Addr());
    }
    SafeSetFocus(next);
}
