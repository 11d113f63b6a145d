// Damaged INI files and settings, and the windows that read them.
#include "bad_input/hostile.h"
#include "bad_input/scene_test.h"

#include "gallery/scene.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using DamagedSettings = AppTest;

TEST_F(DamagedSettings, AnIniFileStillTakesAValueAndKeepsTheOthers) {
    const QString path = scratchPath("a.ini");
    const QByteArray good =
        text::toCp949(u"; 메모\r\n[창]\r\n너비=640\r\nTitle = a=b\r\n\r\n[Columns]\r\n1=12\r\n2=30\r\n");
    Fuzzer fuzzer;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        sys::writeFile(path, fuzzer.damaged(good));
        settings::IniFile file(path);
        // Whatever the damaged file gives here, even nothing, is what must still be there after
        // the save.
        const QString column = file.read("Columns", "2");
        // Were the line breaks written as they are, the value would open a second [Columns]
        // section and could turn its 2 into 0.
        file.set("창", "Title", fuzzer.hostileText() + "\n[Columns]\n2=0");
        file.set("창", "너비", "800");
        file.save();

        // A new object, so that the values come from the file and not from the memory of the one
        // that saved it.
        const settings::IniFile saved(path);
        EXPECT_EQ(saved.read("창", "너비"), "800");
        EXPECT_EQ(saved.read("Columns", "2"), column);
    }
}

// A file that it can read takes the value and keeps the others; one that it cannot is left as it was.
TEST_F(DamagedSettings, TheStoreTakesAValueOrLeavesTheFileAlone) {
    const settings::Store store("probe");
    // These two writes create the file that is then damaged.
    store.write("환경설정", "Port", 3);
    store.write("Config", "Host", "\"이름\"");
    const QString path = sys::configFolder() + "/probe.json";
    const QByteArray good = sys::readFile(path).value();
    Fuzzer fuzzer;
    int taken = 0;
    int refused = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const QByteArray damaged = fuzzer.damaged(good);
        sys::writeFile(path, damaged);
        // Read before the write: the damage may have changed the number, and the store has to keep
        // what it now reads, not the 3.
        const int port = store.readInt("환경설정", "Port");
        const QString text = fuzzer.hostileText() + '.';
        try {
            store.write("Config", "Host", text);
            ++taken;
            EXPECT_EQ(store.read("Config", "Host"), text);
            EXPECT_EQ(store.readInt("환경설정", "Port"), port);
        } catch (const Error&) {
            ++refused;
            // Compared byte for byte, so a refused write may not even tidy the file.
            EXPECT_EQ(sys::readFile(path), damaged);
        }
    }
    // Both outcomes have to occur, or one of the two branches above was never tested.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

// Keyed by path, so that the content can later be changed and written back to the same place.
QMap<QString, QByteArray> filesUnder(const QString& folder, const QString& pattern) {
    QMap<QString, QByteArray> files;
    for (QDirIterator next(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); next.hasNext();) {
        const QString path = next.next();
        files[path] = sys::readFile(path).value();
    }
    return files;
}

QByteArray iniWithValues(const QByteArray& file, const QString& value) {
    QByteArrayList lines = file.split('\n');
    for (QByteArray& line : lines) {
        // Cuts behind the first equals sign: `Title = a=b` becomes `Title =1e308`. Sections and
        // blank lines have none and stay as they are.
        if (line.contains('='))
            line = line.left(line.indexOf('=') + 1) + text::toCp949(value);
    }
    return lines.join('\n');
}

// Expects an object of sections. Numbers and switches are replaced by text as well, so readers
// also meet a value of the wrong type.
QByteArray jsonWithValues(const QByteArray& file, const QString& value) {
    QJsonObject sections = QJsonDocument::fromJson(file).object();
    for (QJsonValueRef section : sections) {
        QJsonObject values = section.toObject();
        for (const QString& key : values.keys()) {
            if (!QStringList{"DBPassword", "POSNO", "DRAWPORT"}.contains(key)) // no default may stand in for these
                values[key] = value;
        }
        // toObject() gave a copy; assigning through the reference puts it back into `sections`.
        section = values;
    }
    return QJsonDocument(sections).toJson();
}

// The parameter is the value that takes the place of the stored ones.
class HostileSettings : public SceneTest, public testing::WithParamInterface<QString> {};

TEST_P(HostileSettings, LeaveEveryWindowWorking) {
    // A first round with sound settings, so that there are files to spoil. Its results are not
    // looked at, as the second round checks every scene.
    for (const auto& [scene, show] : gallery::Scene::all())
        visit(scene, pressMainButton); // each writes what it remembers
    const auto iniFiles = filesUnder(sys::programPath({}), "*.ini");
    const auto stores = filesUnder(sys::configFolder(), "*.json");
    // Without files the second round would run on sound settings and prove nothing.
    ASSERT_FALSE(iniFiles.isEmpty() || stores.isEmpty());

    for (const auto& [path, content] : iniFiles.asKeyValueRange())
        sys::writeFile(path, iniWithValues(content, GetParam()));
    for (const auto& [scene, show] : gallery::Scene::all()) {
        SCOPED_TRACE(scene.toStdString());
        for (const auto& [path, content] : stores.asKeyValueRange()) // anew, since a save mends them
            sys::writeFile(path, jsonWithValues(content, GetParam()));
        // Has to follow the writing of the files, so that the options come from the spoiled
        // values.
        ReadOptions();
        EXPECT_TRUE(visit(scene, pressMainButton));
    }
}

// The list is a static inside its function, so it is ready even this early. The last value is the
// smallest 32-bit int, whose negation does not fit into one.
INSTANTIATE_TEST_SUITE_P(, HostileSettings, testing::Values(hostileTexts().first(), "1e308", "-2147483648"));

} // namespace
