/*
 * The window shared by the imports: it copies a sheet of an Excel file into a grid, lets the user
 * map fields to columns, and runs a job over the rows. Opening a file fills the list of sheets,
 * choosing a sheet fills the grid, and the grid's captions fill the field lists. run() then asks
 * for consent, checks if the job has a check, and writes, each time with a new ImportPass that
 * reads the grid and reports back here as its listener. The position of a field in m_mappings is
 * its number everywhere, and an index in its list is a grid column, with 0 for none.
 */
#include "documents/imports/import_window.h"

#include "common/byte_text.h"
#include "common/file_trouble.h"
#include "common/focus.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "grid/design.h"
#include "platform/settings/store.h"
#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/text/number.h"
#include "platform/ui/application.h"
#include "platform/ui/theme.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLocale>

#include <algorithm>
#include <span>

using namespace ui;

namespace {

constexpr char pathSetting[] = "ExcelFilePath";

const QString stoppedText = "작업중단!";

const QStringList backupWarning{
    "백업필수!!",
    "사용자가 필드를 잘못 지정하는 경우 또는 잘못된 데이터의 입력으로",
    "처리도중 문제가 발생하는 경우가 있을수 있습니다.",
    "잘못처리된 자료는 복원 기능이 없으며 A/S 또한 어렵습니다.",
    "항상 백업후 [가져오기]를 하시고, 문제발생시 백업DB로 복원하시기 바랍니다.",
    "지금 가져오기를 시작하시겠습니까?",
};

// No sheets, after saying why, when the file cannot be read.
std::vector<workbook::Worksheet> readWorkbook(const QString& path) {
    switch (workbook::probe(path)) {
    case workbook::FileKind::NotAWorkbook:
        MsgInfo("엑셀파일이 아니거나, 지원되지 않는 버전입니다.\r\n"
                "만약 엑셀파일이 맞다면, 엑셀에서 [다른이름으로 저장]을 통하여\r\n"
                "[Microsoft Excel 3.0 워크시트] 이하 버전으로 만들어 주세요.\r\n"
                "4.0 이상은 지원되지 않습니다.");
        return {};
    case workbook::FileKind::CannotOpen:
        MsgInfo("파일을 열수 없습니다. 열려있는 엑셀파일을 닫아 주세요.");
        return {};
    case workbook::FileKind::Workbook:
        break;
    }
    // The hourglass lasts as long as this statement, so it is gone before the message below.
    if (const WaitCursor hourglass; auto sheets = workbook::read(path))
        return std::move(*sheets);
    MsgInfo("엑셀파일의 정보를 알수 없습니다.");
    return {};
}

// In characters, judged by the first rows.
int fittingWidth(const std::vector<workbook::Row>& rows, int index) {
    int longest = 0;
    // first() must not be asked for more rows than there are, hence the min.
    for (const workbook::Row& row : std::span(rows).first(std::min<size_t>(rows.size(), 100)))
        longest = std::max(longest, LenHan(row[index].text));
    // One more than the longest text, held between 6 and 30: a longest of 12 gives 13, of 3 gives
    // 6, of 50 gives 30.
    return std::clamp(longest + 1, 6, 30);
}

// The first row gives the captions.
void copyRows(Sheet& grid, const std::vector<workbook::Row>& rows) {
    const Sheet::Batch batch(grid);
    grid.clearRows();
    // Without this an empty sheet would keep the columns and captions of the one before, and
    // fields could still be mapped to them.
    grid.setColumnCount(0);
    if (rows.empty())
        return;

    grid.setColumnCount(static_cast<int>(rows.front().size()));
    for (int column = 1; column <= grid.columnCount(); ++column) {
        // Grid columns count from 1, the cells of a workbook row from 0.
        grid.setCaption(column, rows.front()[column - 1].text);
        grid.setColumnWidth(column, fittingWidth(rows, column - 1));
    }
    // The header row stays out of the grid, so grid row 1 is the first row below it. The start and
    // end rows that the user enters count the same way.
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        std::vector<CellValue> values;
        for (const workbook::Cell& cell : *row)
            values.emplace_back(cell.text);
        grid.appendRow(std::move(values));
    }
}

} // namespace

