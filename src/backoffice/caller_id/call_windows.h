// The lists of calls. They only show what core/calls.h keeps, so closing them loses nothing.
#pragma once

#include "platform/ui/window.h"

#include <QListView>

// The calls that wait for the sale screen.
class FrmSeeIDStanbyList : public ui::Window {
public:
    FrmSeeIDStanbyList();

private:
    void onLoad() override;
    void onClose() override;
    void removeSelected();

    QListView* List1 = make<QListView>("List1");
    QPushButton* cmdHelp = makeButton("cmdHelp", "?");
};

// Every call of this run.
class FrmSeeidList : public ui::Window {
public:
    FrmSeeidList();
};
