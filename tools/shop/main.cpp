// Makes a shop database, with the password that the settings give. Usage: make_shop empty|demo|large FILE
#include "core/connection.h"
#include "core/schema/patch.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "shop/generator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

// Exits with 0 when the shop is made, 1 when making it failed with an Error, and 2 on wrong
// arguments.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString kind = arguments.value(1);
    // The program name counts as an argument, hence 3. A missing kind reads as an empty string,
    // which is not in the list.
    if (arguments.size() != 3 || !QStringList{"empty", "demo", "large"}.contains(kind)) {
        qWarning("Usage: make_shop empty|demo|large FILE");
        return 2;
    }

    try {
        const QString& file = arguments[2];
        // Makes the parent folder first, so FILE may name one that does not exist yet.
        sys::makeFolder(QFileInfo(file).absolutePath());
        if (kind == "empty")
            createEmptyShop(file, configuredDatabasePassword());
        else
            shop::generate(file, configuredDatabasePassword(), kind == "demo" ? shop::demoPlan : shop::largePlan,
                           sys::now());
        return 0;
    } catch (const Error& error) {
        qWarning().noquote() << error.description();
        return 1;
    }
}
