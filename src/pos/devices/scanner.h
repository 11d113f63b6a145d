// The two ways in which a barcode arrives besides being typed into the entry line.
#pragma once

#include "platform/devices/port.h"

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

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

// A scanner on the keyboard goes on typing while a message box is open, over whatever window. This takes such a
// barcode from every box, so that its Enter does not answer a message nobody read; the sale screen, while it is
// shown, takes the barcode as an item. A scanner's keys come close on each other and end with Enter; keys that a
// pause follows are a person's, and the box gets them as they were typed.
class StrayScanCatcher : public QObject {
    Q_OBJECT

public:
    explicit StrayScanCatcher(QObject* parent);

signals:
    void scanned(const QString& barcode);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void giveBack();
    void forget();

    std::vector<std::unique_ptr<QKeyEvent>> m_keys; // taken since the last Enter, in their order
    QPointer<QObject> m_receiver;
    QPointer<const QObject> m_box;
    QTimer m_pause;
    const QEvent* m_givenBack = nullptr; // on its way to the box, to be let through
};

// The program's one catcher. It catches from its first use, which the start makes before its first message, until
// the program ends.
StrayScanCatcher& strayScans();
