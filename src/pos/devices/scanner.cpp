#include "pos/devices/scanner.h"

#include "controls/pos/message_box.h"
#include "core/options.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/cp949.h"
#include "platform/ui/input.h"
#include "pos/sale/entry.h"
#include "pos/settings/till_settings.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

namespace {

constexpr char lineSection[] = "시리얼설정";
constexpr auto barcodePause = 150ms; // a barcode's characters come closer together, from a port or a keyboard

// A timer that fell due while the program was busy must not cut a barcode whose rest is waiting to be read.
void afterPause(QTimer& pause, QObject* context, const std::function<void()>& then) {
    pause.setSingleShot(true);
    pause.setInterval(barcodePause);
    QObject::connect(&pause, &QTimer::timeout, context, [&pause, context, then] {
        QTimer::singleShot(20ms, context, [&pause, then] {
            if (!pause.isActive())
                then();
        });
    });
}

int storedValue(int choice) {
    const ScannerLineChoice& line = scannerLineChoices()[choice];
    return line.values[line.storedIndex()];
}

bool isInMessageBox(const QObject* receiver) {
    const QWidget* window = receiver->isWidgetType() ? static_cast<const QWidget*>(receiver)->window() : nullptr;
    return qobject_cast<const QMessageBox*>(window) || dynamic_cast<const fPMsgBox*>(window);
}

bool isPrintable(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isPrint(); });
}

} // namespace

int ScannerLineChoice::storedIndex() const {
    return settings::own().readPosition(lineSection, setting, values.size(), defaultIndex);
}

void ScannerLineChoice::storeIndex(int index) const {
    settings::own().write(lineSection, setting, index);
}

const QList<ScannerLineChoice>& scannerLineChoices() {
    using Port = QSerialPort;
    static const QList<ScannerLineChoice> choices{
        {"비트", {"2400", "4800", "9600", "19200", "38400"}, {2400, 4800, 9600, 19200, 38400}, 2},
        {"데이터비트", {"5", "6", "7", "8"}, {Port::Data5, Port::Data6, Port::Data7, Port::Data8}, 3},
        {"패리티",
         {"짝수", "홀수", "없음", "선택표시", "공백"},
         {Port::EvenParity, Port::OddParity, Port::NoParity, Port::MarkParity, Port::SpaceParity},
         2},
        {"정지비트", {"1", "1.5", "2"}, {Port::OneStop, Port::OneAndHalfStop, Port::TwoStop}, 0},
    };
    return choices;
}

devices::LineSettings storedScannerLine() {
    enum { Speed, DataBits, Parity, StopBits };
    return {.baudRate = storedValue(Speed),
            .parity = static_cast<QSerialPort::Parity>(storedValue(Parity)),
            .dataBits = static_cast<QSerialPort::DataBits>(storedValue(DataBits)),
            .stopBits = static_cast<QSerialPort::StopBits>(storedValue(StopBits))};
}

SerialScanner::SerialScanner() {
    afterPause(m_pause, this, [this] { endBarcode(); });
    m_retry.setInterval(3s);
    connect(&m_retry, &QTimer::timeout, this, &SerialScanner::reconnect);
}

void SerialScanner::open() {
    close();
    const int number = numberOption(option::scannerPort);
    if (number <= 0)
        return;
    m_retry.start();
    m_port = devices::openSerialPort(number, storedScannerLine());
    m_retry.stop();
    connect(m_port.get(), &devices::Port::received, this, &SerialScanner::receive);
    connect(m_port.get(), &devices::Port::lost, this, [this] {
        m_retry.start();
        emit lost();
    });
}

void SerialScanner::close() {
    m_retry.stop();
    m_pending.clear();
    m_port.reset();
}

void SerialScanner::reconnect() {
    try {
        open();
    } catch (const Error&) { // still away, which the cashier has been told
    }
}

void SerialScanner::receive(const QByteArray& bytes) {
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) < ' ')
            endBarcode();
        else
            m_pending += byte;
    }
    m_pause.start();
}

void SerialScanner::endBarcode() {
    if (!m_pending.isEmpty())
        emit scanned(text::fromCp949(std::exchange(m_pending, {})));
}

StrayScanCatcher::StrayScanCatcher(QObject* parent) : QObject(parent) {
    afterPause(m_pause, this, [this] { giveBack(); });
    qApp->installEventFilter(this);
}

StrayScanCatcher& strayScans() {
    static QPointer<StrayScanCatcher> catcher;
    if (!catcher)
        catcher = new StrayScanCatcher(qApp); // lives as long as the application
    return *catcher;
}

// Every printable key is held, since a barcode may hold anything. Enter after them makes them a barcode; a pause
// gives them to the box, so that a person's letter answers it as ever. Enter alone, Space on a button, Alt with a
// letter and a click answer at once.
bool StrayScanCatcher::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Hide && receiver == m_box)
        forget(); // what was left in a box that has gone is no part of the next one's scan
    if (event == m_givenBack || event->type() != QEvent::KeyPress || !isInMessageBox(receiver))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (isPrintable(key.text()) && !(m_keys.empty() && key.key() == Qt::Key_Space)) {
        m_keys.emplace_back(key.clone());
        m_receiver = receiver;
        m_box = static_cast<const QWidget*>(receiver)->window();
        m_pause.start();
        return true;
    }
    if (!ui::isEnter(key) || m_keys.empty())
        return false;
    QString typed;
    for (const auto& each : m_keys)
        typed += each->text();
    forget();
    // A card read meanwhile is no item; it is read again in the payment window.
    if (!isCardTrack(typed))
        emit scanned(typed);
    return true;
}

void StrayScanCatcher::giveBack() {
    for (const auto& key : std::exchange(m_keys, {})) {
        if (!m_receiver)
            return;
        m_givenBack = key.get();
        QApplication::sendEvent(m_receiver, key.get());
        m_givenBack = nullptr;
    }
}

void StrayScanCatcher::forget() {
    m_keys.clear();
    m_pause.stop();
}
