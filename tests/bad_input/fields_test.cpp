// Hostile text in every field and editable column of every window that has a gallery scene.
#include "bad_input/hostile.h"
#include "bad_input/scene_test.h"

#include "gallery/scene.h"
#include "platform/sheet/cell_editor.h"
#include "platform/sheet/sheet.h"
#include "platform/text/number.h"

#include <QClipboard>
#include <QGridLayout>
#include <QStackedWidget>

namespace {

// A text up to this long goes in wholly by keys; of a longer one, such as the 308 nines, 16
// characters are keyed and the other 292 are committed at once.
constexpr qsizetype keyedCharacters = 16;

// Which of a window's widgets, and for a sheet which column. It finds the same field when the window is opened anew.
struct Place {
    // Tells whether a later scene of the window brings a field that was already tried. A sheet
    // column's name carries no index, while a line edit's does, so a line edit at another index
    // counts as new.
    QString name;
    // Position in inputsOf(), read-only inputs counted too.
    qsizetype index = 0;
    int column = 0;
};

struct Attempt {
    Place place;
    QString text;
    bool pasted = false;
};

// The order has to come out the same for a window opened anew, because Place::index points into
// this list. Cell editors are left out so that one opened by an entry does not shift the fields
// behind it.
QList<QWidget*> inputsOf(const ui::Window& window) {
    QList<QWidget*> inputs = window.findChildren<QWidget*>();
    inputs.removeIf([](QWidget* widget) {
        return dynamic_cast<CellEditor*>(widget) || !(qobject_cast<QLineEdit*>(widget) || qobject_cast<Sheet*>(widget));
    });
    return inputs;
}

// Rows count from 1, so 0 means that the column has no cell to type into. Check boxes are passed
// over, as they take no text.
int firstEditableRow(const Sheet& sheet, int column) {
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        if (sheet.isEditable(row, column) && sheet.cellStyle(row, column).type != CellType::Check)
            return row;
    }
    return 0;
}

QList<Place> placesOf(const ui::Window& window) {
    QList<Place> places;
    for (qsizetype index = 0; QWidget * input : inputsOf(window)) {
        const QString name = input->parent()->objectName() + '/' + input->objectName();
        if (const auto* sheet = qobject_cast<Sheet*>(input)) {
            for (int column = 1; column <= sheet->columnCount(); ++column) {
                if (firstEditableRow(*sheet, column) > 0)
                    places << Place{name + ':' + QString::number(column), index, column};
            }
        } else if (!static_cast<QLineEdit*>(input)->isReadOnly()) {
            places << Place{name + '#' + QString::number(index), index};
        }
        // Counted for inputs that give no place as well: with a read-only field first, the
        // editable one behind it gets index 1, which is where carryOut() looks it up.
        ++index;
    }
    return places;
}

bool isUsable(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled();
}

// Turns to the field's page and, if need be, tries the options that may switch it on.
bool reach(QWidget& input, const ui::Window& window) {
    // Goes on up to the window, since a page may itself lie within a page of an outer stack. The
    // input has to be a descendant of the window, or the climb would run past the top.
    for (QWidget* page = &input; page != &window; page = page->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
            pages->setCurrentWidget(page);
    }
    // The field is looked at again before each click, so the options behind the one that switched
    // it on stay as they are. Those clicked in vain stay clicked.
    for (QAbstractButton* option : window.findChildren<QAbstractButton*>()) {
        if (!isUsable(input) && isUsable(*option) && option->isCheckable())
            option->click();
    }
    return isUsable(input);
}

// Or the save would be refused before it came to the hostile text.
void fillRequiredFields(const ui::Window& window) {
    // Goes on counting for the whole run, from 7001, so that two records saved one after the other
    // do not clash over the same code.
    static int serial = 7000;
    for (const QGridLayout* form : window.findChildren<QGridLayout*>()) {
        for (int index = 0; index + 1 < form->count(); ++index) {
            const auto* caption = qobject_cast<QLabel*>(form->itemAt(index)->widget());
            QLayoutItem* item = form->itemAt(index + 1);
            // A field may sit in a nested layout beside a button; its first item is taken, level
            // by level. An empty layout ends the descent and has no widget, so the cast below
            // gives null.
            while (item->layout() && item->layout()->count() > 0)
                item = item->layout()->itemAt(0);
            auto* field = qobject_cast<QLineEdit*>(item->widget());
            if (caption && caption->text().startsWith('*') && field && field->text().isEmpty())
                field->setText(QString::number(++serial));
        }
    }
}

