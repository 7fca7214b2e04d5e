/*
 * Keeps a single top-level window around a WordsView: the first call builds it, later calls bring
 * the same window forward, and its title is looked up again at each call.
 */
#include "wordssettingswindow.h"

#include "loc.h"
#include "wordsview.h"

#include <QPointer>
#include <QVBoxLayout>

void WordsSettingsWindow::show()
{
    static QPointer<QWidget> window;
    if (!window) {
        window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("wordsSettingsWindow"));
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(new WordsView(window));
        window->resize(720, 760);
    }
    window->setWindowTitle(QStringLiteral("★ ") + Loc::t(QStringLiteral("Mots")));
    window->show();
    window->raise();
    window->activateWindow();
}
