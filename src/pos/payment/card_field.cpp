/*
 * Shortens a swiped track to its first 16 characters on Enter while cardData still returns all of
 * it.
 */
#include "pos/payment/card_field.h"

#include "controls/pos/keypads.h"
#include "van/card_number.h"

namespace {

constexpr int longestTrack = 50;
constexpr int shownCharacters = 16;

} // namespace

CardField::CardField() : HCText({.MaxLength = longestTrack, .IMEMode = ImeMode::Off}) {
    offerKeyPad(this);
    connect(this, &HCText::Change, this, [this] { m_track.clear(); });
    connect(this, &HCText::returnPressed, this, [this] {
        const QString track = cardData();
        setText(track.left(shownCharacters));
        // Must follow setText, whose Change signal empties m_track. A second Enter then reads the
        // kept track, not the shortened text.
        m_track = track;
    });
}

QString CardField::cardData() const {
    return m_track.isEmpty() ? van::withoutSentinels(Text().trimmed()) : m_track;
}
