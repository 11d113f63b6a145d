// Private to Sheet: the text box laid over the cell being edited. It never has the focus itself.
#pragma once

#include "platform/sheet/cell_format.h"

#include <QLineEdit>

#include <optional>

class QRegularExpressionValidator;

class CellEditor : public QLineEdit {
public:
    explicit CellEditor(QWidget* parent);

    void load(const CellValue& value, const CellStyle& style);
    void open();
    void shut();

    // Nothing while the text is as it was loaded.
    std::optional<CellValue> typedValue() const;
    // Whether a cursor key moves within the text rather than to another cell.
    bool needsKey(int key) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegularExpressionValidator* m_numberValidator;
    CellStyle m_style;
    QString m_loadedText;
};
