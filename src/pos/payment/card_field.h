// The field that a card reader types into. After Enter it shows the number alone and keeps the whole track.
#pragma once

#include "controls/text_box.h"

class CardField : public HCText {
public:
    CardField();

    // What was last swiped or typed, without the marks around a track.
    QString cardData() const;

private:
    QString m_track; // until the text changes
};
