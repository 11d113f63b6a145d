// The parts of the sale screen. They show what they are given and know no rules; none of them takes the focus.
#pragma once

#include "controls/pos/image_button.h"
#include "platform/sheet/sheet.h"
#include "pos/figure_label.h"
#include "pos/payment/settlement.h"
#include "pos/sale/function_keys.h"

#include <QMap>

// Logo or shop name, cashier, POS number, the key to the back office and the clock.
class TitleStrip : public QWidget {
public:
    TitleStrip();

    void showSession();

private:
    void showTime();

    QLabel* m_logo;
    QLabel* m_staff;
    QLabel* m_pos;
    QLabel* m_admin;
    QLabel* m_clock;
};

class CartSheet : public Sheet {
public:
    CartSheet();

    // With the decimal places that the shop has now. It empties the sheet.
    void design();
    void showLines(const QList<SaleLine>& lines);
};

// The amount due and, between two sales, the change of the last one.
class TotalBoard : public QWidget {
public:
    TotalBoard();

    void showSale(const SaleRecord& sale);
    void showPayment(const Payment& payment);

private:
    void show(const std::array<std::pair<QString, QString>, 3>& figures, const QColor& color);

    std::array<QLabel*, 3> m_captions;
    std::array<FigureLabel*, 3> m_figures;
};

class MemberStrip : public QWidget {
public:
    MemberStrip();

    void showMember(const std::optional<Member>& member);

private:
    QLabel* m_name;
    QLabel* m_telephoneCaption;
    QLabel* m_telephone;
    QLabel* m_points;
    QLabel* m_balance;
};

// A button for each function, with the name of its key.
class FunctionPad : public QWidget {
public:
    FunctionPad();

    ImageButton* button(PosFunction function) const { return m_buttons.value(function); }
    void showKeys(const FunctionKeys& keys);

private:
    QMap<PosFunction, ImageButton*> m_buttons;
};
