#include "grid/form_ini.h"

#include "common/file_trouble.h"
#include "grid/editing.h"
#include "platform/settings/ini_file.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/number.h"
#include "platform/ui/theme.h"

#include <QFile>
#include <QFileInfo>
#include <QScreen>

#include <algorithm>

namespace {

constexpr char positionSection[] = "FormPosition";
constexpr char wasResetProperty[] = "layoutWasReset";
constexpr char keeperName[] = "layoutKeeper";
constexpr int maximizedState = 2;
constexpr double largestTwips = 500'000;
constexpr double widestColumn = 1000;
constexpr double largestFont = 60;
constexpr double tallestRow = 300;

std::optional<double> readNumber(const settings::IniFile& ini, const QString& section, const QString& key, double least,
                                 double most) {
    const std::optional<double> number = text::parseNumber(ini.read(section, key));
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

std::optional<int> readPixels(const settings::IniFile& ini, const QString& key, bool mayBeNegative = false) {
    const auto twips = readNumber(ini, positionSection, key, mayBeNegative ? -largestTwips : 0, largestTwips);
    if (!twips || *twips == 0)
        return std::nullopt;
    return qRound(*twips / ui::twipsPerPixel);
}

// The screen or the main window may have shrunk since the place was saved.
QRect roomOf(const QWidget& frame) {
    const QWidget* area = frame.isWindow() ? nullptr : frame.parentWidget();
    return area && area->isVisible() ? area->rect() : frame.screen()->availableVirtualGeometry();
}

void restoreSize(QWidget& frame, const settings::IniFile& ini) {
    const std::optional<int> width = readPixels(ini, "Width");
    const std::optional<int> height = readPixels(ini, "Height");
    if (!width && !height)
        return;
    const QSize size(width.value_or(frame.width()), height.value_or(frame.height()));
    frame.resize(size.boundedTo(roomOf(frame).size()).expandedTo(frame.minimumSizeHint()));
}

// An edge saved at 0 or beyond is not taken: the window keeps the place it would have without a file.
void restorePosition(ui::Window& window, const settings::IniFile& ini, bool allowNegativeLeft) {
    const QWidget& frame = *window.frame();
    const QRect room = roomOf(frame);
    const int lastLeft = std::max(room.right() + 1 - frame.width(), room.left());
    const int lastTop = std::max(room.bottom() + 1 - frame.height(), room.top());
    const auto within = [](std::optional<int> edge, int last) {
        return edge ? std::optional(std::min(*edge, last)) : edge;
    };
    window.placeSaved(within(readPixels(ini, "Left", allowNegativeLeft), lastLeft),
                      within(readPixels(ini, "Top"), lastTop));
}

void restoreState(ui::Window& window, const settings::IniFile& ini) {
    const auto isChild = [](const ui::Window* loaded) { return loaded->kind() == ui::Window::Kind::MdiChild; };
    // Maximising one child window would maximise the others with it.
    const bool sharesArea = isChild(&window) && std::ranges::any_of(ui::loadedWindows(), [&](const ui::Window* other) {
                                return other != &window && isChild(other);
                            });
    if (text::parseNumber(ini.read(positionSection, "WindowState")) == maximizedState && !sharesArea)
        window.frame()->setWindowState(Qt::WindowMaximized);
}

void restoreWidth(Sheet& sheet, const settings::IniFile& ini, int column, const QString& key) {
    if (const auto width = readNumber(ini, sheet.objectName() + "_ColsWidth", key, 0, widestColumn))
        sheet.setColumnWidth(column, *width);
}

void restoreSizes(Sheet& sheet, const settings::IniFile& ini) {
    const QString section = sheet.objectName() + "_General";
    if (const auto points = readNumber(ini, section, "FontSize", 1, largestFont))
        setGridFontSize(sheet, *points);
    if (const auto points = readNumber(ini, section, "RowHeight", 1, tallestRow))
        setGridRowHeight(sheet, *points);
}

void LoadSpreadIni(Sheet& sheet, const settings::IniFile& ini) {
    for (int column = 1; column <= sheet.columnCount(); ++column)
        restoreWidth(sheet, ini, column, QString::number(column));
    restoreSizes(sheet, ini);
}

void LoadSpreadIniById(Sheet& sheet, const settings::IniFile& ini) {
    const QString name = sheet.objectName();
    QStringList ids;
    for (int column = 1; column <= sheet.columnCount(); ++column) {
        const QString id = sheet.columnRole(column).id;
        if (id.isEmpty())
            continue;
        ids << id;
        restoreWidth(sheet, ini, column, id);
        sheet.setColumnHidden(column, ini.read(name + "_FILEDHIDE", id).startsWith('1') ||
                                          ini.read(name + "_FILEDHIDE_INIT", id).startsWith('1'));
    }
    for (const QString& id : ids) {
        if (const auto place = readNumber(ini, name + "_ColsLocation", id, 1, sheet.columnCount())) {
            const int column = sheet.columnWithId(id).value();
            const int target = text::toInt(*place);
            SpreadMyMoveCols(sheet, column, column, column < target ? target + 1 : target);
        }
    }
    restoreSizes(sheet, ini);
}

// A layout that cannot be kept, as in a read-only program folder, must not get in the way of the work.
void keepQuietly(const ui::Window& window, const QString& suffix,
                 const std::function<void(settings::IniFile&)>& change) {
    try {
        updateFormIni(window, suffix, change);
    } catch (const Error& error) {
        tellFileTrouble(formIniPath(window, suffix), error);
    }
}

} // namespace

QString formIniPath(const ui::Window& window, const QString& suffix) {
    return sys::programPath("FormIni/" + QString(window.objectName() + suffix).replace('/', '_') + ".ini");
}

void updateFormIni(const ui::Window& window, const QString& suffix,
                   const std::function<void(settings::IniFile&)>& change) {
    const QString path = formIniPath(window, suffix);
    sys::makeFolder(QFileInfo(path).path());
    settings::IniFile ini(path);
    change(ini);
    ini.save();
}

void rememberLayout(ui::Window& window, const FormIniOptions& options) {
    LoadFormIni(window, options);

    delete window.findChild<QObject*>(keeperName, Qt::FindDirectChildrenOnly);
    auto* keeper = new QObject(&window); // the connections end with it
    keeper->setObjectName(keeperName);
    for (Sheet* sheet : window.findChildren<Sheet*>()) {
        QObject::connect(sheet, &Sheet::columnResized, keeper, [&window, sheet, options](int column) {
            SaveSpreadIni_Cols(window, *sheet, column, options.suffix);
        });
    }
    QObject::connect(&window, &ui::Window::closing, keeper,
                     [&window, options] { SaveFormIni(window, options.suffix); });
}

void LoadFormIni(ui::Window& window, const FormIniOptions& options) {
    const settings::IniFile ini(formIniPath(window, options.suffix));
    if (!options.positionOnly)
        restoreSize(*window.frame(), ini);
    restorePosition(window, ini, options.allowNegativeLeft);
    if (!options.positionOnly)
        restoreState(window, ini);
    for (Sheet* sheet : window.findChildren<Sheet*>()) {
        if (options.byId)
            LoadSpreadIniById(*sheet, ini);
        else
            LoadSpreadIni(*sheet, ini);
    }
}

void SaveFormIni(ui::Window& window, const QString& suffix) {
    const QWidget& frame = *window.frame();
    if (!window.isVisible() || frame.isMinimized() || window.property(wasResetProperty).toBool())
        return;
    keepQuietly(window, suffix, [&frame](settings::IniFile& ini) {
        ini.set(positionSection, "WindowState", QString::number(frame.isMaximized() ? maximizedState : 0));
        if (frame.isMaximized())
            return;
        const std::pair<const char*, int> measures[] = {
            {"Left", frame.x()}, {"Top", frame.y()}, {"Width", frame.width()}, {"Height", frame.height()}};
        for (const auto& [key, pixels] : measures)
            ini.set(positionSection, key, QString::number(pixels * ui::twipsPerPixel));
    });
}

void SaveSpreadIni_Cols(const ui::Window& window, const Sheet& sheet, int column, const QString& suffix,
                        const Sheet* secondSheet) {
    if (!sheet.isVisible())
        return;
    keepQuietly(window, suffix, [&](settings::IniFile& ini) {
        const QString width = text::numberText(sheet.columnWidth(column));
        for (const Sheet* each : {&sheet, secondSheet}) {
            if (each)
                ini.set(each->objectName() + "_ColsWidth", QString::number(column), width);
        }
    });
}

void SaveSpreadIni_Gn(const ui::Window& window, const Sheet& sheet, const QString& key, const QString& value,
                      const QString& suffix) {
    keepQuietly(window, suffix, [&](settings::IniFile& ini) { ini.set(sheet.objectName() + "_General", key, value); });
}

bool DelFormIni(ui::Window& window, const QString& suffix) {
    return trap("DelFormIni of Module modFormIni", [&] {
        QFile file(formIniPath(window, suffix));
        if (file.exists() && !file.remove())
            throw Error::fileAccess(file.fileName(), file.errorString());
        window.setProperty(wasResetProperty, true);
    });
}

void setGridFontSize(Sheet& sheet, double points) {
    sheet.formatAll({.fontSize = points});
    sheet.formatHeaders({.fontSize = points});
}

void setGridRowHeight(Sheet& sheet, double points) {
    sheet.setDefaultRowHeight(points);
    sheet.setRowHeight(0, points + 2);
}
