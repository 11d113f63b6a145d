#include "controls/read_record.h"

#include "common/messages.h"
#include "common/phrases.h"

bool askToWriteOverChange() {
    return MsgYesNo(phrase::changedMeanwhile, {}, ui::DefaultButton::Second);
}

void tellDeletedMeanwhile() {
    MsgInfo(phrase::deletedMeanwhile);
}
