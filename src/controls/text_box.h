// The single-line entry field: it filters keys by its type, formats itself and counts its length in bytes.
#pragma once

#include "controls/entry_options.h"
#include "controls/text_format.h"

#include <QLineEdit>

#include <optional>

// Enter emits returnPressed() and then goes on to the next field, unless a handler has moved the focus. To keep a key
// from the field, take it with ui::onKey(). The text is finished before the window's own validators are asked.
class HCText : public QLineEdit, public EntryOptions {
    Q_OBJECT

public:
    // Plain lines in place of the usual border, as on the touch screens. Measures are in pixels.
    struct Edge {
        int EdgeWidth = 1;
        QColor EdgeColor = Qt::white;
        std::optional<QColor> EdgeFocusColor;
        int TopMagin = 0;
    };

    explicit HCText(const TextFormat& format = {});

    // What is shown, except that an amount comes without its thousands separators.
    QString Text() const;
    // Ends at the first NUL. An amount is rounded to the field's decimals.
    void setText(const QString& text);

    // Whatever was pasted into the field, these read and write a number.
    double value() const;
    void setValue(double value);

    // "0" for a number, otherwise empty.
    void reset();

    // Whether the text has changed since the field was last entered.
    bool bChanged() const { return m_changed; }

    const TextFormat& format() const { return m_format; }
    InputType AcceptType() const { return m_format.AcceptType; }
    // Neither this nor setDecPlace() touches the text or its alignment.
    void setAcceptType(InputType type);
    void setDecPlace(int decimals);
    void setShowSeparate(bool separate);
    void setConvertCase(LetterCase letterCase) { m_format.ConvertCase = letterCase; }
    void setMaxLength(int bytes) { m_format.MaxLength = bytes; }
    void setIMEMode(ImeMode mode);
    void setEdge(const Edge& edge);

signals:
    // By the user or by code.
    void Change();
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void enter();
    void finish();
    void pressEnter();
    void edit(QKeyEvent& event);
    bool protectsPunctuation(const QKeyEvent& event);
    void pasteTelephoneNumber();
    QString admitted(const QString& typed) const;
    bool isTooLong() const;
    void cutToLimit();
    void updateInputHints();

    TextFormat m_format;
    std::optional<Edge> m_edge;
    std::optional<bool> m_typedKorean; // what the user last typed here, asked for again on the next visit
    bool m_changed = false;
    bool m_finished = false;
};
