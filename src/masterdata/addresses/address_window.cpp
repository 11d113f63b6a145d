/*
 * Searches the address files of one or all provinces and hands the chosen postal code and address
 * back through m_taken. search() checks the input of the current tab, SearchArea() picks the
 * provinces, and QueryArea() reads each file through queryFile() and appends its hits with
 * showAddresses(). The list shares its place with the update panel, which comes up when a file is
 * missing or the user asks for an update. Tab and province are remembered in the settings by their
 * position.
 */
#include "masterdata/addresses/address_window.h"

#include "common/desktop.h"
#include "common/file_trouble.h"
#include "common/focus.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "controls/pictures.h"
#include "core/connection.h"
#include "grid/columns.h"
#include "grid/design.h"
#include "platform/db/errors.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

// Column numbers of the list, counted from 1. They must follow the order of the columns set in the
// constructor and of the values given to appendRow().
enum { Marker = 1, PostalCode, RowForm, AddressText };

constexpr char section[] = "우편번호";
constexpr char tabKey[] = "TAB";
constexpr char provinceKey[] = "시도선택";

// What the two tabs say differently.
struct Wording {
    QString tab;
    QString nameCaption;
    QString numberCaption;
    QString nameTooShort;
    QString badNumber;
    QString numberWord;
};

const Wording& wordingOf(AddressForm form) {
    static const Wording parcel{"지번주소 검색",
                                "읍/면/동/리",
                                "번지",
                                "[읍/면/동]을 2자 이상 검색어를 입력하세요.",
                                "지번주소는 숫자 형식만 입력 해야 합니다. 확인 해주세요!",
                                "지번"};
    static const Wording road{"도로명주소 검색",
                              "도로명",
                              "건물번호",
                              "[도로명]을 2자 이상 검색어를 입력하세요.",
                              "건물번호는 숫자 형식만 입력 해야 합니다. 확인 해주세요!",
                              "건물번호"};
    return form == AddressForm::Road ? road : parcel;
}

// Preselects the second button, so that a stray Return does not agree to a long download.
bool ask(const QString& question) {
    return MsgYesNo(question, {}, DefaultButton::Second);
}

// Nothing after a failure, which has been shown. No file stays open, so a download can replace any of them.
std::optional<db::Recordset> queryFile(const Province& province, const db::Sql& sql) {
    db::Connection file;
    try {
        if (OpenZipDB(file, province.path())) {
            // Lives only for the query, so the hourglass is gone before a message appears.
            const WaitCursor hourglass;
            return file.query(sql);
        }
    } catch (const Error& error) {
        // A locked file is reported as such without asking about its age. For other errors an old
        // file is no failure to show: control falls through to the request to update, just as when
        // OpenZipDB() returns false.
        if (error.number() == db::errors::locked || !IsOldAreaDB(province)) {
            showQueryFailure(error, sql);
            return std::nullopt;
        }
    }
    MsgPlain("※구버전의 우편DB파일이 있습니다.\r\n\r\n좌측 하단 [최신 우편번호 업데이트] 버튼을 눌러\r\n"
             "우편번호를 업데이트 하시기 바랍니다.");
    return std::nullopt;
}

} // namespace

