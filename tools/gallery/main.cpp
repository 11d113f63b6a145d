// Takes a picture of every window. Usage: gallery DIR [--screen=WIDTHxHEIGHT] [NAME...]
#include "gallery/scene.h"

#include "app/wiring.h"
#include "common/number_format.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "platform/ui/offscreen.h"
#include "shop/generator.h"
#include "unattended_prompts.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Takes the picture of one scene. A message box on the way means the scene is broken.
class Photographer : public UnattendedPrompts {
public:
    Photographer(QString scene, QString file) : m_scene(std::move(scene)), m_file(std::move(file)) {}

    // While `show` runs, this object receives the program's prompts, so a modal window is
    // photographed in waitFor. A window that is merely open is photographed by the loop
    // afterwards. The first picture taken is the one that stays.
    bool shoot(const std::function<void()>& show) {
        const sys::Override<ui::Prompts> seam(*this);
        trap(m_scene, show);
        for (ui::Window* window : ui::loadedWindows())
            takePictureOf(*window);
        ui::closeAllWindows();
        QDir(sys::programPath("FormIni")).removeRecursively(); // or the next scene would inherit this one's layout
        // m_taken holds the result of save(), so a picture that could not be written is reported
        // here as well.
        if (!m_taken)
            complain("the window did not appear");
        return m_flawless;
    }

    ui::Answer message(const ui::Message& message) override {
        // Until the picture is taken, a message that brings its own presenter is shown through it,
        // and another one marks the scene as flawed. Afterwards messages are just answered, so
        // that the scene can end.
        if (message.presenter && !m_taken)
            return message.presenter(message);
        if (!m_taken)
            complain(message.text);
        return ui::answersOf(message.buttons).last();
    }

    void waitFor(ui::Window& window) override {
        takePictureOf(window);
        window.forceClose();
    }

private:
    // Only the part before the dot is compared: the scene "FrmSlip.purchase" waits for a window
    // whose object name is "FrmSlip". Other windows that the scene opens are passed over.
    void takePictureOf(ui::Window& window) {
        if (m_taken || !window.isVisible() || window.objectName() != m_scene.section('.', 0, 0))
            return;
        for (int round = 0; round < 3; ++round) // activation, focus and layout each take one
            QApplication::processEvents();
        m_taken = window.grab().save(m_file);
    }

    void complain(const QString& text) {
        qWarning().noquote() << m_scene + ": " + text;
        m_flawless = false;
    }

    QString m_scene;
    QString m_file;
    bool m_taken = false;
    bool m_flawless = true;
};

} // namespace

int main(int argc, char** argv) {
    QStringList names(argv + 1, argv + argc);
    QSize screen(1024, 768);
    // The option may stand anywhere, and is taken out so that the folder is then the first
    // argument left. From "--screen=1280x800", the part after "=" splits into 1280 and 800.
    if (const qsizetype option = names.indexOf(QRegularExpression(R"(--screen=\d+x\d+)")); option >= 0) {
        const QStringList sides = names.takeAt(option).section('=', 1).split('x');
        screen = {sides[0].toInt(), sides[1].toInt()};
    }
    if (names.isEmpty()) {
        qWarning("Usage: gallery DIR [--screen=WIDTHxHEIGHT] [NAME...]");
        return 2;
    }
    const QString folder = names.takeFirst();

    const ui::OffscreenDisplay display(screen);
    const ui::Application application(argc, argv);
    const QTemporaryDir installation;
    sys::setProgramFolder(installation.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(installation.filePath("config")));
    sys::makeFolder(folder);
    SetFixedDecimals(true);
    wireProgram();
    shop::openDemoShop();

    bool flawless = true;
    for (const auto& [name, show] : gallery::Scene::all()) {
        // Names must match in full, unlike the parts that bench accepts: "FrmSlip" takes all
        // scenes of that window, "FrmSlip.purchase" only the one. A failed scene does not stop
        // those after it.
        if (names.isEmpty() || names.contains(name) || names.contains(name.section('.', 0, 0)))
            flawless &= Photographer(name, folder + '/' + name + ".png").shoot(show);
    }
    return flawless ? 0 : 1;
}
