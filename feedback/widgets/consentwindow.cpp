/*
 * Puts the consent question on screen in one small window and records the answer. offer() creates
 * the window when its three checks pass; the buttons and Return lead to choose(), which stores the
 * answer, forgets the window and, after a yes, runs the follow-up. The window pointer and both
 * callbacks sit in function-local statics shared by the static methods, so setWelcomeShown() has
 * to come before offer(), and setAccepted() before an answer, to have an effect.
 */
#include "consentwindow.h"

#include "consent.h"
#include "formparts.h"
#include "loc.h"
#include "platform.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The QPointer resets itself when the window is deleted, so current() returns null then rather
// than a dangling pointer.
QPointer<ConsentWindow> &openWindow()
{
    static QPointer<ConsentWindow> window;
    return window;
}

// Empty until setWelcomeShown() is called; offer() then goes on as if no welcome were shown.
std::function<bool()> &welcomeShown()
{
    static std::function<bool()> shown;
    return shown;
}

std::function<void()> &accepted()
{
    static std::function<void()> fn;
    return fn;
}

} // namespace

void ConsentWindow::setAccepted(std::function<void()> fn)
{
    accepted() = std::move(fn);
}

void ConsentWindow::setWelcomeShown(std::function<bool()> shown)
{
    welcomeShown() = std::move(shown);
}

ConsentWindow *ConsentWindow::current()
{
    return openWindow().data();
}

void ConsentWindow::offer()
{
    if (Consent::state(*Platform::get().defaults) != Consent::State::NotAsked)
        return;
    // Nothing sets WA_DeleteOnClose, so the title bar's close button only hides the window. The
    // pointer stays set, and this test keeps the question from coming back during the same run.
    if (openWindow())
        return;
    if (welcomeShown() && welcomeShown()())
        return;
    auto *window = new ConsentWindow;
    openWindow() = window;
    // The centring below uses rect(), so the window needs its final size first.
    window->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
}

ConsentWindow::ConsentWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_no(new QPushButton(Loc::t(QStringLiteral("Non merci")), this)),
      m_yes(new QPushButton(Loc::t(QStringLiteral("Oui, j'aide")), this))
{
    setObjectName(QStringLiteral("consentWindow"));
    setWindowTitle(QStringLiteral("Orlyn"));
    // Shown beside whatever the user is doing, never stealing the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(380);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    auto *title = new QLabel(QStringLiteral("🤝 ") + Loc::t(QStringLiteral("Aider Orlyn à s'améliorer ?")), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("Une fois par semaine, Orlyn envoie des chiffres anonymes : version, langues, outils "
                              "utilisés, lectures d'écran ratées. Jamais un mot ni une phrase que tu lis.")),
        this));
    auto *reasons = new QLabel(QStringList{
                                   QStringLiteral("🐞 ") + Loc::t(QStringLiteral("corriger les bugs plus vite")),
                                   QStringLiteral("🔍 ") + Loc::t(QStringLiteral("rendre la lecture d'écran (OCR) plus juste")),
                                   QStringLiteral("🗂 ")
                                       + Loc::t(QStringLiteral("mieux trier ton vocabulaire et mieux compter tes mots")),
                               }.join(u'\n'),
                               this);
    reasons->setWordWrap(true);
    column->addWidget(reasons);
    column->addWidget(FormParts::caption(Loc::t(QStringLiteral("Tu peux changer d'avis dans Réglages → Compte.")), this));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_no);
    buttons->addStretch(1);
    buttons->addWidget(m_yes);
    m_yes->setDefault(true);
    column->addLayout(buttons);

    connect(m_no, &QPushButton::clicked, this, [this] { choose(false); });
    connect(m_yes, &QPushButton::clicked, this, [this] { choose(true); });
}

void ConsentWindow::choose(bool yes)
{
    Consent::set(*Platform::get().defaults, yes);
    // Cleared here because the deletion below is deferred: current() would otherwise still return
    // the answered window.
    openWindow() = nullptr;
    close();
    // A button's click handler may be what called this, so the window and its buttons have to
    // outlive the current event.
    deleteLater();
    if (yes && accepted())
        accepted()();
}

void ConsentWindow::keyPressEvent(QKeyEvent *event)
{
    // The default button answers Return by itself only inside a QDialog; this is a plain QWidget,
    // so the key is handled here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose(true);
        return;
    }
    QWidget::keyPressEvent(event);
}
