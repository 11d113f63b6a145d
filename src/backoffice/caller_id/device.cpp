/*
 * Turns the bytes from up to two serial ports into caller numbers. open fills the slots that the
 * settings name, receive joins the bytes of a slot into lines, and each number found goes out as
 * called. A slot without a port counts as closed, and stateChanged tells listeners to look again.
 */
#include "backoffice/caller_id/device.h"

#include "platform/settings/store.h"
#include "platform/system/error.h"

#include <QRegularExpression>

namespace {

constexpr char section[] = "환경설정";
constexpr int longestLine = 256;

QString openFailure(CallerIdKind kind, int portNumber) {
    const QString port = kind == CallerIdKind::Integrated ? "[COM%1] " : "COM%1";
    return "포트 " + port.arg(portNumber) + "으로 SEE ID OPEN에 실패했습니다.";
}

// Empty for every other line, and for a withheld number, which comes as a letter.
QString callerOf(const QByteArray& line) {
    // Hyphens are kept: "NMBR = 02-123" gives "02-123".
    static const QRegularExpression report(R"(NMBR\s*=\s*(\d[\d-]*))");
    return report.match(QString::fromLatin1(line)).captured(1);
}

} // namespace

QString callerIdPortKey(int slot) {
    return QString("OpenSeeIDPort%1").arg(slot + 1);
}

QStringList CallerIdDevice::open() {
    const auto kind = CallerIdKind(settings::own().readInt(section, "SeeIDType"));
    // A type outside the enum opens nothing and reports no failure.
    if (kind < CallerIdKind::SingleLine || kind > CallerIdKind::Integrated)
        return {};

    QStringList failures;
    for (int slot = 0; slot < callerIdSlots; ++slot) {
        // Without a setting, the first slot tries COM1 and the second stays unused.
        const int portNumber = settings::own().readInt(section, callerIdPortKey(slot), slot == 0 ? 1 : 0);
        if (portNumber == 0 || isOpen(slot))
            continue;
        try {
            openSlot(m_slots[slot], portNumber, kind);
        } catch (const Error&) {
            failures << openFailure(kind, portNumber);
        }
    }
    emit stateChanged();
    return failures;
}

void CallerIdDevice::openSlot(Slot& slot, int portNumber, CallerIdKind kind) {
    // If opening throws, the assignment does not happen and the slot stays empty. The lambdas
    // below may hold a reference to the slot because m_slots is a fixed array, which close empties
    // in place.
    slot = {devices::openSerialPort(portNumber, {.baudRate = kind == CallerIdKind::Integrated ? 19200 : 9600}), {}};
    connect(slot.port.get(), &devices::Port::received, this,
            [this, &slot](const QByteArray& bytes) { receive(slot, bytes); });
    connect(slot.port.get(), &devices::Port::lost, this, [this, &slot] {
        slot.port->disconnect(this);
        // The port is still sending this signal, so it must not be deleted here. Releasing it
        // makes isOpen false at once, and the event loop deletes it later.
        slot.port.release()->deleteLater();
        emit stateChanged();
    });
}

void CallerIdDevice::close() {
    m_slots = {};
    emit stateChanged();
}

void CallerIdDevice::receive(Slot& slot, const QByteArray& bytes) {
    // CR, LF and CRLF all end a line; the empty line that CRLF leaves holds no number. "NMBR=02"
    // followed by "123\r\n" is joined to "NMBR=02123".
    QByteArrayList lines = slot.unfinishedLine.append(bytes).replace('\r', '\n').split('\n');
    // The last piece has no line end yet and waits for more bytes. Only its last 256 bytes are
    // kept, so a stream without line ends cannot grow it endlessly.
    slot.unfinishedLine = lines.takeLast().right(longestLine);
    for (const QByteArray& line : lines) {
        // Handling a call may open a window, and the port must not be in the middle of its signal while that waits.
        if (const QString number = callerOf(line); !number.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, number] { emit called(number); }, Qt::QueuedConnection);
    }
}
