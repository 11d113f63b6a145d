// The part of the address window through which the provinces' files are downloaded.
#pragma once

#include "masterdata/addresses/provinces.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;

class AddressUpdatePanel : public QWidget {
    Q_OBJECT

public:
    AddressUpdatePanel();

    void ResetAreaChecks();
    // Blue and bold; red when the file is old.
    void MarkInstalledAreas();
    void tick(int province);

    bool isDownloading() const { return m_downloading; }

signals:
    // A run has come to its end, with or without failures.
    void downloaded();
    void dismissed();

private:
    void tickAll(bool ticked);
    QList<Province> chosenProvinces() const;
    bool confirm(const QList<Province>& chosen) const;
    void DownloadAreaFiles();
    QList<DownloadResult> fetch(const QList<Province>& chosen, bool stopsWhenNotFetched);
    void setDownloading(bool downloading);

    QList<QCheckBox*> m_provinces;
    QCheckBox* m_all;
    QProgressBar* m_progress;
    QLabel* m_notice;
    bool m_downloading = false;
};
