/*
 * Walks a range of sheet rows for an import, once to check and once to write. Each row first goes
 * through passesOver, which skips empty rows and logs why it leaves others out; what remains goes
 * to the job's own function. Writing groups rows into short shared transactions, with a
 * transaction of its own for each row, and marks rows as written only after their commit. The
 * counts belong to one pass object, so each pass needs a new one.
 */
#include "documents/imports/import_pass.h"

#include "common/byte_text.h"
#include "core/connection.h"
#include "platform/db/short_transactions.h"
#include "platform/text/number.h"
#include "platform/workbook/workbook_cell.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

ImportPass::ImportPass(ImportSource source, ImportListener& listener)
    : m_source(std::move(source)), m_listener(listener) {
    // Rows count from 1. A range such as 0 to 500 on a sheet with 20 filled rows becomes 1 to 20;
    // one that starts past the end is empty and the loops do nothing.
    m_source.firstRow = std::max(m_source.firstRow, 1);
    m_source.lastRow = std::min(m_source.lastRow, m_source.sheet.lastFilledRow());
}

namespace {

// A cell's tabs and line breaks would go into a name as they stand.
QString oneLine(QString text) {
    // The pair goes first, or it would leave two spaces.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& character : text) {
        if (character == '\t' || character == '\n' || character == '\r')
            character = ' ';
    }
    return text.trimmed();
}

} // namespace

std::optional<QDate> sheetDate(const QString& cell, QDate month) {
    // A date cell shown with its time reads as "2024-03-05 12:00:00".
    static const QRegularExpression wholeDate(R"(^(\d{4})([-./])(\d{1,2})\2(\d{1,2})( \d{1,2}:\d{2}(:\d{2})?)?$)");
    // The second separator must equal the first, so "2024-03.05" does not match. "2024-02-30"
    // does, and gives an invalid QDate rather than nothing: callers must test isValid() too.
    if (const QRegularExpressionMatch date = wholeDate.match(cell); date.hasMatch())
        return QDate(date.captured(1).toInt(), date.captured(3).toInt(), date.captured(4).toInt());
    if (!text::isDigits(cell))
        return std::nullopt;
    // For March 2024, "5" gives 2024-03-05. A longer run of digits gives day 0 and so an invalid
    // date.
    return QDate(month.year(), month.month(), cell.size() <= 2 ? cell.toInt() : 0);
}

QList<int> RowFields::toMap() const {
    QList<int> fields;
    // Goes by `read`, so a field in both lists is not listed twice, and one missing from `read` is
    // not asked for.
    for (const int field : read) {
        if (required.contains(field) || mapped.contains(field))
            fields << field;
    }
    return fields;
}

QString ImportPass::text(int row, int field) const {
    return isMapped(field) ? oneLine(m_source.sheet.text(row, m_source.columns[field])) : QString();
}

double ImportPass::number(int row, int field) const {
    return text::leadingNumber(text(row, field).remove(','));
}

bool ImportPass::numbersFit(int row, const QList<int>& fields) {
    const bool fit =
        std::ranges::all_of(fields, [&](int field) { return std::abs(number(row, field)) < text::entryLimit; });
    if (!fit)
        log(QString("%1행의 숫자가 너무 커서 가져오기 작업이 중단됩니다.(최대 15자리)").arg(row));
    return fit;
}

QString ImportPass::CutToByteLength(const QString& text, int bytes, const QString& subject) {
    if (LenHan(text) <= bytes)
        return text;
    // The log gets the whole text, so that the user can still find what was cut off.
    log(subject + QString(" 길이가 너무 깁니다.(최대 %1자) 길이만큼 자동으로 짤립니다. -> ").arg(bytes) + text);
    // Trimmed again, since the cut may fall just after a space.
    return LeftHan(text, bytes).trimmed();
}

