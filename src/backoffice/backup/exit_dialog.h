// Offers a backup when the back office closes, and explains the kind that the user points at.
#pragma once

#include "platform/ui/window.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextBrowser>

// The numbers become part of the button names in makeChoice: ServerBackup gives "cmdResult_0".
enum class ExitChoice { ServerBackup = 0, DiskBackup = 1, NoBackup = 2, Stay = 3 };

class frmMsgBackUp : public ui::Window {
public:
    frmMsgBackUp();

    void replaceBanner(const QPixmap& replacement);

    ExitChoice Result() const { return m_result; }

private:
    void onLoad() override;
    QPushButton* makeChoice(ExitChoice choice, const QString& caption, const QString& pictureName);
    void explain(bool disk);
    void fetchPage(const QUrl& page);

    QWidget* m_banner = nullptr;
    QLabel* m_picture = make<QLabel>("imgBanner");
    QTextBrowser* Web1 = make<QTextBrowser>("Web1");
    QNetworkAccessManager m_network;
    // Must stay declared after m_network: members are destroyed in reverse order, and the manager,
    // as the reply's parent, would otherwise delete it first and leave this pointer to delete it
    // again.
    std::unique_ptr<QNetworkReply> m_reply;
    ExitChoice m_result = ExitChoice::Stay;
    bool m_explainsDisk = false;
};