// Keys for the start, and the rest at once as from an input method.
void typeInto(QWidget& input, const QString& text) {
    // The events carry their character as text under an unknown key code, and go straight to the
    // input rather than to whatever has the focus.
    for (const QChar character : text.left(keyedCharacters)) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, character);
        QApplication::sendEvent(&input, &key);
    }
    QInputMethodEvent rest;
    rest.setCommitString(text.mid(keyedCharacters));
    QApplication::sendEvent(&input, &rest);
}

void enter(QLineEdit& field, const Attempt& attempt) {
    field.selectAll();
    if (attempt.pasted)
        field.paste(); // as the field's menu does, past the filter of keys
    else
        typeInto(field, attempt.text);
}

void enter(Sheet& sheet, const Attempt& attempt) {
    // The row is sought anew for each attempt, as an earlier one may have changed which cells can
    // be edited.
    sheet.setActiveCell(firstEditableRow(sheet, attempt.place.column), attempt.place.column);
    if (attempt.pasted) {
        typeInto(sheet, "1");
        // Selects the 1 just typed, so that the paste replaces it instead of adding to it.
        press(Qt::CTRL | Qt::Key_A);
        press(Qt::CTRL | Qt::Key_V);
    } else {
        typeInto(sheet, attempt.text);
    }
}

// The tables that hold a number near or beyond what a double can.
QStringList absurdNumbers() {
    // Built from the schema on first use and kept for the whole run, so it relies on later shops
    // having the same tables and columns.
    static const db::Sql search = [] {
        QList<db::Sql> tables;
        for (const db::Row& table : db::query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            // A false term to start from, which changes nothing in the chain of ORs.
            QList<db::Sql> tests{"0"};
            for (const db::Row& column : db::query(db::Sql::raw("PRAGMA table_info(" + table[0].text() + ")"))) {
                // SQLite columns may hold values of other types, hence the typeof. The 308 nines
                // and -1e308 exceed the limit when stored as real numbers, as does infinity;
                // 999999999999999 is far below it.
                tests << db::Sql::raw(
                    QString("(typeof([%1]) = 'real' AND abs([%1]) > 1e100)").arg(column["name"].text()));
            }
            tables << db::Sql::raw(QString("SELECT '%1' FROM [%1] WHERE ").arg(table[0].text())) + db::anyOf(tests);
        }
        // UNION drops duplicates, so a table with many such rows is named once.
        return db::join(tables, " UNION ");
    }();
    QStringList tables;
    for (const db::Row& row : db::query(search))
        tables << row[0].text();
    return tables;
}

class HostileText : public SceneTest, public testing::WithParamInterface<QString> {
protected:
    // False when the field cannot be reached.
    bool carryOut(ui::Window& window, const Attempt& attempt) {
        // Gives null when the window now has fewer inputs than when the place was noted.
        QWidget* input = inputsOf(window).value(attempt.place.index);
        if (!input || !reach(*input, window))
            return false;
        SCOPED_TRACE(attempt.place.name.toStdString() + (attempt.pasted ? " pasted " : " typed ") +
                     describe(attempt.text));
        fillRequiredFields(window);
        window.activateWindow();
        settle();
        input->setFocus();
        // Has to come before enter(), which pastes from here.
        QApplication::clipboard()->setText(attempt.text);

        auto* field = qobject_cast<QLineEdit*>(input);
        field ? enter(*field, attempt) : enter(*static_cast<Sheet*>(input), attempt);
        // The entry alone may have closed the window. The main button needs no such check, because
        // pressMainButton() passes over buttons that are not visible.
        if (window.isVisible())
            press(Qt::Key_Return);
        pressMainButton(window);
        checkShop();
        return true;
    }

