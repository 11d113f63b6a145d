// The fixture of both import windows.
#pragma once

#include "documents/imports/import_window.h"
#include "platform/workbook/workbook_writer.h"
#include "support/shop_test.h"

#include <QFile>

class ImportTest : public ShopTest {
protected:
    // Saved by LibreOffice: four products on the sheet "상품", and three purchases on "매입".
    QString twoSheets() const {
        const QString path = scratchPath("two_sheets.xls");
        QFile::copy(":/workbooks/two_sheets.xls", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Each line is a row, its cells joined by "|"; the first holds the headers.
    QString workbookOf(const QStringList& lines) const {
        workbook::Writer writer({});
        for (const QString& line : lines) {
            workbook::Row row;
            for (const QString& text : line.split('|'))
                row.push_back({.text = text});
            writer.addRow(row);
        }
        writer.save(scratchPath("sheet.xls"));
        return scratchPath("sheet.xls");
    }

    void choose(ImportWindow& window, const QString& path, const QString& complaint = {}) {
        prompts.expectFile(path);
        if (!complaint.isEmpty())
            prompts.expectMessage(complaint);
        click(window, "btnGetXLSFile");
    }

    static void select(ImportWindow& window, const QString& list, int position) {
        control<HCCombo>(window, list).setListIndex(position);
    }

    static QString logOf(ImportWindow& window) { return control<QPlainTextEdit>(window, "txtLog").toPlainText(); }

    static QList<int> markedRows(ImportWindow& window) {
        const Sheet& sheet = control<Sheet>(window, "spList");
        QList<int> rows;
        for (int row = 1; row <= sheet.rowCount(); ++row) {
            if (sheet.cellStyle(row, 1).bold)
                rows << row;
        }
        return rows;
    }
};
