// Edits the header and the footer of the grid being printed, for this print only.
#pragma once

#include "grid/print/header_design.h"
#include "platform/ui/window.h"

#include <QLineEdit>
#include <QRadioButton>

// Holds one of the two texts at a time, so switching between them reloads the whole table.
class FrmSPPrint_HeaderFooter : public ui::Window {
public:
    FrmSPPrint_HeaderFooter();

private:
    // Both count from 0 and index m_design and m_cells alike.
    struct Place {
        int line;
        int part;
    };

    void onLoad() override;
    ui::Item InitSpread();
    ui::Item makeCell(Place place);
    void GetHeaderDetail(const QString& detailtext);
    void SaveConfiguration();

    QString& chosenCodes();
    HeaderDesign::Part& partAt(Place place) { return m_design.lines[place.line][place.part]; }
    void showPart(Place place);
    void noteEdit();
    void chooseFont(Place place);
    void togglePageNumber(Place place);
    void resetText();

    QRadioButton* m_header = make<QRadioButton>("Option3_0", "Header Text");
    QRadioButton* m_footer = make<QRadioButton>("Option3_1", "FooterText");
    // Has no caption here because GetHeaderDetail names it after the chosen text.
    QPushButton* m_save = makeButton("Command3", {}, [this] { SaveConfiguration(); });
    // Filled by makeCell while the constructor builds the body; showPart relies on that.
    std::array<std::array<QLineEdit*, HeaderDesign::partCount>, HeaderDesign::lineCount> m_cells{};
    HeaderDesign m_design;
    // The design as last loaded or saved; while m_design equals it, saving leaves the codes alone.
    HeaderDesign m_stored;
};
