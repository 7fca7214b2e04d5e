// Program entry: installs the desktop's services, loads the settings and
// keeps Orlyn in the tray.
#include "debuglog.h"
#include "loc.h"
#include "messageboxalertsink.h"
#include "platformsetup.h"
#include "remoteconfig.h"
#include "settings.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace {

QIcon bubbleIcon()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(90, 150, 230));
    p.setPen(QPen(QColor(40, 80, 160), 3));
    p.drawEllipse(6, 6, 52, 52);
    return QIcon(pm);
}

QString stateText(bool on)
{
    return on ? Loc::t(QStringLiteral("Orlyn")) : Loc::t(QStringLiteral("Orlyn éteinte"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlyn"));
    QApplication::setQuitOnLastWindowClosed(false);

    installLinuxPlatform(std::make_shared<MessageBoxAlertSink>());
    Settings &settings = Settings::shared();
    DebugLog::log(QStringLiteral("démarrage"));
    RemoteConfig::shared().start();

    QSystemTrayIcon tray(bubbleIcon());
    QMenu menu;
    QAction *toggle = menu.addAction(QString());
    toggle->setCheckable(true);
    auto refresh = [&] {
        toggle->setChecked(settings.enabled.get());
        toggle->setText(Loc::t(QStringLiteral("Lire")));
        tray.setToolTip(stateText(settings.enabled.get()));
    };
    refresh();
    QObject::connect(toggle, &QAction::toggled, &settings, [&](bool on) {
        if (on != settings.enabled.get())
            settings.enabled.set(on);
    });
    QObject::connect(&settings.enabled, &SettingBase::changed, &tray, refresh);
    menu.addSeparator();
    QObject::connect(menu.addAction(Loc::t(QStringLiteral("Quitter Orlyn"))), &QAction::triggered, &app,
                     &QApplication::quit);
    tray.setContextMenu(&menu);
    tray.show();

    return app.exec();
}
