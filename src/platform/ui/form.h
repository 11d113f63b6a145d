// A small builder over Qt's layouts, so that a window's code has the shape of the window:
//
//     setBody(Column{Form{{required("상호"), txtName}, {"전화번호", txtPhone}}, ButtonRow{btnSave, btnClose}});
#pragma once

#include <QLabel>
#include <QString>

#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QTabWidget;

namespace ui {

// One thing to lay out: a control, a text, a layout or empty room. It is placed once.
class Item {
public:
    Item() = default; // nothing: an empty cell, or a part that this window lacks
    Item(QWidget* widget) : m_widget(widget) {}
    Item(QLayout* layout) : m_layout(layout) {}
    Item(const QString& text) : m_widget(new QLabel(text)), m_isText(true) {}
    Item(const char* text) : Item(QString(text)) {}

    // Copies of the item that take the spare room in that share, or stand at that side of their room.
    Item grow(int share = 1) const;
    Item aligned(Qt::Alignment alignment) const;

    void addTo(QBoxLayout& box) const;
    void addTo(QGridLayout& grid, int row, int column, int columnSpan = 1) const;

    QWidget* widget() const { return m_widget; }
    QLayout* layout() const { return m_layout; }
    bool isText() const { return m_isText; }
    int share() const { return m_share; }

protected:
    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    bool m_isText = false;
    int m_share = 0;
    int m_room = 0;
    Qt::Alignment m_alignment;
};

using Items = std::initializer_list<Item>;

inline Item grow(const Item& item, int share = 1) {
    return item.grow(share);
}

// Gives the control that width in pixels, and the control back.
template <class Control>
Control* sized(Control* control, int width) {
    control->setFixedWidth(width);
    return control;
}

// Gives the control its name and a tool tip, and the control back; for those that no window makes itself.
template <class Control>
Control* named(Control* control, const QString& name, const QString& tip = {}) {
    control->setObjectName(name);
    control->setToolTip(tip);
    return control;
}

// Empty room that takes what is spare.
struct Stretch : Item {
    Stretch() { m_share = 1; }
};

// Empty room of a fixed size in pixels.
struct Space : Item {
    explicit Space(int pixels) { m_room = pixels; }
};

struct Box : Item {
    Box& add(const Item& item);
    Box& spacing(int pixels);
    Box& margin(int pixels);

protected:
    Box(QBoxLayout* layout, Items items);
};

struct Row : Box {
    Row(Items items);
};

struct Column : Box {
    Column(Items items);
};

// The buttons of a dialog, at its right edge.
struct ButtonRow : Box {
    ButtonRow(Items items);
};

// Lines of caption and field, aligned in columns. A line may hold several pairs; its last item takes the columns
// that are left. Plain texts in the caption columns become captions.
struct Form : Item {
    Form(std::initializer_list<Items> lines);
};

// Cells of equal size, as on a keypad.
struct Grid : Item {
    Grid(int columns, const QList<Item>& cells, int spacing = 4);
};

// A titled frame around its content.
struct Group : Item {
    Group(const QString& title, const Item& content);
};

// The content as one widget, which can be hidden, disabled or coloured as a whole.
QWidget* panel(const Item& content, int margin = 0);

// A white panel with a fine border, such as a search bar.
QWidget* card(const Item& content);

void addPage(QTabWidget* tabs, const QString& title, const Item& content);

// The tinted caption of a field. One that starts with "*" marks a required field and is blue.
QLabel* caption(const QString& text);
QLabel* required(const QString& text);

// A remark in grey.
QLabel* hint(const QString& text);

} // namespace ui
