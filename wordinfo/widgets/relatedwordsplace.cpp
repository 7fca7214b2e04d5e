/*
 * Creates the related-words list when shown and drops it when hidden, so each opening makes a new
 * query.
 */
#include "relatedwordsplace.h"

#include "cedict.h"
#include "loc.h"
#include "relatedwordslist.h"
#include "settings.h"

#include <QVBoxLayout>

RelatedWordsPlace::RelatedWordsPlace(const QString &word, std::function<void(const QString &)> open,
                                     std::function<void()> onResize, QWidget *parent)
    : QWidget(parent), m_word(word), m_open(std::move(open)), m_onResize(std::move(onResize))
{
    setObjectName(QStringLiteral("relatedWords"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    // The base version is called so that the initial hiding does not reach onResize.
    QWidget::setVisible(false);
}

bool RelatedWordsPlace::traditionalFor(const QString &word)
{
    const qint64 script = Settings::shared().zhScript.get();
    if (script == 2)
        return true;
    if (script == 1)
        return false;
    // With no fixed script, a word that conversion to simplified changes is traditional: 書 becomes
    // 书. One that neither conversion changes, such as 人, falls back to the interface.
    const CEDict &dict = CEDict::shared();
    if (dict.loaded()) {
        if (dict.convertScript(word, CEDict::Script::Simplified) != word)
            return true;
        if (dict.convertScript(word, CEDict::Script::Traditional) != word)
            return false;
    }
    return Loc::isTraditional();
}

void RelatedWordsPlace::setVisible(bool visible)
{
    if (visible && !m_list) {
        m_list = new RelatedWordsList(m_word, traditionalFor(m_word), m_open, m_onResize,
                                      RelatedWordsList::sharedIndex());
        layout()->addWidget(m_list);
    } else if (!visible && m_list) {
        // deleteLater() leaves the list alive for a while, so it is hidden at once and the pointer
        // cleared, letting the next show build a new one.
        m_list->hide();
        m_list->deleteLater();
        m_list = nullptr;
    }
    QWidget::setVisible(visible);
    // Only hiding is reported here; a shown list reports its own height.
    if (!visible && m_onResize)
        m_onResize();
}
