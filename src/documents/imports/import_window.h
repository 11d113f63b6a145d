// The frame of the Excel imports: the workbook and its sheet, the column of each field, the log, and the order of the
// check pass and the import pass.
#pragma once

#include "controls/combo_box.h"
#include "controls/text_box.h"
#include "core/options.h"
#include "documents/imports/import_pass.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"
#include "platform/workbook/workbook_reader.h"

#include <QPlainTextEdit>
#include <QProgressBar>

#include <functional>
#include <vector>

class ImportWindow : public ui::Window, private ImportListener {
public:
    // Offers the workbook's sheets and loads the first. A path without a file is ignored.
    void OpenExcelFile(const QString& path);

protected:
    struct Mapping {
        QString name;
        QLabel* label;
        HCCombo* column; // "*" and then the sheet's headers
    };

    struct Job {
        RowFields fields;                       // what both passes check each row against
        QStringList explanation;                // stands before the warning to make a backup
        std::function<void(ImportPass&)> check; // none for a job without a check pass
        std::function<bool(ImportPass&)> write; // false when it was declined or stopped
        QString startText = "가져오기작업 시작";
        QString endText = "가져오기작업 종료";
        QString doneText = "작업이 완료되었습니다."; // only when no row failed
    };

    static inline const QString settingsSection = "DataImp";

    // `limits` says whose options hold the longest product name and specification.
    ImportWindow(const QString& name, const QString& title, OptionScope limits);

    // `commands` stands at the top, before the close button.
    void setImportBody(const ui::Item& commands, const QList<ImportField>& fields);
    void onLoad() override;

    const Mapping& mapping(int field) const { return m_mappings.at(field); }
    // For a field that means another thing in some mode: its label says so, and it is mapped to the column of that
    // name, if there is one.
    void renameField(int field, const QString& name);
    bool isMapped(int field) const { return mapping(field).column->ListIndex() > 0; }
    // False after saying that it is required.
    bool CheckFieldMapped(int field);
    // The first of them that is not mapped.
    std::optional<int> firstUnmapped(const QList<int>& fields) const;
    static void refuse(const QString& text, QWidget* toMend);

    void run(const Job& job);
    void clearMarks();
    void tintFileInfo(const QColor& color);

private:
    void AddLog(const QString& line) override;
    void markWritten(int row) override;
    void showProgress(int rowsDone) override;

    QWidget* makeFileInfo();
    ui::Item makeMappings(const QList<ImportField>& fields);
    void chooseFile();
    void LoadExcelSheet(int index);
    void FillFieldLists();
    int columnNamed(const QString& name) const; // 0 when none is
    ImportPass startPass(const RowFields& fields);
    void readLimits();
    bool passesCheck(const Job& job);
    void logBanner(const QString& text);

    HCText* txtPathExcel = make<HCText>("txtPathExcel");
    HCCombo* cmbSheet = make<HCCombo>("cmbSheet");
    HCText* txtStartRow = make<HCText>("txtStartRow", field::latin(7));
    HCText* txtEndRow = make<HCText>("txtEndRow", field::latin(7));
    QLabel* lblDataCnt = make<QLabel>("lblDataCnt", "0");
    Sheet* spList = make<Sheet>("spList");
    QPlainTextEdit* txtLog = make<QPlainTextEdit>("txtLog");
    QProgressBar* ProgressBar1 = make<QProgressBar>("ProgressBar1");
    QWidget* m_fileInfo = makeFileInfo();

    std::vector<Mapping> m_mappings;
    std::vector<workbook::Worksheet> m_sheets;
    OptionScope m_limitScope;
    int m_nNameLen = 0;
    int m_nSpecLen = 0;
};
