/*
 * Serves the text box in which a cell is edited. load fills it from a cell's value and style and
 * keeps both the style and the resulting text; typedValue later needs them to tell whether
 * anything was changed and how to read it, so load has to come first. open and shut show and hide
 * the box and send it the focus events it would otherwise never get.
 */
#include "platform/sheet/cell_editor.h"

#include "platform/sheet/cell_painting.h"

#include <QFocusEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

// Twelve whole digits at most, which also keeps a scanned barcode out of a quantity.
QRegularExpression numberPattern(int decimals) {
    // With 2 decimals "-1,234.5" passes and "1.234" does not; with 0 the point itself is refused.
    const QString fraction = decimals > 0 ? QString(R"((\.\d{0,%1})?)").arg(decimals) : QString();
    return QRegularExpression(R"(-?(\d,?){0,12})" + fraction);
}

} // namespace

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent), m_numberValidator(new QRegularExpressionValidator(this)) {
    setObjectName("cellEditor");
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrame(false);
    setTextMargins(3, 0, 3, 0);
    hide();
}

void CellEditor::load(const CellValue& value, const CellStyle& style) {
    m_style = style;
    // Editing goes without separators, and a percentage without its sign, which the number pattern
    // would refuse: 0.25 loads as "25".
    m_style.separators = false;
    m_loadedText = m_style.display(value);
    if (style.type == CellType::Percent)
        m_loadedText.remove('%');

    m_numberValidator->setRegularExpression(numberPattern(style.decimals));
    setValidator(style.isNumeric() ? m_numberValidator : nullptr);
    setFont(style.font(parentWidget()->font()));
    setAlignment(style.alignment | Qt::AlignVCenter);
    setText(m_loadedText);
    selectAll();
}

void CellEditor::open() {
    show();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason); // starts the caret
    event(&focusIn);
}

void CellEditor::shut() {
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    event(&focusOut);
    hide();
}

std::optional<CellValue> CellEditor::typedValue() const {
    // Comparing texts keeps digits that the style does not show: 0.1234 opened as "12" and left
    // alone is not stored as 0.12.
    if (text() == m_loadedText)
        return std::nullopt;
    if (!m_style.isNumeric())
        return CellValue(text());
    const std::optional<double> number = CellValue(text()).wholeTextAsNumber();
    if (!number)
        return CellValue();
    return CellValue(m_style.type == CellType::Percent ? *number / 100 : *number);
}

bool CellEditor::needsKey(int key) const {
    // Right after load everything is selected, so cursor keys leave the cell; an empty text also
    // ends here.
    if (selectedText() == text())
        return false;
    if (key == Qt::Key_Left || key == Qt::Key_Home)
        return cursorPosition() > 0;
    if (key == Qt::Key_Right || key == Qt::Key_End)
        return cursorPosition() < text().size();
    return false;
}

void CellEditor::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    paintCursorFrame(painter, rect(), palette().color(QPalette::Highlight));
}