frmZipcode::frmZipcode() : Window("frmZipcode", "주소검색") {
    setColumns(*m_list, {
                            {{}, 2, ColumnKind::Integer, {}, Hidden | Merged},
                            {"우편번호", 8, ColumnKind::Code, {}, MergedWithin},
                            {"구 분", 7, ColumnKind::Code},
                            {"주 소", 50, ColumnKind::Text, {}, Stretched},
                            {"비 고", 15},
                        });
    // Sorting would tear apart the two rows of an address, which belong together by their
    // neighbourhood.
    CommonSpreadDesign(*m_list, {.sortable = false});
    m_list->setStripes(Qt::white, QColor(245, 245, 245));
    m_list->setShowsRowHeaders(false);
    m_listOrPanel->addWidget(m_list);
    m_listOrPanel->addWidget(m_updatePanel);
    m_listOrPanel->setMinimumSize(700, 360);
    addTab(AddressForm::Parcel, m_parcelsOnly);
    addTab(AddressForm::Road);

    setBody(Column{
        card(Form{{"시/도", m_province, "시/군/구", m_district}}),
        m_tabs,
        m_count,
        grow(m_listOrPanel),
        makeSiteNote(),
        Row{makeButton("btnDBUpdate", "최신 우편번호 업데이트", [this] { askToUpdate(); }), Stretch{},
            makeButton("btnSel", "선택 &A", [this] { TakeSelectedRow(); }), makeCloseButton("btnClose", "닫기 &X")},
    });

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(page().name); });
    bindKey(Qt::Key_F5, [this] { search(); });
    on(m_province, &HCCombo::Click, [this] { FillSiGunGuData(); });
    on(m_list, &Sheet::rowActivated, [this] { TakeSelectedRow(); });
    on(m_updatePanel, &AddressUpdatePanel::dismissed, [this] { showList(); });
    on(m_updatePanel, &AddressUpdatePanel::downloaded, [this] {
        // A count of 1 is the entry for all districts alone. With districts present the list stays
        // as it is, because filling it again would reset the user's choice.
        if (m_district->ListCount() == 1) // the chosen province may have its file now
            FillSiGunGuData();
        showList();
    });
}

frmZipcode::Page frmZipcode::makePage(const QString& name, const QString& number, const QString& building) {
    const auto makeBox = [this](const QString& boxName) {
        auto* box = make<HCText>(boxName, field::korean());
        box->setToolTip("검색할 단어를 입력하세요.");
        onKey(box, Qt::Key_Return, [this] { search(); });
        return box;
    };
    return {makeBox(name), makeBox(number), makeBox(building)};
}

// The form's number picks the boxes from m_pages and ends the button's name, while the tab's
// position comes from the order of the calls in the constructor.
void frmZipcode::addTab(AddressForm form, const Item& extra) {
    const int index = static_cast<int>(form);
    const Page& boxes = m_pages[index];
    const Wording& wording = wordingOf(form);
    QPushButton* button = makeButton("btnQuery_" + QString::number(index), "검색", [this] { search(); });
    button->setIcon(buttonPicture("btnQuery"));
    addPage(m_tabs, wording.tab,
            Form{{wording.nameCaption, boxes.name, wording.numberCaption, boxes.number},
                 {"건물명", Row{grow(boxes.building), extra, button}}});
}

