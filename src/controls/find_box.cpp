/*
 * Pairs a name field with a code label and keeps them in step: a code is present only while the
 * name is the one it was found for. Enter passes the typed text to the lookup registered for the
 * box's kind, and a found record fills both parts. Any later change of the text clears the code,
 * and the check on leaving relies on that to tell a found name from a merely typed one.
 */
#include "controls/find_box.h"

#include "common/focus.h"
#include "common/messages.h"
#include "platform/system/error.h"
#include "platform/text/cp949.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace {

constexpr int codeWidth = 56;
constexpr QColor codeColor{228, 233, 240};

// Indexing with an unregistered kind adds an entry with empty functions, so each function is
// tested before it is called.
std::map<FindKind, FinderLookup> lookups;

} // namespace

void setFinderLookup(FindKind kind, FinderLookup lookup) {
    lookups[kind] = std::move(lookup);
}

ucFindBox::ucFindBox(FindKind kind) : FindType(kind), m_code(new QLabel), m_name(new HCText) {
    m_code->setTextFormat(Qt::PlainText);
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setFont(ui::fixedFont(10));
    m_code->setFixedWidth(codeWidth);
    ui::setColors(m_code, codeColor);
    // Enter has to reach handleKey(), which may look the name up first; the inner field must not
    // move on by itself.
    m_name->AutoTab = false;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(3);
    row->addWidget(m_code);
    row->addWidget(m_name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(m_name);

    connect(m_name, &HCText::Change, this, [this] {
        // Cleared before the signal, so a listener that asks for the code already finds it empty.
        m_code->clear();
        emit AfterFind(false);
    });
    ui::onKey(m_name, [this](QKeyEvent& key) { return handleKey(key); });
    ui::onValidate(this, [this] {
        // Emptying the text here makes the test below pass, so such a box never refuses to be
        // left.
        if (dropsUnfoundName && code().isEmpty())
            setText({});
        const bool settled = Text().isEmpty() || !code().isEmpty();
        if (!settled)
            MsgInfo("거래처가 검색되지 않았습니다. 엔터를 치세요.");
        return settled;
    });
}

QString ucFindBox::code() const {
    return m_code->text();
}

void ucFindBox::setCode(const QString& code) {
    m_code->setText(code);
}

void ucFindBox::setCodeShow(bool shown) {
    m_code->setVisible(shown);
}

void ucFindBox::FindName(const QString& code) {
    const auto& nameOf = lookups[FindType].nameOf;
    showRecord({code, nameOf && !code.isEmpty() ? nameOf(code) : QString()});
}

void ucFindBox::showRecord(const CodeName& record) {
    // Trimmed now, or leaving the field would change the text and so forget the code.
    setText(finishedText(text::untilNul(record.name), InputType::Any));
    // Must come after the text, whose change clears the code.
    setCode(record.code);
}

bool ucFindBox::handleKey(const QKeyEvent& key) {
    if (!ui::isEnter(key))
        return AutoTab && EnterToTab(key);

    // With a code present, Enter moves on without another lookup. AutoTab is tested last, so a box
    // that does not move on still searches.
    if ((!code().isEmpty() || (find() && !staysAfterFinding)) && AutoTab)
        moveOnFrom(m_name);
    return true;
}

bool ucFindBox::find() {
    const auto& lookUp = lookups[FindType].find;
    const auto record = lookUp ? lookUp({Text(), FilterVal, bAddNew}) : std::nullopt;
    // No lookup, no choice and a record without a code all count as not found, and leave the typed
    // text alone.
    const bool found = record && !record->code.isEmpty();
    if (found)
        showRecord(*record);
    // Showing the record may already have sent false through the text change; this later signal
    // gives the outcome.
    emit AfterFind(found);
    return found;
}

QPushButton* makeSearchButton(ucFindBox* finder, const QString& name) {
    finder->dropsUnfoundName = finder->staysAfterFinding = true;
    finder->setCodeShow(false);

    auto* button = new QPushButton(ui::picture("search"), {});
    button->setObjectName(name);
    button->setFixedSize(ui::fieldHeight, ui::fieldHeight);
    button->setFocusPolicy(Qt::NoFocus); // or the click would drop the word to look for; Enter does the same
    ui::skipValidation(button);
    QObject::connect(button, &QPushButton::clicked, finder, [finder, name] {
        // The button takes no focus, so a syllable still being composed would otherwise be missing
        // from the searched text.
        ui::commitComposition();
        trap(name, [finder] { finder->find(); });
    });
    return button;
}

bool CheckRequired(ucFindBox* finder, const QString& caption) {
    const bool missing = finder->code().isEmpty();
    if (missing)
        demandEntry(finder, caption);
    return missing;
}
