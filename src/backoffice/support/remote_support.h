// The two ways to the maker's help over the internet.
#pragma once

#include "platform/ui/window.h"

// Asks, then opens the remote-support page and takes the main window out of its way.
void GoRemoteSupport(QWidget& mainWindow);

// Offers to install the remote-support program.
class frmZekon119 : public ui::Window {
public:
    frmZekon119();

private:
    void onLoad() override;
    QWidget* makeLink(const QString& name, const QString& pictureName, const QString& caption);
};
