#include "backoffice/support/banner.h"

#include "controls/pictures.h"
#include "platform/ui/form.h"
#include "platform/ui/theme.h"

using namespace ui;

QWidget* banner(const QString& title, const QString& line) {
    auto* heading = new QLabel(title);
    heading->setFont(textFont(20, true));
    auto* explanation = new QLabel(line);
    for (QLabel* label : {heading, explanation})
        setTextColor(label, Qt::white);
    auto* logo = new QLabel;
    logo->setPixmap(programIcon().pixmap(48));

    QWidget* head = panel(Row{grow(Column{heading, explanation}), Space(16), logo}, 16);
    setColors(head, color::accent.darker(150));
    return head;
}
