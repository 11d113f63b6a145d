// A plain window for a look at some rows: one text box, and a grid that takes all the other room.
#pragma once

#include "controls/text_box.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

class fTmpData : public ui::Window {
public:
    fTmpData() : Window("fTmpData", "Form1", Kind::Sizable) {
        setBody(ui::Column{HCText1, ui::grow(spList)});
        resize(480, 320);
    }

    HCText* const HCText1 = make<HCText>("HCText1");
    Sheet* const spList = make<Sheet>("spList");
};
