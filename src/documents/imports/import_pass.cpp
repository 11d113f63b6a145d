#include "documents/imports/import_pass.h"

#include "common/byte_text.h"
#include "core/connection.h"
#include "platform/text/number.h"

#include <algorithm>
#include <cmath>

namespace {

// A commit waits for the disk, so rows share one; but the tills wait for their turn meanwhile, so not all of them.
constexpr int rowsPerBatch = 250;

struct Batch {
    QList<int> written;
    int lastRow = 0; // the last one tried
    bool stopped = false;
    std::optional<Error> failure; // of the last row
};

// Ends early at a stop or a failing row. Throws when nothing of it could be stored.
Batch writeBatch(int firstRow, int lastRow, const std::function<RowResult(int)>& write) {
    Batch batch;
    db::Transaction transaction;
    for (int row = firstRow; row <= lastRow && !batch.stopped && !batch.failure; ++row) {
        batch.lastRow = row;
        try {
            db::Transaction ofRow;
            const RowResult result = write(row);
            ofRow.commit();
            batch.stopped = result == RowResult::Stop;
            if (result == RowResult::Written)
                batch.written << row;
        } catch (const Error& error) {
            batch.failure = error;
        }
    }
    try {
        transaction.commit();
    } catch (const Error& error) {
        throw batch.failure.value_or(error); // on a full disk the row's error is the one that tells
    }
    return batch;
}

} // namespace

ImportPass::ImportPass(ImportSource source, ImportListener& listener)
    : m_source(std::move(source)), m_listener(listener) {
    m_source.firstRow = std::max(m_source.firstRow, 1);
    m_source.lastRow = std::min(m_source.lastRow, m_source.sheet.lastFilledRow());
}

QString ImportPass::text(int row, int field) const {
    return isMapped(field) ? m_source.sheet.text(row, m_source.columns[field]).trimmed() : QString();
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
    log(subject + QString(" 길이가 너무 깁니다.(최대 %1자) 길이만큼 자동으로 짤립니다. -> ").arg(bytes) + text);
    return LeftHan(text, bytes).trimmed();
}

void ImportPass::logCount() {
    log(QString("%1건의 자료를 가져오기 하였습니다.").arg(m_writtenCount));
}

void ImportPass::checkRows(const std::function<bool(int)>& isReadable) {
    for (int row = m_source.firstRow; row <= m_source.lastRow && isReadable(row); ++row)
        m_listener.showProgress(row - m_source.firstRow + 1);
}

bool ImportPass::writeRows(const std::function<RowResult(int)>& write,
                           const std::function<bool(int)>& goOnAfterFailure) {
    for (int row = m_source.firstRow; row <= m_source.lastRow;) {
        Batch batch;
        try {
            batch = writeBatch(row, std::min(row + rowsPerBatch - 1, m_source.lastRow), write);
        } catch (const Error& error) {
            showExecFailure(error);
            return false;
        }

        for (const int written : batch.written)
            m_listener.markWritten(written);
        m_writtenCount += static_cast<int>(batch.written.size());
        m_listener.showProgress(batch.lastRow - m_source.firstRow + 1);
        if (batch.failure) {
            ++m_failedCount;
            showExecFailure(*batch.failure);
        }
        if (batch.stopped || (batch.failure && !goOnAfterFailure(batch.lastRow)))
            return false;
        row = batch.lastRow + 1;
    }
    return true;
}
