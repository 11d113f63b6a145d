// The two ways in which a barcode arrives besides being typed into the entry line.
#pragma once

#include "platform/devices/port.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

// One of the four choices of the scanner's line, stored as a position in its list in the section 시리얼설정.
struct ScannerLineChoice {
    const char* setting;
    QStringList captions;
    QList<int> values;
    int defaultIndex;

    // The default when what is stored lies outside the list.
    int storedIndex() const;
    void storeIndex(int index) const;
};

// Speed, data bits, parity and stop bits.
const QList<ScannerLineChoice>& scannerLineChoices();
devices::LineSettings storedScannerLine();

// A barcode ends with a line end or, from a scanner that sends none, with a pause.
class SerialScanner : public QObject {
    Q_OBJECT

public:
    SerialScanner();

    // Opens the port of the setting SCANPORT, if there is one. Throws when it cannot.
    void open();
    void close();

signals:
    void scanned(const QString& barcode);
    // It is looked for again every few seconds.
    void lost();

private:
    void receive(const QByteArray& bytes);
    void endBarcode();
    void reconnect();

    std::unique_ptr<devices::Port> m_port;
    QByteArray m_pending;
    QTimer m_pause;
    QTimer m_retry;
};

// A scanner on the keyboard goes on typing while a message box is open. This takes such a barcode from the box, so
// that the item is not lost and its Enter does not answer the message.
class StrayScanCatcher : public QObject {
    Q_OBJECT

public:
    void setCatching(bool catching);

signals:
    void scanned(const QString& barcode);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QString m_typed;
    QPointer<const QObject> m_box;
};