ImportWindow::ImportWindow(const QString& name, const QString& title, OptionScope limits)
    : Window(name, title, Kind::MdiChild), m_limitScope(limits) {
    resize(1010, 590);
    CommonSpreadDesign(*spList, {.locked = false, .sortable = false});
    txtLog->setReadOnly(true);
    txtLog->setTabChangesFocus(true);
    txtLog->setFixedHeight(110);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(12);
    cmbSheet->AutoShowItem = false;
    // This is what loads a sheet, also for OpenExcelFile, which just selects the first one.
    on(cmbSheet, &HCCombo::Click, [this] { LoadExcelSheet(cmbSheet->ListIndex()); });
}

QWidget* ImportWindow::makeFileInfo() {
    txtStartRow->setText("1");
    Column notes{"- 원본 엑셀파일의 1행에 헤더정보가 반드시 있어야 합니다.",
                 "- 엑셀내에 사용하지 않는 빈 Sheet가 있을 경우 자동화 오류가 발생합니다.",
                 "- 아래자료는 엑셀의 사본으로서 원본 엑셀파일에 전혀 영향을 미치지 않으며 저장이 되지 않습니다.",
                 "- 가져오기가 성공한 경우 해당라인은 진하게 표시됩니다."};
    QPushButton* browse = makeButton("btnGetXLSFile", "...", [this] { chooseFile(); });
    browse->setFixedSize(32, fieldHeight);
    const Form file{{"파일경로:", Row{grow(txtPathExcel), browse}},
                    {"작업시트명:", Row{grow(cmbSheet), caption("작업범위:"), sized(txtStartRow, 52), "행 ~",
                                        sized(txtEndRow, 52), "행", caption("자료수:"), sized(lblDataCnt, 46)}}};
    return Group("엑셀 파일정보", Column{file, notes.spacing(2)}).widget();
}

// Appends to m_mappings, so it is to run once for a window: a second call would shift the field
// numbers of what it adds.
Item ImportWindow::makeMappings(const QList<ImportField>& fields) {
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int index = 0; index < fields.size(); ++index) {
        const ImportField& field = fields[index];
        auto* column = make<HCCombo>(QString("cmbColumn_%1").arg(index));
        column->AutoShowItem = false;
        QLabel* label = caption(field.name + ':');
        label->setObjectName(QString("lblCol1_%1").arg(index));
        // Added in the order of `fields`, which makes the index here the field number that
        // RowFields, ImportSource::columns and renameField() use.
        m_mappings.push_back({field.name, label, column});

        grid->addWidget(label, index, 0);
        grid->addWidget(sized(column, 120), index, 1);
        if (!field.hint.isEmpty())
            grid->addWidget(hint(field.hint), index, 2);
    }
    return Group("필드지정", Column{grid, Stretch{}});
}

void ImportWindow::setImportBody(const Item& commands, const QList<ImportField>& fields) {
    setBody(Column{card(Row{grow(commands), Item(makeCloseButton("btnClose", "닫기 &C")).aligned(Qt::AlignTop)}),
                   grow(Row{grow(Column{m_fileInfo, grow(spList), txtLog, ProgressBar1}), makeMappings(fields)})});
    layout()->setContentsMargins(6, 6, 6, 6);
}

void ImportWindow::tintFileInfo(const QColor& color) {
    setColors(m_fileInfo, color);
}

void ImportWindow::onLoad() {
    InitFormStyle(this);

    txtPathExcel->setText(settings::own().read(settingsSection, pathSetting));
    // Connected after the stored path is put in, so that loading does not write the setting back.
    on(txtPathExcel, &HCText::Change,
       [this] { rememberSetting(settings::own(), settingsSection, pathSetting, txtPathExcel->Text()); });
    OpenExcelFile(txtPathExcel->Text());
}

void ImportWindow::chooseFile() {
    const QString current = txtPathExcel->Text();
    const std::optional<QString> path = prompts().file({.title = "엑셀파일 선택",
                                                        .start = current.isEmpty() ? sys::programFolder() : current,
                                                        .filter = "ExcelFiles (*.xls)"});
    if (!path)
        return;
    // The change handler stores the path at once, before it is known whether the file can be read.
    txtPathExcel->setText(*path);
    OpenExcelFile(*path);
}

