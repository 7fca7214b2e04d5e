/*
 * Builds the button that lets the user pick among a term's known translations. make() lists the
 * variants from the work's current state and gives up when there is no real choice; otherwise each
 * variant becomes a menu item. Choosing one stores it in the work first, then runs the caller's
 * callback, which can therefore read the new translation.
 */
#include "termversionsmenu.h"

#include "bubbleparts.h"
#include "loc.h"
#include "sentenceneighbours.h"

#include <QMenu>
#include <QToolButton>
#include <memory>

namespace TermVersionsMenu {

QString label(int count)
{
    return QString::number(count) + u' ' + Loc::t(QStringLiteral("versions"));
}

QString itemTitle(const QString &version, const QString &translation)
{
    return (version == translation ? QStringLiteral("✓ ") : QStringLiteral("    ")) + version;
}

QToolButton *make(const QString &term, const QString &translation, std::shared_ptr<SentenceWork> work, double k,
                  std::function<void()> chosen)
{
    // Callers must expect null here as well as for too few versions.
    if (!work)
        return nullptr;
    const QStringList versions = work->variants(term, work->current());
    if (versions.size() < 2)
        return nullptr;
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("termVersions"));
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(label(int(versions.size())));
    button->setFont(BubbleParts::font(11 * k));
    button->setToolTip(Loc::t(QStringLiteral("Choisir cette traduction")));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // QToolButton::setMenu does not take ownership, so the button is made the menu's parent and
    // deletes it.
    auto *menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("termVersionItems"));
    menu->setToolTipsVisible(true);
    // The work may change under an open menu: each item holds its own text,
    // and the work is read again when one is chosen.
    std::shared_ptr<std::function<void()>> done = std::make_shared<std::function<void()>>(std::move(chosen));
    for (const QString &version : versions) {
        QAction *item = menu->addAction(itemTitle(version, translation));
        item->setData(version);
        // The button is the connection's context: once it is destroyed, the handler can no longer
        // run.
        QObject::connect(item, &QAction::triggered, button, [work, term, version, done] {
            work->setTermTranslation(term, version, work->current());
            if (*done)
                (*done)();
        });
    }
    button->setMenu(menu);
    return button;
}

} // namespace TermVersionsMenu