    // Each field gets a fresh shop and window, so that nothing left in another one stands in the way of the save.
    void workThrough(const QString& scene, const Place& place) {
        QList<Attempt> attempts;
        for (const QString& text : hostileTexts()) {
            attempts << Attempt{place, text, true};
            // A number of at most 16 characters is pasted only, while the 308 nines are also
            // typed, since part of them goes in as a commit string.
            if (!text::parseNumber(text) || text.size() > keyedCharacters) // else the keys give the same
                attempts << Attempt{place, text, false};
        }
        // The counts below belong to the restored shop: total_changes() starts at zero with every
        // new SQLite connection, and the records are counted after the reopening.
        restoreShop();
        m_changes = 0;
        m_records = recordCount();
        const auto work = [&](ui::Window& window) {
            // One window serves for as many attempts as it survives. When a save closes it, the
            // outer loop opens it again for those left.
            while (window.isVisible() && !attempts.isEmpty() && !HasFailure()) {
                if (!carryOut(window, attempts.takeFirst()))
                    attempts.clear();
            }
        };
        while (!attempts.isEmpty() && !HasFailure())
            ASSERT_TRUE(visit(scene, work)) << scene << " does not open any more";
    }

private:
    static int recordCount() {
        return db::value("SELECT (SELECT count(*) FROM product) + (SELECT count(*) FROM customer)"
                         " + (SELECT count(*) FROM staff) + (SELECT count(*) FROM office)")
            .integer();
    }

    void checkShop() {
        const int changes = db::value("SELECT total_changes()").integer();
        // The scan of all tables is spared when the attempt stored nothing. The exchange keeps the
        // new count for the next comparison.
        if (std::exchange(m_changes, changes) == changes)
            return;
        EXPECT_THAT(absurdNumbers(), testing::IsEmpty());
        const int before = std::exchange(m_records, recordCount());
        // A save may add a record, but none may go: the first hostile text tries to delete the
        // products.
        EXPECT_GE(m_records, before);
    }

    int m_changes = 0;
    int m_records = 0;
};

TEST_P(HostileText, IsTakenOrPlainlyRefused) {
    QSet<QString> tried; // further scenes of the window add only the fields that are new
    for (const auto& [scene, show] : gallery::Scene::all()) {
        if (scene.section('.', 0, 0) != GetParam())
            continue;
        // Collected in a visit of their own, because workThrough() restores the shop and opens the
        // window again for each place.
        QList<Place> places;
        ASSERT_TRUE(visit(scene, [&](ui::Window& window) { places = placesOf(window); })) << scene;
        for (const Place& place : places) {
            if (!tried.contains(place.name))
                workThrough(scene, place);
            tried << place.name;
        }
    }
}

// Its one field also takes these, after a key that says so.
TEST_F(SceneTest, HostileTextIsNoQuantityOrPriceOnTheSaleScreen) {
    for (const char* key : {"cmdQty", "cmdPrice"}) {
        ASSERT_TRUE(visit("fPMain1024", [&](ui::Window& screen) {
            for (const QString& text : hostileTexts()) {
                // The brackets make a std::string first; without them the space would be added to
                // the pointer.
                SCOPED_TRACE(key + (' ' + describe(text)));
                QApplication::clipboard()->setText(text);
                click(screen, key);
                press(Qt::CTRL | Qt::Key_V);
                press(Qt::Key_Return);
                EXPECT_THAT(absurdNumbers(), testing::IsEmpty());
            }
        }));
    }
}

QStringList windowNames() {
    QStringList names;
    for (const auto& [scene, show] : gallery::Scene::all())
        names << scene.section('.', 0, 0);
    // The names become test names, which GoogleTest requires to be unique within a suite.
    names.removeDuplicates();
    return names;
}

// The names are fetched when the tests are registered, before any fixture exists, so listing the
// scenes must not need a shop.
INSTANTIATE_TEST_SUITE_P(, HostileText, testing::ValuesIn(windowNames()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