void ImportWindow::OpenExcelFile(const QString& path) {
    // At loading, the path may be empty or its file gone; that is passed over without a message.
    if (!QFileInfo(path).isFile())
        return;
    m_sheets = readWorkbook(path);
    cmbSheet->Clear();
    // Added in the order of m_sheets, since the list index is used to look the sheet up there.
    for (const workbook::Worksheet& sheet : m_sheets)
        cmbSheet->AddItem(sheet.name);
    if (m_sheets.empty())
        LoadExcelSheet(-1); // or the rows of the file before would be imported under this one's path
    else
        cmbSheet->setListIndex(0);
}

void ImportWindow::LoadExcelSheet(int index) {
    // Static, because `rows` refers to it; a negative index stands for no sheet.
    static const std::vector<workbook::Row> noRows;
    const std::vector<workbook::Row>& rows = index < 0 ? noRows : m_sheets.at(index).rows;
    copyRows(*spList, rows);
    lblDataCnt->setText(text::formatNumber(spList->rowCount(), u"#,##0"));
    // Must follow copyRows, as the lists are built from the grid's new captions.
    FillFieldLists();

    // A number among the headers hints that the header row is missing.
    const auto isNumber = [](const workbook::Cell& cell) { return cell.number.has_value(); };
    if (!rows.empty() && std::ranges::any_of(rows.front(), isNumber))
        MsgPlain("첫 행에 숫자가 있습니다. 원본 엑셀파일의 1행에 헤더정보가 반드시 있어야 합니다.\r\n"
                 "첫 행이 자료라면 헤더를 넣어 주세요. 그 행은 가져오지 않습니다.");
}

void ImportWindow::FillFieldLists() {
    for (const auto& [name, label, list] : m_mappings) {
        list->Clear();
        // Takes index 0, so that each list index equals its column number: with captions A, B and
        // C, index 2 is column 2, B. Index 0 means not mapped, which is also what columnNamed()
        // gives when it finds nothing.
        list->AddItem("*");
        for (int column = 1; column <= spList->columnCount(); ++column)
            list->AddItem(spList->caption(column));
        list->setListIndex(columnNamed(name));
    }
}

int ImportWindow::columnNamed(const QString& name) const {
    for (int column = 1; column <= spList->columnCount(); ++column) {
        // Spaces are taken out of the caption alone: "A B" matches a field named "AB", while a
        // field name that has a space matches nothing. Of several equal captions the first wins.
        if (spList->caption(column).remove(' ') == name)
            return column;
    }
    return 0;
}

void ImportWindow::renameField(int field, const QString& name) {
    Mapping& renamed = m_mappings.at(field);
    // An unchanged name returns early, which keeps the column that the user may have picked by
    // hand; a new name looks for its column afresh.
    if (renamed.name == name)
        return;
    renamed.name = name;
    renamed.label->setText(name + ':');
    renamed.column->setListIndex(columnNamed(name));
}

std::optional<int> ImportWindow::firstUnmapped(const QList<int>& fields) const {
    const auto unmapped = std::ranges::find_if(fields, [this](int field) { return !isMapped(field); });
    return unmapped == fields.end() ? std::nullopt : std::optional(*unmapped);
}

bool ImportWindow::CheckFieldMapped(int field) {
    // The message and the focus come from refuse(); the caller just has to stop on false.
    if (!isMapped(field))
        refuse(mapping(field).name + "는 필수입니다. 필드를 지정하세요.", mapping(field).column);
    return isMapped(field);
}

void ImportWindow::refuse(const QString& text, QWidget* toMend) {
    MsgPlain(text);
    SafeSetFocus(toMend);
}

void ImportWindow::run(const Job& job) {
    if (!MsgYesNo((job.explanation + backupWarning).join("\r\n\r\n"), {}, DefaultButton::Second))
        return;
    txtLog->clear();
    // The log must be empty here, because passesCheck judges by the number of its lines.
    if (job.check && !passesCheck(job))
        return AddLog(stoppedText);
    // With a check, passesCheck has already read the limits; reading them again would log a bad
    // setting twice.
    if (!job.check)
        readLimits();

    logBanner(job.startText);
    AddLog({});
    // A new pass, so that rows counted as left out by the check are not counted again.
    ImportPass pass = startPass(job.fields);
    // A job that throws gives no value here and counts as not finished. The hourglass ends with
    // the lambda, before the messages below.
    const bool finished = trap("ImportExl of Form " + objectName(), [&] {
                              const WaitCursor hourglass;
                              return job.write(pass);
                          }).value_or(false);
    if (!finished)
        AddLog(stoppedText);
    AddLog({});
    logBanner(job.endText);
    QStringList told;
    // The count is told when the import ended early or left rows out; a full success shows the
    // job's own text instead.
    if (pass.hasWritten() && (!finished || pass.leftOutCount() > 0))
        told << pass.countText();
    if (pass.failedCount() > 0)
        told << QString("%1건의 자료를 저장하지 못했습니다.").arg(pass.failedCount());
    if (!told.isEmpty())
        told << "아래 기록에서 해당 행을 확인하세요.";
    if (!finished)
        MsgInfo((QStringList{stoppedText} + told).join("\r\n"));
    else if (!told.isEmpty())
        MsgWarn(told.join("\r\n"));
    else
        MsgInfo(job.doneText);
}

