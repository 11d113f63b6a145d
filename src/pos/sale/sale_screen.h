// The cashier's screen. Everything is entered in one line, which never loses the focus; the functions run by their
// keys or buttons. sale_screen.cpp has its life and layout, sale_entry.cpp the entry line, sale_commands.cpp the
// functions.
#pragma once

#include "controls/text_box.h"
#include "platform/ui/window.h"
#include "pos/devices/scanner.h"
#include "pos/sale/cart.h"
#include "pos/sale/entry.h"
#include "pos/sale/screen_parts.h"

#include <QMap>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// What the sale screen asks of the back office, which stays loaded behind it.
struct BackOfficeLink {
    std::function<void()> show;
    std::function<void()> userChanged;
    std::function<void()> closeWithoutBackup; // this ends the program
};
BackOfficeLink& backOfficeLink();

// It shows itself when it is loaded.
class fPMain1024 : public ui::Window {
public:
    fPMain1024();

    const Cart& cart() const { return m_cart; }

    // Comes to the front, with whatever the back office has changed meanwhile.
    void takeOver();

    // Reads the cart again, and starts the next sale if this one is no longer open. A `payment` stays on the screen
    // and the customer display until the next item.
    void InitControl(const std::optional<Payment>& payment = {});

    // After the user, the function keys, the POS number or the options may have changed.
    void reloadSettings();

    // Searches for the caller while the cart is empty. Without a number it takes the first that is waiting.
    bool InputFromSeeID(const QString& Telno);

    // As its key does.
    void run(PosFunction function);

private:
    // The number that the entry line is waiting for, in place of an item.
    enum class Awaited { Nothing, Quantity, Price };

    void onLoad() override;
    void onActivate() override;
    void onClose() override;
    bool previewKey(QKeyEvent& key) override;
    void closeEvent(QCloseEvent* event) override;

    ui::Item makeEntryRow();
    ui::Item makeCustomerRow();
    QPushButton* makeSideButton(const QString& name, const QString& caption, std::function<void()> action);
    void openDevices();
    void showCart(std::optional<int> currentIndex = {});
    void showCustomer();
    int currentIndex() const { return m_sheet->activeRow() - 1; }

    // Every step of the cashier goes through here, one at a time. A failure is shown and leaves the cart as stored.
    void work(const std::function<void()>& step);
    bool isFree() const;
    void queueScan(const QString& barcode);
    void whenIdle();

    void setMode(EntryMode mode, Awaited awaited = Awaited::Nothing);
    void resetEntry();
    void enter();
    void enterBarcode(const QString& scanned);
    void searchProduct(const QString& text, int quickAddField);
    void searchMember(const QString& text);
    void itemAdded(int index);
    void takeNumber(Awaited which, const QString& text);
    void changePrice(double typed);
    void setCustomer(const QString& code);

    void bindCommands();
    void bind(PosFunction function, void (fPMain1024::*command)());
    void bind(PosFunction function, std::function<void()> command);
    void askNumber(Awaited which);
    void pay();
    void deleteLine();
    void cancelAll();
    void holdOrResume();
    void editMember(const QString& code);
    void editProduct(const QString& code);
    void goToBackOffice();
    void showStatus();
    void changeSettings();
    void switchUser();

    Cart m_cart;
    FunctionKeys m_keys;
    QMap<PosFunction, std::function<void()>> m_commands;
    EntryMode m_mode = EntryMode::Barcode;
    Awaited m_awaited = Awaited::Nothing;
    bool m_busy = false;

    SerialScanner m_scanner;
    QStringList m_waitingScans;
    QStringList m_uncheckedStock; // products whose warning waits for a pause in the scanning
    QTimer m_idle;

    TitleStrip* m_title = make<TitleStrip>("pnlTitle");
    HCText* m_entry = make<HCText>("txtInput", field::text(60));
    QList<QPushButton*> m_modeButtons;
    CartSheet* m_sheet = make<CartSheet>("spList");
    MemberStrip* m_member = make<MemberStrip>("pnlCustomer");
    QList<QPushButton*> m_memberButtons; // for when there is a member
    TotalBoard* m_board = make<TotalBoard>("pnlTotal");
    FunctionPad* m_pad = make<FunctionPad>("pnlFunctions");
};

// The window that serves as the sale screen, loaded now if it was not.
inline fPMain1024& g_frmPosMain() {
    return ui::window<fPMain1024>();
}
