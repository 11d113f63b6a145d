/*
 * Paints the main window's background from the shared settings and carries out the menu commands
 * that change it. LoadMainBG copies colour, placement and logo into the one background object, and
 * ReDrawMainBG turns that into a brush for the area, so loading must come before drawing. A
 * command writes its setting and updates the object, by reloading for a logo and directly for
 * colour and placement.
 */
#include "core/main_background.h"

#include "common/desktop.h"
#include "common/messages.h"
#include "common/text_files.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/ui/theme.h"

#include <QImageReader>
#include <QMdiArea>
#include <QPainter>

namespace {

constexpr char section[] = "메인배경";
constexpr char colorKey[] = "배경색상";
constexpr char logoKey[] = "로고파일경로";
constexpr char placementKey[] = "로고배치형태";
constexpr QColor defaultColor{241, 241, 241};
constexpr int invalidPicture = 481;

struct {
    QColor color = defaultColor;
    QImage logo;
    LogoPlacement placement = LogoPlacement::Tiled;
} background;

QString defaultLogoPath() {
    return sys::programPath("Image/mainbg.jpg");
}

QString storedLogoPath() {
    return settings::shared().read(section, logoKey, defaultLogoPath());
}

QColor storedColor() {
    return ui::colorFromNumber(settings::shared().readInt(section, colorKey, ui::colorNumber(defaultColor)));
}

QImage decodeLogo(const QString& path) {
    QImageReader reader(path);
    const QImage logo = reader.read();
    // Thrown so that the trap in LoadMainBG ends the load with no logo.
    if (logo.isNull())
        throw Error(invalidPicture, QString("그림을 읽을 수 없습니다: %1 (%2)").arg(path, reader.errorString()));
    return logo;
}

// The size must not be empty, as a painter needs a real pixmap; ReDrawMainBG sees to that.
QPixmap composed(QSize size) {
    QPixmap canvas(size);
    canvas.fill(background.color);
    QPainter painter(&canvas);
    // A logo larger than the area gives negative offsets and is cropped evenly: 1000 × 700 on 800
    // × 600 starts at (-100, -50).
    const QSize room = size - background.logo.size();
    if (background.placement == LogoPlacement::Centred)
        painter.drawImage(room.width() / 2, room.height() / 2, background.logo);
    else
        painter.fillRect(canvas.rect(), background.logo);
    return canvas;
}

void changePlacement(LogoPlacement placement, QMdiArea& area) {
    if (placement == background.placement)
        return;
    SetMainBGPlacement(placement, area);
    settings::shared().write(section, placementKey, int(placement));
}

void changeLogo(const QString& path, QMdiArea& area) {
    // Stored first, because LoadMainBG takes the path from the settings.
    settings::shared().write(section, logoKey, path);
    LoadMainBG(area);
    ReDrawMainBG(area);
}

void changeColor(const QColor& color, QMdiArea& area) {
    settings::shared().write(section, colorKey, ui::colorNumber(color));
    if (background.placement == LogoPlacement::Tiled)
        MsgInfo("로고가 타일형으로 배치되어 있으면 배경색이 적용되지 않습니다.\r\n\r\n"
                "가운데 배치 또는 로고를 없앨 경우만 적용됩니다.");
    background.color = color;
    ReDrawMainBG(area);
}

} // namespace

void LoadMainBG(QMdiArea& area) {
    // Dropping the old logo first means that a missing or unreadable file leaves the plain colour.
    FreeMainBG();
    background.color = storedColor();
    // Any stored number but Centred's counts as tiled.
    const bool centred = settings::shared().readInt(section, placementKey) == int(LogoPlacement::Centred);
    background.placement = centred ? LogoPlacement::Centred : LogoPlacement::Tiled;
    area.setBackground(background.color);
    if (const QString path = storedLogoPath(); FileExists(path))
        trap("LoadMainBG of Module modCompileEnv", [&] { background.logo = decodeLogo(path); });
}

void ReDrawMainBG(QMdiArea& area) {
    if (area.window()->isMinimized())
        return;
    trap("ReDrawMainBG of Module modCompileEnv", [&] {
        // Without a logo a plain colour brush will do, and an empty area has nothing to compose
        // on.
        if (background.logo.isNull() || area.size().isEmpty())
            area.setBackground(background.color);
        else
            area.setBackground(composed(area.size()));
    });
}

void FreeMainBG() {
    // Colour and placement stay, so a later redraw paints the plain colour.
    background.logo = {};
}

void SetMainBGPlacement(LogoPlacement placement, QMdiArea& area) {
    background.placement = placement;
    // A hidden area only takes note; the next ReDrawMainBG applies the placement.
    if (area.isVisible())
        ReDrawMainBG(area);
}

void EditMainBGOptions(BackgroundCommand command, QMdiArea& area) {
    switch (command) {
    case BackgroundCommand::TileLogo:
        return changePlacement(LogoPlacement::Tiled, area);
    case BackgroundCommand::CentreLogo:
        return changePlacement(LogoPlacement::Centred, area);
    case BackgroundCommand::ChooseLogo:
        if (const auto path = PickPictureFile("메인 Logo이미지 선택", storedLogoPath()))
            changeLogo(*path, area);
        return;
    case BackgroundCommand::RemoveLogo:
        if (!storedLogoPath().isEmpty())
            changeLogo("", area);
        return;
    case BackgroundCommand::DefaultLogo:
        // Comparing with the stored value spares a write and a redraw when nothing would change.
        if (storedLogoPath() != defaultLogoPath())
            changeLogo(defaultLogoPath(), area);
        return;
    case BackgroundCommand::ChooseColor:
        if (const auto color = PickColor("배경색상 선택", storedColor()))
            changeColor(*color, area);
        return;
    case BackgroundCommand::DefaultColor:
        if (storedColor() != defaultColor)
            changeColor(defaultColor, area);
        return;
    }
}