bool ImportWindow::passesCheck(const Job& job) {
    AddLog("자료검사중...");
    // Comes after the line above and before the check, so a limit that falls back to its default
    // adds a line and makes the question below appear too.
    readLimits();
    {
        const WaitCursor hourglass;
        ImportPass pass = startPass(job.fields);
        job.check(pass);
    }
    // The check returns nothing; its findings are in the log. An empty text box already has one
    // block, which the first line fills, so a count of 1 means that only the opening line is
    // there.
    const bool loggedNothing = txtLog->blockCount() == 1;
    return loggedNothing || MsgYesNo("자료검사도중 문제가 발견되었습니다.\r\n그래도 가져오기를 하시겠습니까?", {},
                                     DefaultButton::Second);
}

// Read at each run, so that the log can say when one is of no use. A length below 1 would leave no name at all.
void ImportWindow::readLimits() {
    const auto limit = [this](const NumberOption& option) {
        const auto useDefault = [&](const QString& stored) {
            AddLog(QString("%1 설정값이 %2의 숫자가 아니어서 기본값 %3을 사용합니다.(%4)")
                       .arg(option.code, option.rangeText(), option.defaultText(), stored));
        };
        // useDefault runs when the stored value is of no use, and the log then shows that value
        // beside the default.
        return numberOption(option.in(m_limitScope), useDefault);
    };
    m_nNameLen = limit(option::productNameBytes);
    m_nSpecLen = limit(option::specificationBytes);
}

ImportPass ImportWindow::startPass(const RowFields& fields) {
    // At least 1, since a QProgressBar whose minimum and maximum are both 0 shows a busy indicator
    // instead of progress.
    ProgressBar1->setMaximum(std::max(1, spList->rowCount()));
    ProgressBar1->setValue(0);

    QList<int> columns;
    // One entry for each field, in field order; the list index is the column number as it stands.
    for (const Mapping& mapping : m_mappings)
        columns << mapping.column->ListIndex();
    const QString lastRow = txtEndRow->Text().remove(',').trimmed();
    // The pass refers to the grid itself, so it reads the cells as they are now, not the file. An
    // empty end row means the last one, and "1,200" is read as 1200; the pass then holds the range
    // to the filled rows.
    return ImportPass({.sheet = *spList,
                       .fields = fields,
                       .columns = columns,
                       .firstRow = text::leadingInt(txtStartRow->Text().remove(',')),
                       .lastRow = lastRow.isEmpty() ? spList->rowCount() : text::leadingInt(lastRow),
                       .nameBytes = m_nNameLen,
                       .specBytes = m_nSpecLen},
                      *this);
}

void ImportWindow::logBanner(const QString& text) {
    const QString rule(36, '-');
    AddLog(rule);
    AddLog(text + ' ' + QLocale(QLocale::Korean).toString(sys::now().time(), "AP h:mm:ss"));
    AddLog(rule);
}

void ImportWindow::AddLog(const QString& line) {
    txtLog->appendPlainText(line);
}

void ImportWindow::markWritten(int row) {
    spList->formatRow(row, {.bold = true});
}

void ImportWindow::clearMarks() {
    const Sheet::Batch batch(*spList);
    // Replaces each row's format with an empty one, so any other row format goes along with the
    // bold.
    for (int row = 1; row <= spList->rowCount(); ++row)
        spList->replaceRowFormat(row, {});
}

void ImportWindow::showProgress(int rowsDone) {
    ProgressBar1->setValue(rowsDone);
    // A pass runs on the window's own thread, so repainting has to be seen to between rows.
    keepPainted();
}
