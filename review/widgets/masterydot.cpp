/*
 * Keeps a label in step with the review state of one kept word. Two things trigger `refresh`: a
 * change in the store and a change of the `headword` property. Each time the word is looked up
 * afresh, and the label is filled and shown, or emptied and hidden.
 */
#include "masterydot.h"

#include "platform.h"
#include "reviewparts.h"
#include "reviewtexts.h"
#include "screenzoom.h"
#include "wordstore.h"

#include <QDynamicPropertyChangeEvent>

MasteryDot::MasteryDot(WordStore &store, QWidget *parent)
    : QLabel(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("masteryDot"));
    setTextFormat(Qt::PlainText);
    setFont(ReviewParts::font(10, QFont::DemiBold));
    connect(&m_store, &WordStore::wordsChanged, this, &MasteryDot::refresh);
    refresh();
}

bool MasteryDot::event(QEvent *e)
{
    // Qt sends this event once the property holds its new value, so `refresh` reads the new
    // headword.
    if (e->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName() == "headword")
        refresh();
    return QLabel::event(e);
}

void MasteryDot::refresh()
{
    const QString headword = property("headword").toString();
    const SavedWord *found = nullptr;
    for (const SavedWord &w : m_store.words())
        if (!headword.isEmpty() && w.word == headword) {
            found = &w;
            break;
        }
    // A word archived as useless is treated like one that is not kept; other archived words still
    // show a status.
    if (!found || found->archived == QStringLiteral("useless")) {
        clear();
        setToolTip({});
        hide();
        return;
    }
    // One reading of the clock serves both texts, so the label and its tooltip cannot disagree
    // about the time.
    const QDateTime now = Platform::get().clock->now();
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ReviewParts::secondary(this));
    // This sends a palette event back through `event`, which refreshes only for `headword`, so
    // there is no loop.
    setPalette(p);
    setText(ReviewTexts::shortStatus(*found, now));
    setToolTip(ReviewTexts::summary(*found, now));
    show();
}
