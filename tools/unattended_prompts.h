// The prompts of a tool that runs with nobody at the screen: notices go unseen and every chooser is cancelled.
#pragma once

#include "platform/ui/prompts.h"

class UnattendedPrompts : public ui::Prompts {
public:
    void notice(const QString&, int) override {}
    std::optional<QString> file(const ui::FileRequest&) override { return {}; }
    std::optional<QColor> color(const QString&, const QColor&) override { return {}; }
    std::optional<QFont> font(const QString&, const QFont&) override { return {}; }
    QAction* menu(QMenu&, QPoint) override { return nullptr; }
};