Item frmZipcode::makeSiteNote() {
    const QString site = settings::own().read("Config", "RoadAddressSite");
    // The link's target is a mere placeholder. The handler opens the captured setting, which is
    // read once when the window is built; without one the link stays hidden.
    auto* link = make<QLabel>("Label1", QString("<a href='site'>%1</a>").arg(site.toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setHidden(site.isEmpty());
    on(link, &QLabel::linkActivated, [site] { OpenWithShell(QUrl::fromUserInput(site).toString()); });
    return Row{hint("도로명주소가 검색되지 않는 경우는 행정자치부 도로명주소안내시스템"), link,
               hint("에서 확인하시기 바랍니다."), Stretch{}}
        .spacing(3);
}

void frmZipcode::onLoad() {
    InitFormStyle(this);
    // Restored before changeTab() is connected, so that bringing back the last tab neither starts
    // a search nor moves the focus.
    m_tabs->setCurrentIndex(settings::own().readPosition(section, tabKey, m_tabs->count()));
    on(m_tabs, &QTabWidget::currentChanged, [this] { changeTab(); });
    FillSiDoData();
    sys::makeFolder(addressFolder());
}

// The focus goes where the user goes on: to the open update panel, to the hits if there are some,
// or else to the name box.
void frmZipcode::onActivate() {
    if (m_listOrPanel->currentWidget() == m_updatePanel)
        m_updatePanel->setFocus();
    else
        SafeSetFocus(m_list->rowCount() > 0 ? static_cast<QWidget*>(m_list) : page().name);
}

void frmZipcode::onClose() {
    rememberSetting(settings::own(), section, tabKey, m_tabs->currentIndex());
}

// Text handed in by a caller goes straight to SearchArea(), without the checks on length and
// number that search() makes. Empty text leaves the boxes and the list as they are.
void frmZipcode::InitForm(const QString& sData) {
    if (sData.isEmpty())
        return;
    page().name->setText(sData);
    SearchArea();
}

AddressFilter frmZipcode::filter() const {
    // Entry 0 stands for all districts and is passed on as an empty text, as is a combo box
    // without a choice.
    return {.form = form(),
            .district = m_district->ListIndex() > 0 ? m_district->Text() : QString(),
            .name = page().name->Text(),
            .number = page().number->Text(),
            .building = page().building->Text()};
}

void frmZipcode::FillSiDoData() {
    // This entry takes position 0, so the provinces start at 1: the third of provinces() is entry
    // 3.
    m_province->AddItem("전체");
    for (const Province& province : provinces())
        m_province->AddItem(province.caption);
    // Comes after the entries, since their number is passed along with the setting.
    m_province->setListIndex(settings::own().readPosition(section, provinceKey, m_province->ListCount()));
}

void frmZipcode::FillSiGunGuData() {
    m_district->Clear();
    m_district->AddItem("전체");
    // Chosen before the file is read, so a province without a file, or one whose query fails, is
    // left with this single entry.
    m_district->setListIndex(0);
    if (chosenProvince() >= 0 && provinces()[chosenProvince()].isInstalled()) {
        const auto districts = queryFile(provinces()[chosenProvince()], districtQuery());
        for (const db::Row& district : districts.value_or(db::Recordset()))
            m_district->AddItem(district[0].text());
    }
    rememberSetting(settings::own(), section, provinceKey, m_province->ListIndex());
}

void frmZipcode::changeTab() {
    if (form() == AddressForm::Parcel)
        m_listOrPanel->setCurrentWidget(m_list);
    // The boxes are already those of the new tab. Hits found from the other tab stay in the list
    // and only get the focus; a search starts by itself only if the list is empty and a name is
    // there.
    if (page().name->Text().isEmpty())
        SafeSetFocus(page().name);
    else if (m_list->rowCount() == 0)
        search();
    else
        SafeSetFocus(m_list);
}

void frmZipcode::search() {
    const AddressFilter typed = filter();
    if (!typed.namesEnough()) {
        MsgInfo(wordingOf(form()).nameTooShort);
        SafeSetFocus(page().name);
    } else if (!typed.hasValidNumber()) {
        MsgPlain(wordingOf(form()).badNumber);
        SafeSetFocus(page().number);
    } else {
        // Has to come before the search, which may bring up the update panel for a missing file;
        // afterwards it would cover that panel again.
        showList();
        SearchArea();
    }
}

void frmZipcode::SearchArea() {
    if (chosenProvince() >= 0)
        SearchOneArea(chosenProvince());
    else
        searchAllAreas();
}

void frmZipcode::SearchOneArea(int province) {
    // Without the file there is nothing to search. Declining the download leaves the list with its
    // earlier hits.
    if (!provinces()[province].isInstalled()) {
        if (ask("조회 하려는 시/도 도로명 DB가 존재하지 않습니다. \r\n\r\n다운로드를 진행 하시겠습니까?\r\n\r\n"
                "다운로드 컴퓨터환경에 따라 수분의 시간이 소요될수 있으며,\r\n\r\n업데이트 도중 다른작업은 할 수 없습니다.")) {
            showUpdatePanel();
            // Only after the panel has been opened, because opening it resets the ticks.
            m_updatePanel->tick(province);
        }
        return;
    }

    clearAddresses();
    QueryArea(provinces()[province]);
    if (m_list->rowCount() > 0)
        return;
    const AddressFilter typed = filter();
    // This line joins the message only if a number was typed.
    const QString number = "\r\n\r\n" + wordingOf(form()).numberWord + " : " + typed.number;
    MsgInfo("해당 주소를 찾을 수 없습니다.\r\n\r\n검색어 : " + typed.name +
            (typed.number.isEmpty() ? QString() : number));
}

void frmZipcode::searchAllAreas() {
    // The hits go before the question, so the list is empty whichever answer follows. Yes leads to
    // the update panel and ends the search; no searches the provinces that are installed.
    clearAddresses();
    const bool someMissing = !std::ranges::all_of(provinces(), &Province::isInstalled);
    if (someMissing &&
        ask("아직 다운로드 되지 않은 도로명 주소 DB가 존재합니다.  \r\n\r\n다운로드를 진행 하시겠습니까?\r\n\r\n"
            "[아니요]를 누르시면 조회가 됩니다. "))
        return showUpdatePanel();

    // Each province appends to the same list, which is why it is cleared once before the loop and
    // not in QueryArea().
    for (const Province& province : provinces()) {
        if (province.isInstalled())
            QueryArea(province);
    }
    if (someMissing && m_list->rowCount() == 0)
        MsgInfo("'" + page().name->Text() + "' (을)를 찾을 수 없습니다.");
}

void frmZipcode::QueryArea(const Province& province) {
    if (const auto addresses = queryFile(province, addressQuery(filter())))
        showAddresses(*addresses);
}

// Appends to what the list holds. An address gives a road row and a parcel row, or the parcel row
// alone if the box for parcels only is ticked.
void frmZipcode::showAddresses(const db::Recordset& addresses) {
    const WaitCursor hourglass;
    const Sheet::Batch batch(*m_list);
    int marker = 0; // alternates, so that only the two rows of one address share their postal code's cell
    for (const db::Row& address : addresses) {
        if (!m_parcelsOnly->isChecked())
            m_list->appendRow({marker, postalCodeOf(address), "도로명", roadAddressOf(address)});
        m_list->appendRow({marker, postalCodeOf(address), "지  번", parcelAddressOf(address), remarkOf(address)});
        // Three addresses in a row get the markers 0, 1 and 0, so neighbours with the same postal
        // code still differ.
        marker = 1 - marker;
    }
    m_list->setActiveCell(1, AddressText);
    // Counts rows and not addresses: three addresses shown in both forms make 6.
    m_count->setText(QString("조회 건수: %1 건").arg(m_list->rowCount()));
}

void frmZipcode::clearAddresses() {
    m_list->clearRows();
    // An empty result adds no rows but brings the displayed count back to 0.
    showAddresses({});
}

void frmZipcode::TakeSelectedRow() {
    const int row = m_list->activeRow();
    // Row 0 means that no row is active.
    if (row == 0 || m_list->text(row, PostalCode).isEmpty())
        return MsgInfo("리스트에서 선택하세요.");
    // Both rows of an address hold the postal code themselves, even where the cells look like one,
    // so either row can be taken. The address goes back in the form of the chosen row.
    m_taken = {m_list->text(row, PostalCode), m_list->text(row, AddressText)};
    close();
}

void frmZipcode::askToUpdate() {
    if (ask("정말 최신 우편번호로 업데이트 하시겠습니까?\r\n\r\n컴퓨터환경에 따라 수분의 시간이 소요될수 있으며,\r\n"
            "업데이트 도중 다른작업은 할 수 없습니다."))
        showUpdatePanel();
}

void frmZipcode::showUpdatePanel() {
    // Ticks from an earlier opening are dropped first, then the installed provinces are marked
    // afresh, as a download may have added files since.
    m_updatePanel->ResetAreaChecks();
    m_updatePanel->MarkInstalledAreas();
    m_listOrPanel->setCurrentWidget(m_updatePanel);
    m_updatePanel->setFocus();
}

void frmZipcode::showList() {
    m_listOrPanel->setCurrentWidget(m_list);
    // The name box is that of the current tab, so this also serves when the panel is dismissed or
    // a download ends.
    SafeSetFocus(page().name);
}
