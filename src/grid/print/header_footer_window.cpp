/*
 * Shows the codes of a header or footer as a table of editable cells and writes them back into the
 * setup of the grid being printed. Loading parses the chosen codes into two equal designs, one to
 * edit and one to compare with. Typing, font choice and page numbering change only the edited
 * design, and after each change the Save button follows the difference between the two. Saving
 * turns the edited design into codes, while a reset clears the codes at once.
 */
#include "grid/print/header_footer_window.h"

#include "common/messages.h"
#include "grid/print/print_state.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QGridLayout>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr QColor pageNumberColor(128, 128, 128);
constexpr double largestShownSize = 13; // that fits a field

QLabel* centered(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

FrmSPPrint_HeaderFooter::FrmSPPrint_HeaderFooter()
    : Window("FrmSPPrint_HeaderFooter", "Change Header/Footer Attributes") {
    auto* reset = makeButton("Command4", "Reset Text", [this] { resetText(); });
    auto* ok = makeButton("Command1", "OK", [this] {
        SaveConfiguration();
        close();
    });
    auto* cancel = makeCloseButton("Command2", "Cancel");
    // Checked before its handler is connected, so nothing loads here; onLoad fills the table once
    // the window is in use.
    m_header->setChecked(true);

    using namespace ui;
    setBody(Column{
        Group(
            "To customize header or footer text:",
            Column{
                "1. Choose to apply text to the Header or Footer",
                "2. Enter your text below and press the OK button to save your changes",
                hint(
                    "- Text in the first column will be left justified, center column will be centered, and the right column will be right justified"),
                hint("- You can change the font characteristics by pressing the button next to the selected cell")}
                .spacing(4)),
        Group("To Insert Page Numbers:",
              "Right click the mouse to insert/remove page numbering to the highlighted cell"),
        Group("Apply to",
              Column{Row{m_header, m_footer, Stretch{}, sized(m_save, 150), reset},
                     hint("Press the Save button before changing the 'Apply to' to avoid losing your changes")}),
        InitSpread(), ButtonRow{pictured(ok, "confirm"), pictured(cancel, "close")}});

    // One handler serves both directions, since leaving Header for Footer toggles this button too.
    // Loading replaces the edited design, so unsaved changes to the other text are gone.
    on(m_header, &QRadioButton::toggled, [this] { GetHeaderDetail(chosenCodes()); });
    setDefaultButton(ok);
    bindKey(Qt::Key_Escape, cancel);
}

void FrmSPPrint_HeaderFooter::onLoad() {
    GetHeaderDetail(chosenCodes());
}

ui::Item FrmSPPrint_HeaderFooter::InitSpread() {
    auto* table = new QGridLayout;
    table->setVerticalSpacing(2);
    for (int column = 1; const char* caption : {"Left Justify", "Center", "Right Justify"})
        table->addWidget(centered(ui::caption(caption)), 0, column++);
    for (int line = 0; line < HeaderDesign::lineCount; ++line) {
        table->addWidget(centered(ui::caption(QString("Line %1").arg(line + 1))), line + 1, 0);
        // Row 0 and column 0 hold the captions, hence the shift by one.
        for (int part = 0; part < HeaderDesign::partCount; ++part)
            makeCell({line, part}).addTo(*table, line + 1, part + 1);
    }
    return table;
}

ui::Item FrmSPPrint_HeaderFooter::makeCell(Place place) {
    constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // Names count from 1 while Place counts from 0: the first cell is "txtPart_1_1".
    const QString position = QString("_%1_%2").arg(place.line + 1).arg(place.part + 1);

    auto* cell = m_cells[place.line][place.part] = make<QLineEdit>("txtPart" + position);
    cell->setFixedSize(220, ui::fieldHeight);
    cell->setAlignment(alignments[place.part] | Qt::AlignVCenter);
    // Takes the place of the field's own edit menu, so that a right click can toggle the page
    // number.
    cell->setContextMenuPolicy(Qt::CustomContextMenu);
    on(cell, &QLineEdit::customContextMenuRequested, [this, place] { togglePageNumber(place); });
    // textEdited fires for the user's input but not for setText, so showPart can fill the cell
    // without coming back here.
    on(cell, &QLineEdit::textEdited, [this, place](const QString& text) {
        partAt(place).text = text;
        noteEdit();
    });

    auto* fontButton = make<QToolButton>("btnFont" + position);
    fontButton->setText("...");
    fontButton->setFont(ui::textFont(9, true));
    fontButton->setFixedSize(ui::fieldHeight, ui::fieldHeight);
    on(fontButton, &QToolButton::clicked, [this, place] { chooseFont(place); });
    return ui::Row{cell, fontButton}.spacing(1);
}

void FrmSPPrint_HeaderFooter::GetHeaderDetail(const QString& detailtext) {
    const CodeText parsed = parsePrintCodes(detailtext);
    // Both start equal, so the noteEdit() below disables Save until something changes.
    m_design = m_stored = HeaderDesign::of(parsed);
    for (int line = 0; line < HeaderDesign::lineCount; ++line) {
        for (int part = 0; part < HeaderDesign::partCount; ++part)
            showPart({line, part});
    }
    m_save->setText(m_header->isChecked() ? "Save Header Text" : "Save Footer Text");
    noteEdit();

    // Reported last, when the table already shows what the parser returned.
    if (parsed.fault != CodeText::Fault::None)
        MsgPlain(parsed.fault == CodeText::Fault::FontName ? "Error parsing FONT NAME" : "Error parsing FONT SIZE",
                 "GetHeaderDetail");
}

void FrmSPPrint_HeaderFooter::SaveConfiguration() {
    // A syllable still being composed is not yet part of the field's text, so this must come
    // before the designs are compared.
    ui::commitComposition();
    // The table cannot hold all that codes can say, so what was not touched stays as it is.
    if (m_design != m_stored)
        chosenCodes() = m_design.codes();
    // Makes the saved state the new base: Save is disabled again, and another OK without edits
    // writes nothing.
    m_stored = m_design;
    noteEdit();
}

// Returns a reference into the shared setup, so assigning to it changes the print at once. Which
// text it means depends on the radio button at the moment of the call.
QString& FrmSPPrint_HeaderFooter::chosenCodes() {
    return m_header->isChecked() ? g_oPrintSpread->setup.header : g_oPrintSpread->setup.footer;
}

void FrmSPPrint_HeaderFooter::showPart(Place place) {
    const HeaderDesign::Part& part = partAt(place);
    QFont font = part.font.toQFont();
    // Limits only what the cell shows. A part of 20 points appears at 13 but keeps 20 in the
    // design, and chooseFont offers that 20.
    font.setPointSizeF(std::min(part.font.size, largestShownSize));

    QLineEdit* cell = m_cells[place.line][place.part];
    cell->setFont(font);
    cell->setText(part.text);
    cell->setCursorPosition(0);
    // Only a cell holding exactly the marker is locked, so that typing cannot damage it. A marker
    // within other text stays editable.
    cell->setReadOnly(part.text == HeaderDesign::pageNumber);
    ui::setTextColor(cell, cell->isReadOnly() ? pageNumberColor : QColor(Qt::black));
}

void FrmSPPrint_HeaderFooter::noteEdit() {
    m_save->setEnabled(m_design != m_stored);
}

void FrmSPPrint_HeaderFooter::chooseFont(Place place) {
    m_cells[place.line][place.part]->setFocus();
    // A cancelled dialog returns no font and leaves the part as it was.
    if (const std::optional<QFont> font = ui::prompts().font("글꼴", partAt(place).font.toQFont())) {
        partAt(place).font = PrintFont::of(*font);
        showPart(place);
        noteEdit();
    }
}

// Removes the marker if it is the whole text; otherwise inserts it, asking first only when there
// is text to lose. The replaced text is not kept, so a second right click leaves the cell empty.
void FrmSPPrint_HeaderFooter::togglePageNumber(Place place) {
    QString& text = partAt(place).text;
    if (text == HeaderDesign::pageNumber) {
        text.clear();
    } else if (
        text.isEmpty() ||
        MsgYesNo(
            "Inserting page numbering in this cell will overwrite your exiting text.  Do you want to replace the existing text with page numbers?",
            "Replace Existing Text")) {
        text = HeaderDesign::pageNumber;
    }
    showPart(place);
    noteEdit();
}

void FrmSPPrint_HeaderFooter::resetText() {
    if (!MsgYesNo("Are you sure you want to clear the text and formatting for the selected header?", "Clear Text"))
        return;
    // Takes effect without Save, and Cancel does not bring the codes back. Only the chosen one of
    // header and footer is cleared.
    chosenCodes().clear();
    GetHeaderDetail({});
}
