// The road-name address files, one for each province.
#pragma once

#include <QList>
#include <QString>

struct Province {
    QString caption;
    QString stem;

    QString fileName() const { return stem + ".mdb"; }
    QString archiveName() const { return stem + ".zip"; }
    QString path() const;
    bool isInstalled() const;
};

// The stored choice of the address window is a position in this list.
const QList<Province>& provinces();

// A file whose version cannot be read counts as old too.
bool IsOldAreaDB(const Province& province);

enum class Download { Installed, NotFetched, Unusable };

struct DownloadResult {
    Download outcome;
    QString refusal = {}; // for the user, why it was Unusable: a bound, or a file that could not be written
};

// Fetches the province's archive from the maker's web host. Unless the result is Installed, no file has changed.
DownloadResult downloadProvince(const Province& province);
