// The frame of the two windows that register this till with a VAN company.
#pragma once

#include "controls/text_box.h"
#include "platform/ui/window.h"

namespace van {

class TerminalWindow : public ui::Window {
protected:
    TerminalWindow(const QString& name, const QString& title);

    void onLoad() override;

    virtual void registerTerminal() = 0;

    HCText* makeField(int index, const TextFormat& format);
    // An empty text leaves its field as it is.
    void preset(const QString& terminal, const QString& businessNumber);
    // Whether both numbers are filled in and there is a plug-in to send them through; if not, the user has been told.
    bool isReady();

    HCText* txtTerminal = makeField(0, field::latin());
    HCText* txtBusinessNo = makeField(1, field::latin());
    QPushButton* btnSave = makeButton("btnSave", "등록 F2", [this] { registerTerminal(); });
    QPushButton* btnClose = makeCloseButton("btnClose", "닫기 &C");
};

// False after telling the user that the plug-in is missing.
bool checkPlugin();

} // namespace van
