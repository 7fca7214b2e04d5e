#pragma once

#include "natureinfoview.h"
#include "plugpoints.h"

#include <QToolButton>
#include <memory>

class TranslationModel;

// What the nature panel reaches beyond the word: the example sentences of a
// classifier and the grammar guide.
struct NatureBadgeNeighbours
{
    NatureInfo::ExampleRows examples;
    NatureInfoView::GuideOpener openGuide;
};

#define ORLYN_NATURE_BADGE_NEIGHBOURS(X) X(examples) X(openGuide)
ORLYN_PLUG_POINTS(NatureBadgeNeighbours, ORLYN_NATURE_BADGE_NEIGHBOURS)

// The word's part of speech and its detail beside the headword
// ("nom · cl. 本"); a click opens the nature panel under it.
class NatureBadge : public QToolButton
{
    Q_OBJECT

public:
    NatureBadge(const QString &nature, const std::optional<QString> &detail, const QString &word, const QString &lang,
                double size, QWidget *parent = nullptr);

    // The badge of the bubble's word, or null when it has no part of speech
    // or `word` is not the bubble's word.
    static NatureBadge *forModel(const std::shared_ptr<TranslationModel> &model, const QString &word,
                                 const QString &lang);
    // What the badge reads.
    static QString caption(const std::optional<QString> &nature, const std::optional<QString> &detail);

    // The example sentences and the grammar guide the panel reaches; set by
    // the program, empty in tests.
    static void setNeighbours(NatureInfo::ExampleRows examples, NatureInfoView::GuideOpener openGuide);
    static const NatureBadgeNeighbours &neighbours();

    void openPanel();

private:
    QString m_nature;
    std::optional<QString> m_detail;
    QString m_word;
    QString m_lang;
};
