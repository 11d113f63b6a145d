/*
 * Builds window layouts from nested descriptions. An Item stands for a widget, a layout, a stretch
 * or a gap; the composite ones create their Qt layout in the constructor and put their parts into
 * it at once, so a tree is built from the inside out. The widgets find their parent when the tree
 * is added to a container that already has its layout, as filled() does. Later calls on a Box
 * therefore change a live layout, not a plan.
 */
#include "platform/ui/form.h"

#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

namespace ui {

namespace {

constexpr int formSpacing = 4;
constexpr int captionMinimumWidth = 72;
constexpr int cardMargin = 6;

// Qt's tab order is the order in which widgets join the window, so a control leaves it until its layout brings it back.
QWidget* detached(QWidget* widget) {
    // Joining a layout sets the parent again: at once if the layout already belongs to a widget,
    // otherwise when its tree is put into one.
    widget->setParent(nullptr);
    return widget;
}

template <class Container>
Container* filled(Container* container, const Item& content, int margin) {
    // The layout is installed before the content arrives, so that the content's widgets become
    // children of the container.
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(margin, margin, margin, margin);
    content.addTo(*layout);
    return container;
}

QLabel* styledAsCaption(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(8, 0, 8, 0);
    // Measured after the margins are set, since the size hint includes them: a hint of 60 gives
    // 72, one of 95 stays 95.
    label->setMinimumWidth(std::max(captionMinimumWidth, label->sizeHint().width()));
    label->setMinimumHeight(fieldHeight);
    setColors(label, color::caption, label->text().startsWith('*') ? color::requiredCaption : color::text);
    return label;
}

} // namespace

// Returns a changed copy and leaves the original alone. Both refer to the same widget or layout,
// so just one of them should be placed.
Item Item::grow(int share) const {
    Item item = *this;
    item.m_share = share;
    return item;
}

Item Item::aligned(Qt::Alignment alignment) const {
    Item item = *this;
    item.m_alignment = alignment;
    return item;
}

void Item::addTo(QBoxLayout& box) const {
    if (m_widget) {
        box.addWidget(detached(m_widget), m_share, m_alignment);
    } else if (m_layout) {
        box.addLayout(m_layout, m_share);
        // QBoxLayout::addLayout() takes no alignment, and setAlignment() finds the layout only
        // once it is in the box.
        box.setAlignment(m_layout, m_alignment);
    } else if (m_share > 0) {
        box.addStretch(m_share);
    } else if (m_room > 0) {
        box.addSpacing(m_room);
    }
}

// A stretch or gap leaves its cell empty here. The share is not applied either; Form turns it into
// row stretch itself.
void Item::addTo(QGridLayout& grid, int row, int column, int columnSpan) const {
    if (m_widget)
        grid.addWidget(detached(m_widget), row, column, 1, columnSpan, m_alignment);
    else if (m_layout)
        grid.addLayout(m_layout, row, column, 1, columnSpan, m_alignment);
}

Box::Box(QBoxLayout* layout, Items items) : Item(layout) {
    for (const Item& item : items)
        add(item);
}

Box& Box::add(const Item& item) {
    // The cast holds because Box's constructor accepts nothing but a QBoxLayout.
    item.addTo(*static_cast<QBoxLayout*>(m_layout));
    return *this;
}

Box& Box::spacing(int pixels) {
    m_layout->setSpacing(pixels);
    return *this;
}

Box& Box::margin(int pixels) {
    m_layout->setContentsMargins(pixels, pixels, pixels, pixels);
    return *this;
}

Row::Row(Items items) : Box(new QHBoxLayout, items) {}

Column::Column(Items items) : Box(new QVBoxLayout, items) {}

// The leading stretch takes the spare width and so pushes the buttons to the far end.
ButtonRow::ButtonRow(Items items) : Box(new QHBoxLayout, {Stretch{}}) {
    m_layout->setContentsMargins(0, formSpacing, 0, 0);
    for (const Item& item : items)
        add(item);
}

Form::Form(std::initializer_list<Items> lines) {
    auto* grid = new QGridLayout;
    grid->setSpacing(formSpacing);
    m_layout = grid;

    int columns = 2;
    for (const Items& line : lines)
        columns = std::max(columns, int(line.size()));
    // Columns alternate between caption and field, and the odd ones, the fields, share the spare
    // width.
    for (int column = 1; column < columns; column += 2)
        grid->setColumnStretch(column, 1);

    int row = 0;
    for (const Items& line : lines) {
        int column = 0;
        for (const Item& item : line) {
            // The last item of a line spans the columns that remain: with 4 columns, the field of
            // a two-item line starts at 1 and spans 3. A text that is alone on its line is last
            // too, so it stays plain instead of becoming a caption.
            const bool last = column + 1 == int(line.size());
            if (item.isText() && column % 2 == 0 && !last)
                styledAsCaption(static_cast<QLabel*>(item.widget()));
            // A field of fixed width would otherwise float in the middle of its column.
            const bool fixed = item.widget() && item.widget()->maximumWidth() < QWIDGETSIZE_MAX;
            (fixed ? item.aligned(Qt::AlignLeft) : item).addTo(*grid, row, column, last ? columns - column : 1);
            if (item.share() > 0)
                grid->setRowStretch(row, item.share());
            ++column;
        }
        ++row;
    }
}

Grid::Grid(int columns, const QList<Item>& cells, int spacing) {
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    m_layout = grid;
    for (int i = 0; i < cells.size(); ++i) {
        // Cells fill row by row: with 3 columns, cell 4 goes to row 1, column 1. The column count
        // must not be 0.
        cells[i].addTo(*grid, i / columns, i % columns);
        grid->setRowStretch(i / columns, 1);
        grid->setColumnStretch(i % columns, 1);
    }
}

Group::Group(const QString& title, const Item& content) : Item(filled(new QGroupBox(title), content, 8)) {}

QWidget* panel(const Item& content, int margin) {
    return filled(new QWidget, content, margin);
}

QWidget* card(const Item& content) {
    auto* frame = filled(new QFrame, content, cardMargin);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setBackgroundRole(QPalette::Base);
    // Set explicitly because a widget with the Base background would otherwise draw its text in
    // the Text role.
    frame->setForegroundRole(QPalette::WindowText);
    // Without this the background role would have no visible effect.
    frame->setAutoFillBackground(true);
    return frame;
}

void addPage(QTabWidget* tabs, const QString& title, const Item& content) {
    tabs->addTab(panel(content, 10), title);
}

QLabel* caption(const QString& text) {
    return styledAsCaption(new QLabel(text));
}

QLabel* required(const QString& text) {
    // The star is also what styledAsCaption() looks for when it picks the colour of a required
    // field.
    return caption('*' + text);
}

QLabel* hint(const QString& text) {
    auto* label = new QLabel(text);
    setTextColor(label, color::mutedText);
    return label;
}

} // namespace ui
