/*
 * Keeps two lists for the whole run, a log and a queue. Logging a call does not queue it.
 */
#include "core/calls.h"

#include "platform/system/clock.h"

#include <QLocale>

namespace {

void append(QStringListModel& calls, const QString& number) {
    const int row = calls.rowCount();
    calls.insertRow(row);
    calls.setData(calls.index(row), number + QLocale(QLocale::Korean).toString(sys::now(), " [yyyy-MM-dd AP h:mm:ss]"));
}

} // namespace

QStringListModel& receivedCalls() {
    static QStringListModel calls;
    return calls;
}

void logCall(const QString& number) {
    append(receivedCalls(), number);
}

QStringListModel& standbyCalls() {
    static QStringListModel calls;
    return calls;
}

void PushSeeIDStanby(const QString& number) {
    append(standbyCalls(), number);
}

// On an empty queue value(0) gives an empty text and removeRow(0) changes nothing. The number is
// what stands before the entry's first space.
QString PopSeeIDStanby() {
    const QString oldest = standbyCalls().stringList().value(0);
    standbyCalls().removeRow(0);
    return oldest.section(' ', 0, 0);
}