bool ImportPass::passesOver(int row) {
    const RowFields& fields = m_source.fields;
    const auto holdsNothing = [&] {
        // Looks at every column, mapped or not: a row whose only text is in an unmapped column is
        // not empty and is judged below.
        for (int column = 1; column <= m_source.sheet.columnCount(); ++column) {
            if (!oneLine(m_source.sheet.text(row, column)).isEmpty())
                return false;
        }
        return true;
    };
    const auto reason = [&]() -> QString {
        // The first fault found is the one logged, so the order of `read` and of these tests
        // decides what the user is told.
        for (const int field : fields.read) {
            const QString cell = text(row, field);
            const QString named = aboutRow(row) + m_source.sheet.caption(m_source.columns.value(field)).trimmed();
            if (workbook::isErrorText(cell))
                return named + " 값이 오류여서 가져오지 않습니다.(" + cell + ")";
            if (fields.numbers.contains(field) && !cell.isEmpty() && !text::startsWithNumber(QString(cell).remove(',')))
                return named + " 값이 숫자가 아니어서 가져오지 않습니다.(" + cell + ")";
            // Just the form is judged. With no month given, "5" yields an invalid date, but still
            // a value, and passes.
            if (fields.dates.contains(field) && !cell.isEmpty() && !sheetDate(cell, {}))
                return named + " 값이 날짜가 아니어서 가져오지 않습니다.(" + cell + ")";
            if (fields.choices.contains(field) && !cell.isEmpty() && !fields.choices[field].contains(cell)) {
                return named + " 값이 " + fields.choices[field].join(", ") + " 중 하나가 아니어서 가져오지 않습니다.(" +
                       cell + ")";
            }
            const bool stoodIn = fields.standIns.contains(field) && !text(row, fields.standIns[field]).isEmpty();
            // A required field that is not mapped does not keep the row out; asking for its column
            // is the window's part.
            if (fields.required.contains(field) && isMapped(field) && cell.isEmpty() && !stoodIn)
                return named + " 값이 없어 가져오지 않습니다.";
            if (fields.onFile.contains(field) && !cell.isEmpty() && !fields.onFile[field](cell))
                return named + " 값이 등록되어 있지 않아 가져오지 않습니다.(" + cell + ")";
        }
        return {};
    };
    // Empty rows are passed over without a log line and are not counted as left out.
    if (holdsNothing())
        return true;
    const QString why = reason();
    if (why.isEmpty())
        return false;
    log(why);
    ++m_leftOutCount;
    return true;
}

QString ImportPass::countText() const {
    const QString written = QString("%1건의 자료를 가져오기 하였습니다.").arg(m_writtenCount);
    return m_leftOutCount == 0 ? written : written + QString(" %1건의 자료는 가져오지 않았습니다.").arg(m_leftOutCount);
}

void ImportPass::checkRows(const std::function<bool(int)>& isReadable) {
    // passesOver comes first, so isReadable does not see a row that was skipped or left out. The
    // first row it refuses ends the check.
    for (int row = m_source.firstRow; row <= m_source.lastRow && (passesOver(row) || isReadable(row)); ++row)
        m_listener.showProgress(row - m_source.firstRow + 1);
}

bool ImportPass::writeRows(const std::function<RowResult(int)>& write,
                           const std::function<bool(int)>& goOnAfterFailure) {
    // Set before the first row: it says that writing was begun, not that a row was stored.
    m_hasWritten = true;
    const bool finished = writeAll(write, goOnAfterFailure);
    log(countText());
    return finished;
}

bool ImportPass::writeAll(const std::function<RowResult(int)>& write,
                          const std::function<bool(int)>& goOnAfterFailure) {
    // Rows share a transaction, since each commit waits for the disk; but a short one, since the tills wait meanwhile.
    for (int row = m_source.firstRow; row <= m_source.lastRow;) {
        // Each round runs until the rows end, the job stops or a row fails. If row 3 of 5 throws,
        // rows 1 and 2 are committed, the error is shown, and if the job goes on, the next round
        // starts at row 4.
        QList<int> written; // since the last commit
        bool stopped = false;
        std::optional<Error> failure; // of the last row tried
        int lastTried = row;
        const auto writeRow = [&] {
            // Moves on before the attempt, so that a row that fails is not tried again.
            lastTried = row++;
            try {
                // Nested in the shared transaction, so that a row that throws is undone without
                // those before it.
                db::Transaction ofRow;
                const RowResult result = passesOver(lastTried) ? RowResult::Passed : write(lastTried);
                ofRow.commit();
                stopped = result == RowResult::Stop;
                if (result == RowResult::Written)
                    written << lastTried;
            } catch (const Error& error) {
                failure = error;
            }
            return stopped || failure || row > m_source.lastRow ? db::Step::Done : db::Step::More;
        };
        const auto showWritten = [&] {
            // Cleared after marking, or the next commit would count the same rows again.
            for (const int done : written)
                m_listener.markWritten(done);
            m_writtenCount += static_cast<int>(written.size());
            written.clear();
            m_listener.showProgress(lastTried - m_source.firstRow + 1);
        };
        try {
            db::inShortTransactions(writeRow, showWritten);
        } catch (const Error& error) {
            // The shared transaction itself failed, so the pass ends without asking the job.
            showExecFailure(failure.value_or(error)); // on a full disk the row's error is the one that tells
            return false;
        }
        // Shown here and not in writeRow, since the message waits for the user and must not hold a
        // transaction open.
        if (failure) {
            ++m_failedCount;
            showExecFailure(*failure);
        }
        if (stopped || (failure && !goOnAfterFailure(lastTried)))
            return false;
    }
    return true;
}
